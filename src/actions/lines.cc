#include "actions/lines.h"

#include <optional>

#include "format/scenery_format.h"

#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/element_colours.h"
#include "toolkit/light_strings.h"
#include "toolkit/line_blocks.h"
#include "toolkit/value_checks.h"

namespace kav {
namespace {

constexpr std::string_view kLineChangedLine = "  Executed: line change";

// Rewrites one line in place, building the new record in `rewritten` (a
// buffer the pass reuses from line to line).
void editLineElement(RunState& run, const LineToRewrite& line, Bytes& rewritten) {
  InstructionParams& p = run.params;
  const std::string_view body = line.body;

  uint16_t nightSkip = kLineNightSkip;
  Bytes lights;
  if (p.lights) {
    if (!checkByteValue(run, p.lightColour)) return;
    lights = lightPart(static_cast<uint8_t>(p.lightColour), body, p.dots);
    // At night, past the line's own points straight to the dots.
    nightSkip = static_cast<uint16_t>(body.size() + kLineNightSkipPastBody);
  }
  // Built in one buffer of the new record's size.
  rewritten.clear();
  rewritten.reserve(kHeadLength + kTagCommandLength + 2 * kLineTimeBlockLength +
                    kShortColourCommandLength + body.size() + lights.size());
  appendLineHead(rewritten, run, line.bytes);
  appendTagCommand(rewritten, 'L', 'C');
  appendLineNightBlock(rewritten, static_cast<uint8_t>(p.nightColour), nightSkip);
  appendLineDuskBlock(rewritten, static_cast<uint8_t>(p.duskColour), kLineDuskSkip);
  appendLineDayBlock(rewritten, static_cast<uint8_t>(p.dayColour));
  rewritten += body;
  rewritten += lights;
  setRecordLength(rewritten);
  if (!replaceObject(run, kLineClass, line.i, rewritten)) return;
  reportLine(run, kLineChangedLine);
}

}  // namespace

void lineAction(RunState& run) {
  Bytes rewritten;
  forEachLineToRewrite(run, kLineSelections,
                       [&](const LineToRewrite& line) { editLineElement(run, line, rewritten); });
  resetInstructionParams(run);
}

}  // namespace kav
