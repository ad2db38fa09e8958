/*
 * Checks the reading of numbers from free text and their conversion to 16-bit and 32-bit integers.
 * Both are table-driven, and bad or extreme input is expected to give a defined value instead of
 * an error.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kav {
namespace {

TEST(ParseNumberTest, TakesTheLeadingNumber) {
  struct Case {
    std::string text;
    double value;
  };
  // Blanks, tabs and line ends are skipped even inside a number, so " 1 2\t3\n" reads as 123.
  // Reading stops at the first character that cannot continue the number, and an exponent without
  // digits is ignored: "1e+" gives 1.
  const Case cases[] = {
      {"5", 5},
      {"-2.5", -2.5},
      {"+7", 7},
      {" 1 2\t3\n", 123},
      {".5", 0.5},
      {"5.", 5},
      {"12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"1e3", 1000},
      {"1D3", 1000},
      {"2.5E-1", 0.25},
      {"1e", 1},
      {"1e+", 1},
      {"&H1F", 31},
      {"&hff", 255},
      {"&O17", 15},
      {"&o7", 7},
      {"&17", 15},
      {"&H", 0},
      {"&Hxyz", 0},
      {"1e999", 0},
      {"-0.75x", -0.75},
      {"3.25.5", 3.25},
      {"- 4", -4},
      {"1,5", 1},
      // Past the largest double: not finite, so 0.
      {"&H" + std::string(300, 'F'), 0},
      {"&O" + std::string(400, '7'), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseNumber(c.text), c.value);
  }
}

TEST(ToIntegerTest, RoundsHalfToEvenAndSaturates) {
  struct Case {
    double v;
    int16_t i16;
    int32_t i32;
  };
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. 40000 saturates only the 16-bit
  // result.
  const Case cases[] = {
      {2.5, 2, 2},
      {3.5, 4, 4},
      {-2.5, -2, -2},
      {-3.5, -4, -4},
      {2.4999, 2, 2},
      {40000, 32767, 40000},
      {-40000, -32768, -40000},
      {1e12, 32767, 2147483647},
      {-1e12, -32768, -2147483647 - 1},
      {HUGE_VAL, 32767, 2147483647},
      {-HUGE_VAL, -32768, -2147483647 - 1},
      {NAN, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(toInteger16(c.v), c.i16);
    EXPECT_EQ(toInteger32(c.v), c.i32);
  }
}

}  // namespace
}  // namespace kav
