/*
 * Converts items to numbers, words or text; every call that reads moves the source on, so callers
 * must read values in the order they are written.
 */
#include "run/instruction_values.h"

#include "common/number_text.h"
#include "common/text_format.h"

#include "run/instruction_items.h"
#include "run/run_state.h"

namespace kav {

double readNumber(RunState& run) { return parseNumber(readInstructionItem(run)); }

int16_t readInteger(RunState& run) { return toInteger16(readNumber(run)); }

std::string readWord(RunState& run) { return lowerAscii(trimBlanks(readInstructionItem(run))); }

std::string readText(RunState& run) { return readInstructionItem(run); }

void readAddress(RunState& run, int16_t& k, int16_t& i) {
  // Under "exact" no item is used up; otherwise two are.
  if (run.params.selectMode == "exact") {
    k = run.params.objectClass;
    i = run.params.objectNumber;
  } else {
    k = readInteger(run);
    i = readInteger(run);
  }
}

}  // namespace kav
