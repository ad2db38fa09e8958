// The test-side scenery writer: pinned bytes, so that tests built on it
// describe the files they claim to.
#include "testing/scenery_builder.h"

#include <gtest/gtest.h>

namespace kav::testing {
namespace {

TEST(SceneryBuilderTest, EmptyFileHasHeaderAndNineEndMarkers) {
  std::string file = SceneryBuilder().build();
  ASSERT_EQ(file.size(), 43u);
  EXPECT_EQ(wordOf(file, 0), 43);
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    // With no records a section is just its one-byte marker, so class k starts k - 1 bytes after
    // the header: class 1 at 34, class 9 at 42, and the file ends at 43.
    EXPECT_EQ(wordOf(file, 6 + 2 * k), 34 + k - 1);
    EXPECT_EQ(file[34 + k - 1], 'y');
  }
  // Centre 16384 is the code 00 00 00 00.
  EXPECT_EQ(file.substr(26, 8), std::string(8, '\0'));
}

TEST(SceneryBuilderTest, CoordinateCodes) {
  struct Case {
    double position;
    std::string code;
  };
  // A code is (position - 16384) * 65536 as a little-endian 32-bit number that wraps: 16384.5
  // gives 0x8000 and position 0 gives 0xC0000000. The explicit length 4 is needed because the
  // literals hold zero bytes.
  const Case cases[] = {
      {16384.0, std::string("\x00\x00\x00\x00", 4)}, {16384.5, std::string("\x00\x80\x00\x00", 4)},
      {0.0, std::string("\x00\x00\x00\xC0", 4)},     {32768.0, std::string("\x00\x00\x00\x40", 4)},
      {49152.0, std::string("\x00\x00\x00\x80", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    EXPECT_EQ(coordinateCode(c.position), c.code);
  }
}

TEST(SceneryBuilderTest, RecordFieldsStayInsideTheRecord) {
  Record line = Record(5, 30).range(-2).position(16384.5, 16384).colour(0x27);
  const std::string& b = line.bytes();
  ASSERT_EQ(b.size(), 30u);
  EXPECT_EQ(b[0], '>');
  EXPECT_EQ(wordOf(b, 1), 30);
  EXPECT_EQ(wordOf(b, 7), 0xFFFE);
  // The east field of a line is at 11, so the half unit given as the first argument shows up here.
  EXPECT_EQ(b.substr(11, 4), std::string("\x00\x80\x00\x00", 4));
  EXPECT_EQ(static_cast<unsigned char>(b[24]), 0x27);

  // A navaid has no colour byte; a short record drops fields past its end.
  EXPECT_EQ(Record(1, 40).colour(5).bytes(), Record(1, 40).bytes());
  EXPECT_EQ(Record(2, 10).position(1, 2).range(3).bytes().size(), 10u);
}

TEST(SceneryBuilderTest, SectionsRecordsGapsAndClaimedSize) {
  SceneryBuilder builder;
  builder.headerLength(40)
      .add(Record(2, 28))
      .add(Record(2, 30))
      .gapAfter(2, "xyz")
      .add(Record(9, 58))
      .claimedSize(7);
  std::string file = builder.build();
  EXPECT_EQ(builder.sectionOffset(1), 40);
  EXPECT_EQ(builder.sectionOffset(2), 41);
  EXPECT_EQ(builder.recordOffset(2, 2), 41 + 28);
  // Two records, the end marker and the three gap bytes lie between the start of class 2 and class
  // 3, which puts class 3 at 103.
  EXPECT_EQ(builder.sectionOffset(3), 41 + 28 + 30 + 1 + 3);
  EXPECT_EQ(wordOf(file, 6 + 2 * 3), builder.sectionOffset(3));
  EXPECT_EQ(builder.recordOffset(9, 1), builder.sectionOffset(9));
  // A claimed size changes only the header word; the bytes still run to the marker after the
  // 58-byte record.
  EXPECT_EQ(file.size(), static_cast<size_t>(builder.sectionOffset(9) + 58 + 1));
  EXPECT_EQ(wordOf(file, 0), 7);
  // The offset word of class 4 is at 6 + 2 * 4 = 14.
  EXPECT_EQ(wordOf(withSectionOffset(file, 4, 0x1234), 14), 0x1234);
  EXPECT_EQ(truncated(file, 10).size(), 10u);
  EXPECT_EQ(withByte(file, 40, 'Q')[40], 'Q');
}

}  // namespace
}  // namespace kav::testing
