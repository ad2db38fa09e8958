/*
 * Steps through a record command by command, collecting points and the first colour. stepCommand
 * returns how far to move, and walkDayPath ends on a step of 0 or at the record's end. Since other
 * steps are positive, the walk terminates.
 */
#include "format/day_path.h"

#include "common/little_endian.h"

#include "format/scenery_format.h"

namespace kav {
namespace {

// The bytes to step from the command at p, or 0 to stop. Adds what the
// command draws to `path`.
size_t stepCommand(std::string_view record, size_t p, DayPath& path) {
  const uint8_t code = byteAt(record, p);
  if (code == kSkipCommand) {
    const uint16_t length = wordAt(record, p + 1);
    return length >= kSkipCommandLength ? length : 0;
  }
  if (code == kTimeTestCommand) {
    if (p + kTimeTestLength > record.size()) return 0;
    const uint16_t block = wordAt(record, p + 1);
    const bool byDay =
        wordAt(record, p + 3) == kTimeOfDayVariable && wordAt(record, p + 5) == kTimeOfDayDay;
    // By day just the 7-byte test is stepped over, so the block's commands are walked next; a
    // night block of length 45 is passed whole.
    if (byDay) return kTimeTestLength;
    return block >= kTimeTestLength ? block : 0;
  }
  const size_t length = static_cast<size_t>(bodyCommandLength(code));
  // Checked before the switch, so the field reads below stay inside the record.
  if (length == 0 || p + length > record.size()) return 0;
  switch (code % kCommandHighBit) {
    case kStartPointCommand:
    case kSegmentPointCommand:
      path.points.push_back({code % kCommandHighBit == kSegmentPointCommand,
                             signedWordAt(record, p + 1), signedWordAt(record, p + 3)});
      break;
    case kColourCommand:
      // The colour word follows the code and the variable; its low byte 0x1C gives colour 12.
      if (path.colour < 0) path.colour = byteAt(record, p + 3) % 16;
      break;
    case kShortColourCommand:
      if (path.colour < 0) path.colour = byteAt(record, p + 1) % 16;
      break;
    default:
      break;
  }
  return length;
}

}  // namespace

DayPath walkDayPath(std::string_view record, size_t from) {
  DayPath path;
  size_t p = from;
  while (p < record.size()) {
    const size_t step = stepCommand(record, p, path);
    if (step == 0) break;
    p += step;
  }
  return path;
}

}  // namespace kav
