/*
 * Checks the text forms of numbers and strings used in output: framed numbers, fixed-width fields,
 * hexadecimal, column padding, case changes and trimming.
 */
#include "common/text_format.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(TextFormatTest, PrintedNumberFramesTheDigits) {
  EXPECT_EQ(printedNumber(12), " 12 ");
  EXPECT_EQ(printedNumber(-3), "-3 ");
  EXPECT_EQ(printedNumber(0), " 0 ");
  EXPECT_EQ(printedNumber(-2147483648LL), "-2147483648 ");
}

// A value too wide for its field is printed whole behind "%", and a minus sign uses up a column.
// Width is judged after rounding: 99999.99999 becomes 100000.0000, which is 11 characters and
// overflows the 10 available.
TEST(TextFormatTest, TemplatesRightAlignAndMarkOverflow) {
  EXPECT_EQ(integerField(12, 3), " 12");
  EXPECT_EQ(integerField(900, 3), "900");
  EXPECT_EQ(integerField(1800, 3), "%1800");
  EXPECT_EQ(integerField(-1, 5), "   -1");
  EXPECT_EQ(integerField(-32768, 5), "%-32768");
  EXPECT_EQ(decimalField(16384.5), "16384.5000");
  EXPECT_EQ(decimalField(0.5), "    0.5000");
  EXPECT_EQ(decimalField(-28672), "%-28672.0000");
  EXPECT_EQ(decimalField(-1234.56789), "-1234.5679");
  EXPECT_EQ(decimalField(99999.99999), "%100000.0000");
  EXPECT_EQ(decimalField(109.99999), "  110.0000");
}

// A zero before the decimal point is dropped, as in " .005 ", but zero itself keeps its digit.
TEST(TextFormatTest, SingleNumbersInShortestForm) {
  EXPECT_EQ(printedSingle(18.052f), " 18.052 ");
  EXPECT_EQ(printedSingle(0.005f), " .005 ");
  EXPECT_EQ(printedSingle(18.0f), " 18 ");
  EXPECT_EQ(printedSingle(18.05f), " 18.05 ");
  EXPECT_EQ(printedSingle(0.0f), " 0 ");
  EXPECT_EQ(printedSingle(-0.5f), "-.5 ");
}

TEST(TextFormatTest, HexZonesAndCase) {
  EXPECT_EQ(hexUpper(0x1234), "1234");
  EXPECT_EQ(hexUpper(0), "0");
  EXPECT_EQ(hexUpper(0xABCDEF), "ABCDEF");
  std::string line = " Ref: 0 ";
  // The 8 characters are padded to 14; text already ending on that boundary gains nothing.
  padToZone(line);
  EXPECT_EQ(line, " Ref: 0       ");
  std::string full(14, 'x');
  padToZone(full);
  EXPECT_EQ(full.size(), 14u);
  EXPECT_EQ(lowerAscii("NoRTH\xC4"), "north\xC4");
  EXPECT_EQ(upperAscii("save\xE4"), "SAVE\xE4");
  EXPECT_EQ(trimBlanks("  a b\t "), "a b\t");
  EXPECT_EQ(trimBlanks("   "), "");
}

}  // namespace
}  // namespace kav
