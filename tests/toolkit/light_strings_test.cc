#include "toolkit/light_strings.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/element_bytes.h"
#include "testing/hex_text.h"

namespace kav {
namespace {

using testing::dotted;
using testing::hexText;
using testing::point;

TEST(BuildLightStringTest, OneSegmentOfLength500) {
  int16_t dots = 64;
  EXPECT_EQ(hexText(buildLightString(point(64, 0, 0) + point(65, 300, 400) + "\x29", dots)),
            "2A 00 00 00 00 00 00 2C 01 00 00 90 01 09");
  EXPECT_EQ(dots, 64);
}

struct DotCase {
  int length;
  int dots;
  int count;
  int dotsAfter;
};

TEST(BuildLightStringTest, DotCountsRoundHalfToEvenWithinLimits) {
  const DotCase cases[] = {
      {96, 64, 2, 64},       // 2.5 -> 2
      {160, 64, 4, 64},      // 3.5 -> 4
      {0, 64, 2, 64},        // 1, raised to 2
      {20000, 64, 127, 64},  // 313.5, lowered to 127
      {40, 0, 6, 8},         // 40 / 8 + 1
      {40, -5, 6, 8},        {20000, 20000, 3, 10000},
      {-32768, 64, 127, 64},  // a long way: the difference is taken in 16 bits
  };
  for (const DotCase& c : cases) {
    SCOPED_TRACE(c.length);
    int16_t dots = static_cast<int16_t>(c.dots);
    EXPECT_EQ(buildLightString(point(64, 0, 0) + point(65, c.length, 0), dots),
              dotted(0, 0, c.length, 0, c.count));
    EXPECT_EQ(dots, c.dotsAfter);
  }
}

TEST(BuildLightStringTest, LongestDiagonalDoesNotOverflow) {
  int16_t dots = 10000;
  // da = db = -32768: da * da + db * db is 2^31.
  EXPECT_EQ(buildLightString(point(64, 0, 0) + point(65, -32768, -32768), dots),
            dotted(0, 0, -32768, -32768, 6));  // 46341 / 10000 + 1 = 5.63
}

TEST(BuildLightStringTest, StartPointsInsideTheListBeginANewRun) {
  int16_t dots = 64;
  const std::string points = point(192, 0, 0) + point(64, 0, 640) + point(65, 640, 640) +
                             point(64, 1000, 1000) + point(65, 1000, 1064) + "\x29";
  // The second point is a segment whatever its code; the fourth only moves.
  EXPECT_EQ(
      buildLightString(points, dots),
      dotted(0, 0, 0, 640, 11) + dotted(0, 640, 640, 640, 11) + dotted(1000, 1000, 1000, 1064, 2));
}

TEST(BuildLightStringTest, ListsThatGiveNothing) {
  const std::string cases[] = {
      "", point(65, 0, 0) + point(65, 10, 10),               // no start point first
      point(64, 0, 0),                                       // no second point
      point(64, 0, 0) + std::string("\x41\x01\x00\x02", 4),  // the second point is cut short
  };
  for (const std::string& points : cases) {
    SCOPED_TRACE(hexText(points));
    int16_t dots = 64;
    EXPECT_EQ(buildLightString(points, dots), "");
  }
}

TEST(BuildLightStringTest, ListEndsInsideAPointCommand) {
  int16_t dots = 64;
  EXPECT_EQ(
      buildLightString(point(64, 0, 0) + point(65, 0, 64) + std::string("\x41\x01\x00", 3), dots),
      dotted(0, 0, 0, 64, 2));
}

// A road: head, its colour command at 23-27, one byte, then outlines.
std::string road(const std::string& body) {
  std::string object(23, '\0');
  object[0] = '>';
  return object + std::string("\x25\xE2\x02\x07\x00\x00", 6) + body;
}

std::string points(int count, int base) {
  std::string out;
  for (int i = 0; i < count; ++i) out += point(i == 0 ? 64 : 65, base + i, base + 2 * i);
  return out;
}

TEST(ExtractRoadEdgeTest, FirstHalfOfEachOutline) {
  // Four points at 29-48, 0x29 at 49: the first two point commands.
  std::string four = road(points(4, 1) + "\x29");
  EXPECT_EQ(extractRoadEdge(four), four.substr(29, 10));
  // Three points: 7.5 rounds to 8 bytes.
  std::string three = road(points(3, 1) + "\x29");
  EXPECT_EQ(extractRoadEdge(three), three.substr(29, 8));
}

TEST(ExtractRoadEdgeTest, RepeatedOutlinesAreFoundByTheirColourCommand) {
  const std::string same = std::string("\x25\xE2\x02\x07\x00", 5) + '\x00';
  const std::string other = std::string("\x25\xE2\x02\x08\x00", 5) + '\x00';
  std::string object =
      road(points(2, 1) + "\x29" + same + points(4, 50) + "\x29" + other + points(2, 90) + "\x29");
  EXPECT_EQ(extractRoadEdge(object), points(2, 1).substr(0, 5) + points(4, 50).substr(0, 10));
}

TEST(ExtractRoadEdgeTest, OutlineWithoutEndStopsAtTheObjectEnd) {
  std::string object = road(points(4, 1) + std::string("\x41\x00", 2));
  // Five commands counted (the last cut short): 12.5 -> 12 bytes.
  EXPECT_EQ(extractRoadEdge(object), object.substr(29, 12));
  // Half of one command is 2.5 -> 2 bytes, but only one is there.
  EXPECT_EQ(extractRoadEdge(road("\x40")), "\x40");
  EXPECT_EQ(extractRoadEdge(road("")), "");
  EXPECT_EQ(extractRoadEdge(std::string(20, '\0')), "");
}

}  // namespace
}  // namespace kav
