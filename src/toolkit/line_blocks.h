// What the line rewrite and the taxiways share: the checked read of a line
// and the pieces the new object is made of (the head with the range applied,
// the night, dusk and day colour blocks of a line).
//
//   line   := head[23] colour[2] body       (colour = 0x12 c)
//   night  := 0x23 12:u16 652:u16 4:u16 0x12 N 0x0B skip:u16
//   dusk   := 0x23 12:u16 652:u16 2:u16 0x12 D 0x0B skip:u16
//   day    := 0x12 Y
#ifndef KAV_TOOLKIT_LINE_BLOCKS_H_
#define KAV_TOOLKIT_LINE_BLOCKS_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/little_endian.h"

#include "format/scenery_layout.h"

#include "toolkit/element_colours.h"
#include "toolkit/object_selection.h"

namespace kav {

struct RunState;

// A night or dusk block: the time test, the colour, the skip behind them.
constexpr uint16_t kLineTimeBlockLength =
    kTimeTestLength + kShortColourCommandLength + kSkipCommandLength;
// The night skip that passes the dusk and day blocks, the dusk skip that
// passes the day block; each counts its own three bytes.
constexpr uint16_t kLineDuskSkip = kSkipCommandLength + kShortColourCommandLength;
constexpr uint16_t kLineNightSkip =
    kSkipCommandLength + kLineTimeBlockLength + kShortColourCommandLength;
// The night skip over the dusk and day blocks, the body and a light skip.
constexpr uint16_t kLineNightSkipPastBody = kLineNightSkip + kSkipCommandLength;
static_assert(kLineTimeBlockLength == 12 && kLineDuskSkip == 5 && kLineNightSkip == 17 &&
              kLineNightSkipPastBody == 20);

// A line being rewritten: its number, its bytes and its body (from
// kLineBodyOffset on), where the store holds them: valid until the next read
// or change of an object.
struct LineToRewrite {
  int16_t i;
  std::string_view bytes;
  std::string_view body;
};

// The loop's two steps: class 5 made the current class, and the line's
// checks (the colour parameters fit a byte, unaltered, at least the head and
// colour command), its bytes when they pass.
void startLineRewrite(RunState& run);
std::optional<std::string_view> checkedLineToRewrite(RunState& run, int16_t i);

// Runs `rewrite(const LineToRewrite&)` on each line (class 5) that the
// selection mode picks among `accepted`, with its colours derived where the
// mode asks for it, once the line's checks pass; a line that fails one is
// passed over after the check's line.
template <typename Rewrite>
void forEachLineToRewrite(RunState& run, std::span<const SelectionMode> accepted,
                          Rewrite&& rewrite) {
  startLineRewrite(run);
  forEachSelectedElement(run, kLineClass, accepted, [&run, &rewrite](const SelectedObject& object) {
    if (std::optional<std::string_view> line = checkedLineToRewrite(run, object.i)) {
      rewrite(LineToRewrite{object.i, *line, line->substr(kLineBodyOffset)});
    }
  });
}

// Appends bytes 0-22 of a line, with rangeValue in 7-8 when it is 0 or more.
// REQUIRES: line.size() >= kHeadLength.
void appendLineHead(Bytes& out, const RunState& run, std::string_view line);

// A line's colour blocks, appended to the record being built: the night and
// dusk blocks (time test, colour, skip) and the day colour.
void appendLineNightBlock(Bytes& out, uint8_t colour, uint16_t skip);
void appendLineDuskBlock(Bytes& out, uint8_t colour, uint16_t skip);
void appendLineDayBlock(Bytes& out, uint8_t colour);

}  // namespace kav

#endif  // KAV_TOOLKIT_LINE_BLOCKS_H_
