/*
 * Supplies the pieces for rewriting a line object: the stored record, a copy of its head and the
 * colour commands for each time of day. Night and dusk blocks wrap the day block's two-byte colour
 * command in a time test and end with a skip of the length the caller passes.
 */
#include "elements/line_blocks.h"

#include "store/run_state.h"
#include "store/scenery_format.h"

#include "objects/object_checks.h"

#include "elements/element_colours.h"

namespace kav {
namespace {

constexpr uint8_t kTimeTest = 0x23;
constexpr uint16_t kTimeTestLength = 12;
constexpr uint16_t kTimeOfDayVariable = 652;
constexpr uint16_t kNight = 4;
constexpr uint16_t kDusk = 2;
constexpr uint8_t kLineColour = 0x12;
constexpr uint8_t kSkip = 0x0B;

// The parts must add up to kTimeTestLength: 7 bytes of test, 2 of colour and 3 of skip make 12.
// Change that constant together with the contents.
Bytes timeBlock(uint16_t time, uint8_t colour, uint16_t skip) {
  Bytes out(1, static_cast<char>(kTimeTest));
  putU16(out, kTimeTestLength);
  putU16(out, kTimeOfDayVariable);
  putU16(out, time);
  out += lineDayBlock(colour);
  out.push_back(static_cast<char>(kSkip));
  putU16(out, skip);
  return out;
}

}  // namespace

std::optional<Bytes> readLineForRewrite(RunState& run) {
  const InstructionParams& p = run.params;
  const int32_t colours[] = {p.dayColour, p.duskColour, p.nightColour};
  return readObjectForAction(run, run.work.currentClass, run.work.currentObject,
                             {colours, /*unaltered=*/true, kLineBodyOffset});
}

Bytes lineHead(const RunState& run, std::string_view line) {
  Bytes head(line.substr(0, kLineHeadLength));
  // A negative range means none was given, so the copied one stays.
  if (run.params.rangeValue >= 0) {
    storeU16(head, kRangeOffset, static_cast<uint16_t>(run.params.rangeValue));
  }
  return head;
}

Bytes lineNightBlock(uint8_t colour, uint16_t skip) { return timeBlock(kNight, colour, skip); }

Bytes lineDuskBlock(uint8_t colour, uint16_t skip) { return timeBlock(kDusk, colour, skip); }

Bytes lineDayBlock(uint8_t colour) {
  return Bytes{static_cast<char>(kLineColour), static_cast<char>(colour)};
}

void setRecordLength(Bytes& record) { storeU16(record, 1, static_cast<uint16_t>(record.size())); }

}  // namespace kav
