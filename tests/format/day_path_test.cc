// What an object body draws by day: the point commands and the first colour
// reached when the night and dusk blocks and skip commands are passed over.
#include "format/day_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/element_bytes.h"
#include "testing/hex_text.h"

namespace kav {
namespace {

using testing::bytesFromHex;
using testing::point;

// The points as "s(a,b)" for a start point and "l(a,b)" for a segment end.
std::string pointsText(const DayPath& path) {
  std::string text;
  for (const BodyPoint& p : path.points) {
    text +=
        (p.segment ? "l(" : "s(") + std::to_string(p.first) + "," + std::to_string(p.second) + ")";
  }
  return text;
}

const std::string kSquare =
    point(0x40, 0, 0) + point(0x41, 512, 0) + point(0xC1, 512, -512) + point(0x41, 0, 0);

TEST(DayPathTest, FollowsTheCommandsThatApplyByDay) {
  struct Case {
    const char* what;
    std::string body;
    std::string points;
    int colour;
  };
  const std::vector<Case> cases = {
      {"colour command, one-byte command, points", bytesFromHex("25 E2 02 07 00 2F") + kSquare,
       "s(0,0)l(512,0)l(512,-512)l(0,0)", 7},
      {"two-byte colour command of a line", bytesFromHex("12 1C") + point(0xC0, 5, 6), "s(5,6)",
       12},
      // A rewritten polygon: tag, night and dusk blocks (each passed over as
      // a whole), the day colour, the body with its colour command turned
      // into a skip.
      {"rewritten polygon",
       bytesFromHex("0B 05 00 52 43 "
                    "23 0F 00 8C 02 04 00 25 E2 02 08 00 0B 17 00 "
                    "23 0F 00 8C 02 02 00 25 E2 02 0C 00 0B 08 00 "
                    "25 E2 02 04 00 0B 05 00 53 4B 2F") +
           kSquare,
       "s(0,0)l(512,0)l(512,-512)l(0,0)", 4},
      {"a block for the day is entered", bytesFromHex("23 0C 00 8C 02 01 00") + point(0x40, 1, 2),
       "s(1,2)", -1},
      {"a test of another variable is passed over",
       bytesFromHex("23 0C 00 8D 02 01 00") + point(0x40, 1, 2) + point(0x40, 3, 4), "s(3,4)", -1},
      {"a light skip ends nothing",
       point(0x40, 1, 1) + bytesFromHex("0B 04 00 12") + point(0x41, 2, 2), "s(1,1)l(2,2)", -1},
      {"stops at an unknown command", point(0x40, 1, 1) + bytesFromHex("2A") + point(0x41, 2, 2),
       "s(1,1)", -1},
      {"stops at a skip shorter than itself", bytesFromHex("0B 02 00") + point(0x40, 1, 1), "", -1},
      {"a zero-length skip inside the outline ends it, keeping the points before",
       point(0x40, 1, 1) + point(0x41, 2, 2) + bytesFromHex("0B 00 00") + point(0x41, 3, 3),
       "s(1,1)l(2,2)", -1},
      {"stops at a block shorter than its test",
       bytesFromHex("23 03 00 8C 02 04 00") + point(0x40, 1, 1), "", -1},
      {"stops at a point cut by the end", point(0x40, 1, 1) + point(0x41, 2, 2).substr(0, 4),
       "s(1,1)", -1},
      {"stops at a time test cut by the end", bytesFromHex("23 0C 00 8C 02"), "", -1},
  };
  const std::string head(23, '\0');
  for (const Case& c : cases) {
    const DayPath path = walkDayPath(head + c.body, 23);
    EXPECT_EQ(pointsText(path), c.points) << c.what;
    EXPECT_EQ(path.colour, c.colour) << c.what;
  }
}

}  // namespace
}  // namespace kav
