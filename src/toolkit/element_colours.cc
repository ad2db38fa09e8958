#include "toolkit/element_colours.h"

#include "common/text_format.h"

#include "run/run_state.h"

namespace kav {

void deriveElementColours(RunState& run, int16_t k, int16_t i) {
  const int16_t c = run.objectTable[k][i].colour;
  InstructionParams& p = run.params;
  // An object without a colour (-1: a record too short for its colour byte)
  // derives 0 throughout: too short for any rewrite too, it is then skipped
  // as such, not for a colour value.
  const bool inTable = c >= 0 && c < kColourCount;
  p.dayColour = inTable ? c : int16_t{0};
  p.duskColour = inTable ? run.colourTable[c].duskColour : int16_t{0};
  p.nightColour = inTable ? run.colourTable[c].nightColour : int16_t{0};
}

bool derivesColours(const RunState& run, SelectionMode mode) {
  if (mode == SelectionMode::kNumber) return false;
  return mode != SelectionMode::kColour || !run.params.colourGiven;
}

void appendElementColours(std::string& line, const RunState& run) {
  const InstructionParams& p = run.params;
  line += " day:";
  appendPrintedNumber(line, p.dayColour);
  line += " dusk:";
  appendPrintedNumber(line, p.duskColour);
  line += " nite:";
  appendPrintedNumber(line, p.nightColour);
}

}  // namespace kav
