/*
 * Pins down how positions, words and object records are laid out as bytes in a scenery file.
 * Coordinates are checked in both directions, decoding from four little-endian bytes and encoding
 * back, including the wrap at 65536. The rest covers the field offsets of each object class and
 * the two byte checks that recognise a tag command and a whole record. The tests share no state.
 */
#include "format/scenery_format.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/hex_text.h"

namespace kav {
namespace {

using testing::hexText;

// The code is a 32-bit count of 1/65536 units from 16384, wrapped into 0 up to 65536. 00 00 00 C0
// is 0xC0000000, or 49152 whole units; 49152 + 16384 = 65536, which wraps to 0.
TEST(DecodeCoordinateTest, FixedPointAroundTheMiddle) {
  struct Case {
    std::string code;
    double value;
  };
  // The explicit lengths matter: without them a string would end at its first zero byte.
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
    // The same position in 1/65536 units, read at an offset.
    EXPECT_EQ(coordinateUnits("ab" + c.code, 2), c.value * 65536);
  }
}

// Negative values gain 65536, so -32768 becomes 32768.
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
  // A colour of -1 means the class has no colour byte, as for 1, 6, 7 and 9.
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
  // Three bytes end before offset 23, so the check must answer false for a record this short.
  EXPECT_FALSE(hasTagCommand(std::string("\x00\x0B\x05", 3)));
}

TEST(SceneryFormatTest, WholeRecordIsLeadByteAndItsOwnLength) {
  struct Case {
    std::string bytes;
    bool whole;
  };
  // The little-endian word after the lead byte counts the whole record, itself and the lead byte
  // included, so 3 is the smallest length accepted here.
  const Case cases[] = {
      {std::string(">\x03\x00", 3), true},
      {std::string(">\x05\x00\x01\x02", 5), true},
      {std::string(">\x04\x00\x01\x02", 5), false},  // the word says less
      {std::string(">\x06\x00\x01\x02", 5), false},  // the word says more
      {std::string("y\x03\x00", 3), false},          // no lead byte
      {std::string(">\x02", 2), false},              // no room for the word
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isWholeRecord(c.bytes), c.whole) << hexText(c.bytes);
}

struct CoordinateCase {
  double position;
  const char* code;
};

TEST(EncodeCoordinateTest, FixedPointCodesWrapModulo65536) {
  // 200000 - 16384 = 183616, which modulo 65536 is 52544, or 0xCD40; the low byte comes first,
  // giving 00 00 40 CD.
  const CoordinateCase cases[] = {
      {16384, "00 00 00 00"},       {16384.5, "00 80 00 00"},
      {0, "00 00 00 C0"},           {49152, "00 00 00 80"},
      {65535.99998, "FF FF FF BF"}, {-1, "00 00 FF BF"},
      {65535, "00 00 FF BF"},       {65536, "00 00 00 C0"},
      {49152.00001, "01 00 00 80"},  // just past the top of the code's range
      {200000, "00 00 40 CD"},      {200000 - 3 * 65536, "00 00 40 CD"},
  };
  for (const CoordinateCase& c : cases) {
    EXPECT_EQ(hexText(encodeCoordinate(c.position)), c.code) << c.position;
  }
}

TEST(EncodeCoordinateTest, HalfUnitsRoundToEven) {
  // 1/131072 is half a code unit.
  EXPECT_EQ(hexText(encodeCoordinate(16384 + 1.0 / 131072)), "00 00 00 00");
  // One and a half units go up to 2, while the half unit above goes down to 0; rounding halves up
  // would give 1 there.
  EXPECT_EQ(hexText(encodeCoordinate(16384 + 3.0 / 131072)), "02 00 00 00");
}

}  // namespace
}  // namespace kav
