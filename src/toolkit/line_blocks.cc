/*
 * Supplies the checked read of a line and the byte blocks its rewritten form is assembled from.
 * The append functions add to whatever the caller's record already holds, so the caller decides
 * the order of the blocks.
 */
#include "toolkit/line_blocks.h"

#include <optional>

#include "format/scenery_format.h"

#include "run/run_state.h"

#include "toolkit/element_colours.h"
#include "toolkit/object_checks.h"

namespace kav {
namespace {

// The block length counts the time test itself: 7 bytes of test, 2 of colour and 3 of skip make
// 12.
void appendTimeBlock(Bytes& out, uint16_t time, uint8_t colour, uint16_t skip) {
  appendTimeTest(out, kLineTimeBlockLength, time);
  appendLineDayBlock(out, colour);
  appendSkipCommand(out, skip);
}

}  // namespace

void startLineRewrite(RunState& run) { run.work.currentClass = kLineClass; }

std::optional<std::string_view> checkedLineToRewrite(RunState& run, int16_t i) {
  const InstructionParams& p = run.params;
  const int32_t colours[] = {p.dayColour, p.duskColour, p.nightColour};
  // The minimum length lets the caller cut the body off at kLineBodyOffset; a line of exactly that
  // length has an empty body.
  return viewObjectForAction(run, kLineClass, i, {colours, /*unaltered=*/true, kLineBodyOffset});
}

void appendLineHead(Bytes& out, const RunState& run, std::string_view line) {
  // Taken before the append, because the range offset counts from this line's head, not from the
  // start of `out`.
  const size_t at = out.size();
  out += line.substr(0, kHeadLength);
  if (run.params.rangeValue >= 0) {
    storeU16(out, at + kRangeOffset, static_cast<uint16_t>(run.params.rangeValue));
  }
}

void appendLineNightBlock(Bytes& out, uint8_t colour, uint16_t skip) {
  appendTimeBlock(out, kTimeOfDayNight, colour, skip);
}

void appendLineDuskBlock(Bytes& out, uint8_t colour, uint16_t skip) {
  appendTimeBlock(out, kTimeOfDayDusk, colour, skip);
}

void appendLineDayBlock(Bytes& out, uint8_t colour) {
  const char command[kShortColourCommandLength] = {static_cast<char>(kShortColourCommand),
                                                   static_cast<char>(colour)};
  out.append(command, sizeof command);
}

}  // namespace kav
