#include "toolkit/line_blocks.h"

#include <optional>

#include "format/scenery_format.h"

#include "run/run_state.h"

#include "toolkit/element_colours.h"
#include "toolkit/object_checks.h"

namespace kav {
namespace {

void appendTimeBlock(Bytes& out, uint16_t time, uint8_t colour, uint16_t skip) {
  appendTimeTest(out, kLineTimeBlockLength, time);
  appendLineDayBlock(out, colour);
  appendSkipCommand(out, skip);
}

}  // namespace

void startLineRewrite(RunState& run) { run.work.currentClass = kLineClass; }

std::optional<Bytes> checkedLineToRewrite(RunState& run, int16_t i) {
  const InstructionParams& p = run.params;
  const int32_t colours[] = {p.dayColour, p.duskColour, p.nightColour};
  return readObjectForAction(run, kLineClass, i, {colours, /*unaltered=*/true, kLineBodyOffset});
}

Bytes lineHead(const RunState& run, std::string_view line) {
  Bytes head(line.substr(0, kHeadLength));
  if (run.params.rangeValue >= 0) {
    storeU16(head, kRangeOffset, static_cast<uint16_t>(run.params.rangeValue));
  }
  return head;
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
