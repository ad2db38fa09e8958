#include "format/scenery_format.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(DecodeCoordinateTest, FixedPointAroundTheMiddle) {
  struct Case {
    std::string code;
    double value;
  };
  const Case cases[] = {
      {std::string("\x00\x00\x00\x00", 4), 16384.0},
      {std::string("\xFF\xFF\xFF\xFF", 4), 16383.999984741211},
      {std::string("\xFF\xFF\xFF\x7F", 4), 49151.99998474121},
      {std::string("\x00\x80\x00\x00", 4), 16384.5},
      {std::string("\x00\x00\x00\xC0", 4), 0.0},
      {std::string("\x00\x00\x00\x40", 4), 32768.0},
      // -16384 before the wrap.
      {std::string("\x00\x00\x00\x80", 4), 49152.0},
      // Just below -16384: the largest value there is.
      {std::string("\xFF\xFF\xFF\xBF", 4), 65535.99998474121},
      // A short code reads its missing bytes as 0.
      {std::string("\x00\x80", 2), 16384.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(decodeCoordinate(c.code), c.value);
  }
}

TEST(SceneryFormatTest, UnsignedWords) {
  EXPECT_EQ(toUnsignedWord(-1), 65535);
  EXPECT_EQ(toUnsignedWord(-32768), 32768);
  EXPECT_EQ(toUnsignedWord(32767), 32767);
  EXPECT_EQ(toUnsignedWord(0), 0);
}

TEST(SceneryFormatTest, PerClassFields) {
  struct Row {
    int k, east, north, colour, window;
  };
  const Row rows[] = {
      {1, 12, 16, -1, 58}, {2, 11, 19, 26, 28}, {3, 11, 19, 26, 28},
      {4, 11, 19, 26, 28}, {5, 11, 19, 24, 28}, {6, 24, 32, -1, 58},
      {7, 17, 25, -1, 58}, {8, 17, 25, 45, 58}, {9, 19, 27, -1, 58},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.k);
    EXPECT_EQ(positionFieldsOf(r.k).east, r.east);
    EXPECT_EQ(positionFieldsOf(r.k).north, r.north);
    EXPECT_EQ(colourByteOffset(r.k), r.colour);
    EXPECT_EQ(windowSize(r.k), r.window);
  }
}

TEST(SceneryFormatTest, TagCommandNeedsAllThreeBytes) {
  std::string record(28, '\0');
  EXPECT_FALSE(hasTagCommand(record));
  record[23] = 0x0B;
  record[24] = 0x05;
  EXPECT_TRUE(hasTagCommand(record));
  record[25] = 0x01;
  EXPECT_FALSE(hasTagCommand(record));
  EXPECT_FALSE(hasTagCommand(std::string("\x00\x0B\x05", 3)));
}

}  // namespace
}  // namespace kav
