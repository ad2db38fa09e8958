/*
 * Builds dotted-line commands from lists of 5-byte point commands. lightPart puts a colour command
 * before the output of buildLightString, and a skip command before both. buildLightString walks
 * the points in pairs and takes each count from dotCount, which limits the spacing in place for
 * the caller too. extractRoadEdge works apart from them and copies raw point bytes out of a road
 * object.
 */
#include "toolkit/light_strings.h"

#include <cmath>

#include "common/number_text.h"

#include "format/scenery_format.h"

namespace kav {
namespace {

constexpr char kLightColourCommand = 0x12;
constexpr size_t kPointCommandLength = 5;
constexpr uint8_t kStartPoint = 64;
constexpr uint8_t kStartPointHigh = 192;
constexpr uint8_t kSegment = 65;
constexpr uint8_t kDottedLine = 0x2A;
constexpr uint8_t kOutlineEnd = 0x29;
constexpr int16_t kMinimumDotCount = 2;
constexpr int16_t kMaximumDotCount = 127;
constexpr int16_t kDefaultSpacing = 8;
constexpr int16_t kMaximumSpacing = 10000;

// Road layout: the first colour command, the byte after it, then points.
constexpr size_t kRoadKeyOffset = 23;
constexpr size_t kRoadKeyLength = 5;
constexpr size_t kRoadFirstPoint = 29;
// From a repeated colour command to the outline's first point.
constexpr size_t kOutlinePointsAfterKey = 6;

bool isPointCode(uint8_t code) {
  return code == kSegment || code == kStartPoint || code == kStartPointHigh;
}

// A zero word stands between the two coordinates, so a whole dotted-line command is 1 + 6 + 6 + 1
// = 14 bytes.
void putPoint(Bytes& out, int16_t a, int16_t b) {
  putU16(out, static_cast<uint16_t>(a));
  putU16(out, 0);
  putU16(out, static_cast<uint16_t>(b));
}

// The dot count of a segment from (a0, b0) to (a1, b1), the differences
// wrapping as 16-bit values.
uint8_t dotCount(int16_t a0, int16_t b0, int16_t a1, int16_t b1, int16_t& dots) {
  // The squares are summed in 64 bits because two differences of -32768 give 2^31, one more than a
  // signed 32-bit integer holds.
  const int64_t da = static_cast<int16_t>(static_cast<uint16_t>(a0 - a1));
  const int64_t db = static_cast<int16_t>(static_cast<uint16_t>(b0 - b1));
  const double length = roundHalfEven(std::sqrt(static_cast<double>(da * da + db * db)));
  // The limit comes first so that the division below never divides by zero. From (0, 0) to (30,
  // 40) at spacing 8 the length is 50, and 50 / 8 + 1 = 7.25 gives 7 dots.
  if (dots < 1) {
    dots = kDefaultSpacing;
  } else if (dots > kMaximumSpacing) {
    dots = kMaximumSpacing;
  }
  double n = roundHalfEven(length / dots + 1);
  if (n > kMaximumDotCount) n = kMaximumDotCount;
  if (n < kMinimumDotCount) n = kMinimumDotCount;
  return static_cast<uint8_t>(n);
}

}  // namespace

Bytes buildLightString(std::string_view points, int16_t& dots) {
  Bytes out;
  if (points.size() < kPointCommandLength || byteAt(points, 0) % 128 != kStartPoint) return out;
  int16_t a0 = signedWordAt(points, 1);
  int16_t b0 = signedWordAt(points, 3);
  size_t pos = kPointCommandLength;
  uint8_t code = kSegment;  // the second command's own code is not read
  do {
    if (pos + kPointCommandLength > points.size()) break;  // ends inside a command
    const int16_t a1 = signedWordAt(points, pos + 1);
    const int16_t b1 = signedWordAt(points, pos + 3);
    // The count is worked out for start points too (it limits `dots`).
    const uint8_t n = dotCount(a0, b0, a1, b1, dots);
    // A start point only moves the current position; no line joins it to the point before.
    if (code == kSegment) {
      out.push_back(static_cast<char>(kDottedLine));
      putPoint(out, a0, b0);
      putPoint(out, a1, b1);
      out.push_back(static_cast<char>(n));
    }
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
    // Only the code byte of each command is compared, so a coordinate byte equal to 0x29 does not
    // end the outline.
    while (p < object.size() && byteAt(object, p) != kOutlineEnd) {
      p += kPointCommandLength;
      ++count;
    }
    // Four points are 20 bytes, of which the first 10, two whole commands, are kept.
    const auto half =
        static_cast<size_t>(roundHalfEven(static_cast<double>(count) * kPointCommandLength / 2));
    // A key that ends the object puts start one past its size, where substr would throw.
    if (start < object.size()) edge.append(object.substr(start, half));
    const size_t found = p < object.size() ? object.find(key, p) : std::string_view::npos;
    if (found == std::string_view::npos) break;
    start = found + kOutlinePointsAfterKey;
  }
  return edge;
}

// The length counts the skip command's own three bytes: passing 16 bytes takes 19.
Bytes lightSkip(size_t skipped) { return skipCommand(static_cast<uint16_t>(skipped + 3)); }

Bytes lightPart(uint8_t colour, std::string_view points, int16_t& dots) {
  Bytes part{kLightColourCommand, static_cast<char>(colour)};
  part += buildLightString(points, dots);
  return lightSkip(part.size()) + part;
}

}  // namespace kav
