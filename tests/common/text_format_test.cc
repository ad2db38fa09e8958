/*
 * Number and text formatting is held to literal strings at its edges and to std::to_chars over
 * wide sweeps. decimalFieldByLibrary is the reference for both the double and the fixed-point
 * sweeps, and the rounding table runs through it as well, so the reference is checked against the
 * same strings. FieldWriter rows are compared with the append functions, and their target string
 * is read only after flush(). The generators have constant seeds, so a failing value comes up
 * again on the next run.
 */
#include "common/text_format.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace kav {
namespace {

TEST(TextFormatTest, PrintedNumberFramesTheDigits) {
  EXPECT_EQ(printedNumber(12), " 12 ");
  EXPECT_EQ(printedNumber(-3), "-3 ");
  EXPECT_EQ(printedNumber(0), " 0 ");
  EXPECT_EQ(printedNumber(-2147483648LL), "-2147483648 ");
  // One digit takes a shorter way; its edges.
  EXPECT_EQ(printedNumber(9), " 9 ");
  EXPECT_EQ(printedNumber(10), " 10 ");
  EXPECT_EQ(printedNumber(-1), "-1 ");
}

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
  // Overflow is judged after rounding: cut to four decimals this would fit as 99999.9999, but it
  // rounds to 100000.0000, eleven characters.
  EXPECT_EQ(decimalField(99999.99999), "%100000.0000");
  EXPECT_EQ(decimalField(109.99999), "  110.0000");
}

// The four-decimal field as the library's fixed formatting gives it, which
// the field's own integer arithmetic must match digit for digit.
std::string decimalFieldByLibrary(double v) {
  // The largest double has 309 digits before the point, so with sign, point and four decimals 400
  // bytes always suffice. to_chars writes no terminator; the returned pointer gives the length.
  char buf[400];
  std::string s(buf, std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4).ptr);
  // The sign goes before the width is measured, so -0.00004 is padded as the six characters of
  // 0.0000.
  if (s == "-0.0000") s = "0.0000";
  return s.size() > 10 ? "%" + s : std::string(10 - s.size(), ' ') + s;
}

// A tie goes to the even fourth decimal: 0.03125 lies midway between 0.0312 and 0.0313 and gives
// 0.0312, while 0.09375 gives 0.0938. From 2^52 on doubles are whole numbers, so the literal
// 4503599627370496.5 is already rounded before the call.
TEST(TextFormatTest, DecimalFieldRoundsTheExactValueHalfToEven) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    const char* field;
  } cases[] = {
      // Ties: the exact binary value ends in 5 at the fifth decimal.
      {0.03125, "    0.0312"},
      {0.09375, "    0.0938"},
      {-0.03125, "   -0.0312"},
      {-0.09375, "   -0.0938"},
      {16384.03125, "16384.0312"},
      {20000.15625, "20000.1562"},
      // Near ties that are not: the binary value lies above or below.
      {1.00005, "    1.0001"},
      {0.00005, "    0.0001"},
      {-0.00005, "   -0.0001"},
      {0.00015, "    0.0001"},
      {0.00025, "    0.0003"},
      {1234.56785, " 1234.5678"},
      // No sign on what rounds to zero.
      {-0.0, "    0.0000"},
      {-0.00004, "    0.0000"},
      {-1.0 / 65536, "    0.0000"},
      {4.9406564584124654e-324, "    0.0000"},
      // Carries into the whole part, and overflowing the field.
      {32767.999984741211, "32768.0000"},
      {9999.99995, " 9999.9999"},
      {-99999.99995, "%-99999.9999"},
      {-32768, "%-32768.0000"},
      {4503599627370496.5, "%4503599627370496.0000"},
      {1e19, "%10000000000000000000.0000"},
      // Whole values with many zero bits, either side of 2^63.
      {4611686018427387904.0, "%4611686018427387904.0000"},
      {9223372036854775808.0, "%9223372036854775808.0000"},
      {65536.0, "65536.0000"},
      {1073741824.0, "%1073741824.0000"},
      // Typed values that are no binary fraction.
      {0.1, "    0.1000"},
      {-0.3, "   -0.3000"},
      {122.8, "  122.8000"},
      {kInfinity, "       inf"},
      {-kInfinity, "      -inf"},
      {std::nan(""), "       nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decimalField(c.value), c.field) << c.value;
    EXPECT_EQ(decimalFieldByLibrary(c.value), c.field) << c.value;
  }
}

TEST(TextFormatTest, DecimalFieldMatchesTheLibraryEverywhere) {
  // Every position a coordinate code gives near the centre, in 1/65536
  // steps, and values of every magnitude with every fraction length.
  for (int64_t code = -300000; code <= 300000; code += 7) {
    // The step of 7 shares no factor with 65536 and the loop tries more than 65536 codes, so every
    // possible 1/65536 fraction occurs.
    for (double base : {0.0, 16384.0, -16384.0}) {
      const double v = base + static_cast<double>(code) / 65536.0;
      ASSERT_EQ(decimalField(v), decimalFieldByLibrary(v)) << v;
    }
  }
  std::mt19937_64 random(32);
  std::uniform_real_distribution<double> exponent(-20, 70);
  for (int j = 0; j < 100000; ++j) {
    // The shift leaves 53 random bits, which a double holds exactly; ldexp then only moves the
    // binary point.
    const double v =
        std::ldexp(static_cast<double>(random() >> 11), static_cast<int>(exponent(random)) - 53);
    // A tie needs an odd number of 32nds, which random 53-bit values hardly ever give; the third
    // value, rounded to 1/256, makes ties common.
    for (double w : {v, -v, std::ldexp(std::round(std::ldexp(v, 8)), -8)}) {
      ASSERT_EQ(decimalField(w), decimalFieldByLibrary(w)) << w;
    }
  }
}

TEST(TextFormatTest, FixedPointFieldShowsTheValueAsTheDoubleWould) {
  std::mt19937_64 random(65536);
  for (int j = 0; j < 200000; ++j) {
    // The first thousand rounds take the small units 0 to 999 in order, which random 32-bit values
    // would rarely reach.
    const auto units = static_cast<uint32_t>(j < 1000 ? j : random());
    for (int bits : {0, 1, 4, 5, 16, 32, 40, 60}) {
      std::string line;
      FieldWriter fields(line);
      fields.fixedPointField(units, bits);
      fields.flush();
      // Every uint32_t fits a double exactly and scaling by a power of two loses nothing, so the
      // reference sees the true value.
      ASSERT_EQ(line, decimalFieldByLibrary(std::ldexp(units, -bits))) << units << " " << bits;
    }
  }
}

TEST(TextFormatTest, FieldWriterRowsMatchTheAppends) {
  // Longer than the writer's room, so that it hands the line over in parts.
  std::string appended = "row:";
  std::string written = "row:";
  FieldWriter fields(written);
  for (int j = 0; j < 40; ++j) {
    // Powers of two with alternating sign, -1, 2, -4 up to 2^39, meet widths 0 to 6, so that both
    // padded and overflowing fields occur.
    const int64_t v = (j % 2 == 0 ? -1 : 1) * (int64_t{1} << j);
    appendIntegerField(appended, v, j % 7);
    fields.integerField(v, j % 7);
    appendPrintedNumber(appended, v);
    fields.printedNumber(v);
    appendDecimalField(appended, static_cast<double>(v) / 3);
    fields.decimalField(static_cast<double>(v) / 3);
    // The cast keeps the low 32 bits: -4 becomes FFFFFFFC, and from j = 32 on the value is 0.
    appendHexUpper(appended, static_cast<uint32_t>(v));
    fields.hexUpper(static_cast<uint32_t>(v));
    appended += ' ';
    fields.character(' ');
    appended += std::string(static_cast<size_t>(j) * 5, 'x');
    fields.text(std::string(static_cast<size_t>(j) * 5, 'x'));
  }
  fields.flush();
  EXPECT_EQ(written, appended);
  // The digits of the smallest int64_t have no positive int64_t counterpart, so plain negation
  // would overflow.
  EXPECT_EQ(integerField(std::numeric_limits<int64_t>::min(), 3), "%-9223372036854775808");
  EXPECT_EQ(printedNumber(std::numeric_limits<int64_t>::max()), " 9223372036854775807 ");
  // A width of 40 gives the bare digit, with neither padding nor the overflow mark.
  EXPECT_EQ(integerField(7, 40), "7");
}

TEST(TextFormatTest, AppendingFormsExtendTheLine) {
  std::string line = "N:";
  appendDecimalField(line, 16384.5);
  appendPrintedNumber(line, -7);
  appendIntegerField(line, 42, 5);
  appendHexUpper(line, 0xBEEF);
  // Of the four blanks before 42, one ends the printed -7 and three pad 42 to width 5.
  EXPECT_EQ(line, "N:16384.5000-7    42BEEF");
}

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
  // Eight characters are filled up to 14; a line already 14 long ends on the zone's edge and gains
  // nothing.
  padToZone(line);
  EXPECT_EQ(line, " Ref: 0       ");
  std::string full(14, 'x');
  padToZone(full);
  EXPECT_EQ(full.size(), 14u);
  // Only ASCII letters change case, so a byte such as C4 passes through whatever the code page.
  EXPECT_EQ(lowerAscii("NoRTH\xC4"), "north\xC4");
  EXPECT_EQ(upperAscii("save\xE4"), "SAVE\xE4");
  // Only spaces are trimmed: the tab stays and shields what stands before it.
  EXPECT_EQ(trimBlanks("  a b\t "), "a b\t");
  EXPECT_EQ(trimBlanks("   "), "");
}

}  // namespace
}  // namespace kav
