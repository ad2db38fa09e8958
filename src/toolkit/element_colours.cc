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

void buildExecutedLine(std::string& line, const RunState& run, std::string_view what, int32_t k,
                       int32_t i, bool withColours) {
  // Room for any "Executed" line.
  constexpr size_t kExecutedLineRoom = 96;
  line.clear();
  line.reserve(kExecutedLineRoom);
  FieldWriter fields(line);
  fields.text("  Executed: ");
  fields.text(what);
  fields.printedNumber(k);
  fields.text("  #");
  fields.printedNumber(i);
  if (withColours) {
    const InstructionParams& p = run.params;
    fields.text(" day:");
    fields.printedNumber(p.dayColour);
    fields.text(" dusk:");
    fields.printedNumber(p.duskColour);
    fields.text(" nite:");
    fields.printedNumber(p.nightColour);
  }
  fields.flush();
}

}  // namespace kav
