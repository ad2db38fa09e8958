/*
 * Checks the text a report prints for one scenery object. Each listing case builds record bytes
 * with Record, hands them to objectListingLines together with class, number, colour, start and
 * diagnose switch, and compares the returned lines whole. The check-out line ends with the start
 * offset in the page and byte form that pageByteNotation is tested for first.
 */
#include "store/report_listing.h"

#include <gtest/gtest.h>

#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::Record;

// The whole part is the value divided by 256 and the remainder fills three decimals: 4660 is 18 *
// 256 + 52, hence 18.052.
TEST(PageByteNotationTest, PageAndByteInSinglePrecision) {
  EXPECT_EQ(pageByteNotation(4660), 18.052f);
  EXPECT_EQ(pageByteNotation(5), 0.005f);
  EXPECT_EQ(pageByteNotation(4658), 18.05f);
  EXPECT_EQ(pageByteNotation(256), 1.0f);
  EXPECT_EQ(pageByteNotation(65535), 255.255f);
}

struct ListingCase {
  const char* name;
  int k;
  int i;
  Record record;
  // For an untagged object -1 leaves out the Color part, while 0 is a colour and is printed.
  int16_t colour;
  int32_t start;
  bool diagnose;
  std::vector<std::string> lines;
};

// A number too wide for its field is printed in full after a percent sign, so 1000 becomes %1000
// in a three-place field. A tagged navaid's position is its word plus 16384 kept in 16 signed
// bits: 0x5000 gives 36864, which prints as -28672.
TEST(ObjectListingTest, Lines) {
  const ListingCase cases[] = {
      {"polygon with colour",
       2,
       1,
       Record(2, 28).range(100).position(16384.5, 20000),
       7,
       0,
       false,
       {"   1     R:  100  N:20000.0000  E:16384.5000  Color: 7 "}},
      {"navaid has no colour",
       1,
       12,
       Record(1, 58).range(-1).position(0, 49152),
       -1,
       0,
       false,
       {"  12     R:   -1  N:49152.0000  E:    0.0000"}},
      {"range -32768 and a number past the template",
       9,
       1000,
       Record(9, 58).range(-32768).position(1.25, 65535.5),
       -1,
       0,
       false,
       {" %1000     R:%-32768  N:65535.5000  E:    1.2500"}},
      {"check-out line",
       5,
       3,
       Record(5, 30).byte(9, 5).byte(23, 11),
       0,
       4660,
       true,
       {"   3     R:    0  N:16384.0000  E:16384.0000  Color: 0 ",
        " Checkout: 62 / 5 / 11 / 0 / 18.052  (1234)"}},
      {"check-out line below one page",
       7,
       1,
       Record(7, 58),
       -1,
       5,
       true,
       {"   1     R:    0  N:16384.0000  E:16384.0000", " Checkout: 62 / 0 / 0 / 0 / .005  (5)"}},
      {"tagged navaid",
       1,
       2,
       Record(1, 40).range(5).tag('S', 'K').navaidWords(0x1000, 0xC000).frequency(0x13, 0x50),
       -1,
       0,
       true,
       {"   2 (S) R:    5  N:20480.0000  E:    0.0000    (113.50)  (SK)"}},
      {"navaid frequency without leading zeros, sum past 32767",
       1,
       1,
       Record(1, 40).tag(1, 5).navaidWords(0x5000, 0x3FFF).frequency(0x13, 0x05),
       -1,
       0,
       false,
       {"   1 (S) R:    0  N:%-28672.0000  E:32767.0000    (113.5)  (1/5)"}},
      {"tagged gate reads the head of a polygon",
       8,
       4,
       Record(8, 58).tag('G', 1).coordinate(11, 100.25).coordinate(19, 200.5).colour(3),
       3,
       0,
       true,
       {"   4 (S) R:    0  N:  200.5000  E:  100.2500  (G\x01)"}},
      {"tagged polygon lists no position",
       2,
       1,
       Record(2, 28).range(-7).tag(31, 200),
       0,
       0,
       true,
       {"   1 (S) R:   -7  (31/200)"}},
  };
  for (const ListingCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(objectListingLines(c.k, c.i, c.record.bytes(), c.colour, c.start, c.diagnose),
              c.lines);
  }
}

TEST(ObjectListingTest, FieldsComeFromTheWindowPastAShortRecord) {
  // A 5-byte road followed by the next record: the window holds both, and
  // the listing reads what lies at its offsets.
  std::string window = Record(4, 5).range(0).bytes() + Record(4, 23).byte(3, 9).bytes();
  // The range's high byte is at offset 8, which is byte 3 of the second record after the 5 bytes
  // of the first: 9 * 256 = 2304.
  EXPECT_EQ(objectListingLines(4, 1, window, 0, 0, false)[0].substr(0, 16), "   1     R: 2304");
  // Past the end of the file the window reads as zeros.
  EXPECT_EQ(objectListingLines(4, 1, ">", 0, 0, false)[0],
            "   1     R:    0  N:16384.0000  E:16384.0000  Color: 0 ");
}

}  // namespace
}  // namespace kav
