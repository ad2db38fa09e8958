/*
 * Pins the exact results of the number and text encoders with tables of cases. Byte codes are
 * compared as hex text or raw bytes, and each frequency row uses its padded text twice: as the
 * expected result of the padding and as the input of the packing.
 */
#include "format/encoders.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/hex_text.h"

namespace kav {
namespace {

using testing::hexText;

struct AngleCase {
  int32_t tenths;
  const char* code;
};

// The code is the middle of the tenth in 65536ths of a turn: 900 gives 900.5 * 65536 / 3600 =
// 16393.1, so 0x4009, low byte first. Whole turns drop out, so -1 equals 3599.
TEST(EncodeAngleTest, MidTenthCodesAndReduction) {
  const AngleCase cases[] = {
      {0, "09 00"},     {900, "09 40"},  {1807, "89 80"}, {3599, "F7 FF"},
      {3593, "8A FF"},  {-1, "F7 FF"},   {3600, "09 00"}, {7200, "09 00"},
      {-3600, "09 00"}, {-900, "09 C0"}, {2700, "09 C0"},
  };
  for (const AngleCase& c : cases) {
    EXPECT_EQ(hexText(encodeAngle(c.tenths)), c.code) << c.tenths;
  }
}

struct ScaleCase {
  int32_t value;
  float factor;
  int32_t expected;
};

TEST(ScaleByUnitsTest, ProductRoundedHalfToEven) {
  const ScaleCase cases[] = {
      {5, 7.234375f, 36},         {384, 0.00390625f, 2}, {640, 0.00390625f, 2},
      {2, 7.234375f, 14},         {-5, 1.0f, -5},        {32767, 1.0f, 32767},
      {32767, 7.234375f, 237049},  // left in 32 bits for checkWordValue to judge
      {-384, 0.00390625f, -2},
  };
  for (const ScaleCase& c : cases) {
    EXPECT_EQ(scaleByUnits(c.value, c.factor), c.expected) << c.value << " x " << c.factor;
  }
}

// Packing takes the two digits behind the point, then the last two before it, so the hundreds are
// lost; without a point both bytes are 0.
TEST(FrequencyTextTest, PaddedAsFreqPadsItAndPackedAfterThePointFirst) {
  struct Case {
    const char* item;
    const char* text;
    const char* code;
  };
  const Case cases[] = {
      {"109.35", "109.3500", "\x35\x09"},
      {"109", "109.0000", "\x00\x09"},
      {"109.00", "109.0000", "\x00\x09"},
      {" 110.5 ", "110.500", "\x50\x10"},
      {"117.95", "117.9500", "\x95\x17"},
      {"9", "900", "\x00\x00"},
      {"", "00", "\x00\x00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(padFrequencyText(c.item), c.text);
    EXPECT_EQ(ilsFrequencyCode(c.text), std::string(c.code, 2));
  }
}

}  // namespace
}  // namespace kav
