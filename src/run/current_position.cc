/*
 * Reads and moves the position held in the run's parameters. North and East fall back to the
 * input's centre separately, so one may come from each source.
 */
#include "run/current_position.h"

#include "format/scenery_format.h"

#include "run/run_state.h"

namespace kav {

const Bytes& currentNorthCode(const RunState& run) {
  return run.params.northCode.empty() ? run.inputHeader.centreNorthCode : run.params.northCode;
}

const Bytes& currentEastCode(const RunState& run) {
  return run.params.eastCode.empty() ? run.inputHeader.centreEastCode : run.params.eastCode;
}

// Sets codes and decoded numbers together so that they keep agreeing.
void takePosition(InstructionParams& p, std::string_view bytes, size_t eastAt, size_t northAt) {
  p.eastCode = Bytes(bytes.substr(eastAt, kCoordinateCodeLength));
  p.northCode = Bytes(bytes.substr(northAt, kCoordinateCodeLength));
  p.positionEast = decodeCoordinate(p.eastCode);
  p.positionNorth = decodeCoordinate(p.northCode);
}

// The result is two bytes long even for an empty code, which gives 00 00.
Bytes upperWordOf(std::string_view code) {
  Bytes word;
  putU16(word, wordAt(code, 2));
  return word;
}

}  // namespace kav
