/*
 * Picks the position code in force: the one held in the instruction parameters, or the scenery
 * centre's code when that one is empty.
 */
#include "store/current_position.h"

#include "store/run_state.h"

namespace kav {

const Bytes& currentNorthCode(const RunState& run) {
  return run.params.northCode.empty() ? run.centreNorthCode : run.params.northCode;
}

const Bytes& currentEastCode(const RunState& run) {
  return run.params.eastCode.empty() ? run.centreEastCode : run.params.eastCode;
}

Bytes upperWordOf(std::string_view code) {
  Bytes word;
  putU16(word, wordAt(code, 2));
  return word;
}

}  // namespace kav
