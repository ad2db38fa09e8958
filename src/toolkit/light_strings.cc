/*
 * Turns a run of point commands into dotted-line commands, and cuts such runs out of a road
 * object's outlines. buildLightString walks the points pairwise, asking dotCount for each pair's
 * dot count; lightPart puts a colour command before the result and a skip ahead of both. The
 * spacing `dots` travels down this path by reference, so a value limited in dotCount stays limited
 * for the caller.
 */
#include "toolkit/light_strings.h"

#include <cmath>

#include "common/number_text.h"

#include "format/scenery_format.h"

namespace kav {
namespace {

constexpr int16_t kMinimumDotCount = 2;
constexpr int16_t kMaximumDotCount = 127;
constexpr int16_t kDefaultSpacing = 8;
constexpr int16_t kMaximumSpacing = 10000;

// Road layout: the first colour command, the byte after it, then points.
constexpr size_t kRoadKeyOffset = kHeadLength;
constexpr size_t kRoadKeyLength = kColourCommandLength;
// From a colour command to the outline's first point.
constexpr size_t kOutlinePointsAfterKey = kColourCommandLength + 1;
constexpr size_t kRoadFirstPoint = kRoadKeyOffset + kOutlinePointsAfterKey;

bool isPointCode(uint8_t code) {
  return code == kSegmentPointCommand || code == kStartPointCommand ||
         code == (kStartPointCommand | kCommandHighBit);
}

void putPoint(Bytes& out, int16_t a, int16_t b) {
  putU16(out, static_cast<uint16_t>(a));
  putU16(out, 0);
  putU16(out, static_cast<uint16_t>(b));
}

// The dot count of a segment from (a0, b0) to (a1, b1), the differences
// wrapping as 16-bit values.
uint8_t dotCount(int16_t a0, int16_t b0, int16_t a1, int16_t b1, int16_t& dots) {
  // Coordinates 32767 and -32768 differ by 65535, which wraps to -1: they count as 1 apart.
  const int64_t da = static_cast<int16_t>(static_cast<uint16_t>(a0 - a1));
  const int64_t db = static_cast<int16_t>(static_cast<uint16_t>(b0 - b1));
  const double length = roundHalfEven(std::sqrt(static_cast<double>(da * da + db * db)));
  // Limited before the division below, which a spacing of 0 would spoil.
  if (dots < 1) {
    dots = kDefaultSpacing;
  } else if (dots > kMaximumSpacing) {
    dots = kMaximumSpacing;
  }
  // From (0, 0) to (30, 40) the length is 50; at spacing 8, 50 / 8 + 1 = 7.25 gives 7 dots.
  double n = roundHalfEven(length / dots + 1);
  if (n > kMaximumDotCount) n = kMaximumDotCount;
  if (n < kMinimumDotCount) n = kMinimumDotCount;
  return static_cast<uint8_t>(n);
}

}  // namespace

Bytes buildLightString(std::string_view points, int16_t& dots) {
  Bytes out;
  if (points.size() < kPointCommandLength ||
      byteAt(points, 0) % kCommandHighBit != kStartPointCommand) {
    return out;
  }
  int16_t a0 = signedWordAt(points, 1);
  int16_t b0 = signedWordAt(points, 3);
  size_t pos = kPointCommandLength;
  uint8_t code = kSegmentPointCommand;  // the second command's own code is not read
  do {
    if (pos + kPointCommandLength > points.size()) break;  // ends inside a command
    const int16_t a1 = signedWordAt(points, pos + 1);
    const int16_t b1 = signedWordAt(points, pos + 3);
    // The count is worked out for start points too (it limits `dots`).
    const uint8_t n = dotCount(a0, b0, a1, b1, dots);
    if (code == kSegmentPointCommand) {
      out.push_back(static_cast<char>(kDottedLineCommand));
      putPoint(out, a0, b0);
      putPoint(out, a1, b1);
      out.push_back(static_cast<char>(n));
    }
    // A start point draws nothing but becomes the origin of the next segment, which leaves a gap
    // in the string.
    a0 = a1;
    b0 = b1;
    pos += kPointCommandLength;
    if (pos >= points.size()) break;
    code = byteAt(points, pos);
  } while (isPointCode(code));
  return out;
}

Bytes extractRoadEdge(std::string_view object) {
  Bytes edge;
  if (object.size() < kRoadKeyOffset + kRoadKeyLength) return edge;
  const std::string_view key = object.substr(kRoadKeyOffset, kRoadKeyLength);
  size_t start = kRoadFirstPoint;
  while (true) {
    size_t p = start;
    int64_t count = 0;
    while (p < object.size() && byteAt(object, p) != kOutlineEndCommand) {
      p += kPointCommandLength;
      ++count;
    }
    // Half of the outline's bytes, counted from its first point: four commands yield the first
    // two.
    const auto half =
        static_cast<size_t>(roundHalfEven(static_cast<double>(count) * kPointCommandLength / 2));
    // An object that ends right after its key puts `start` one past the end, where substr would
    // throw.
    if (start < object.size()) edge.append(object.substr(start, half));
    // Searching from the end command keeps point bytes that happen to match the key from starting
    // an outline.
    const size_t found = p < object.size() ? object.find(key, p) : std::string_view::npos;
    if (found == std::string_view::npos) break;
    start = found + kOutlinePointsAfterKey;
  }
  return edge;
}

Bytes lightSkip(size_t skipped) {
  // The length counts the skip command itself as well as the bytes behind it.
  return skipCommand(static_cast<uint16_t>(skipped + kSkipCommandLength));
}

Bytes lightPart(uint8_t colour, std::string_view points, int16_t& dots) {
  Bytes part{static_cast<char>(kShortColourCommand), static_cast<char>(colour)};
  part += buildLightString(points, dots);
  return lightSkip(part.size()) + part;
}

}  // namespace kav
