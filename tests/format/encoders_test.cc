#include "format/encoders.h"

#include <gtest/gtest.h>

#include <string>

#include "format/scenery_format.h"

#include "testing/hex_text.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::hexText;

struct AngleCase {
  int32_t tenths;
  const char* code;
};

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

struct CoordinateCase {
  double position;
  const char* code;
};

TEST(EncodeCoordinateTest, FixedPointCodesWrapModulo65536) {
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
  EXPECT_EQ(hexText(encodeCoordinate(16384 + 3.0 / 131072)), "02 00 00 00");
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

}  // namespace
}  // namespace kav
