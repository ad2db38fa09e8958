/*
 * Checks that values are stored low byte first and that missing bytes load as zero.
 */
#include "common/little_endian.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(LittleEndianTest, PutsLowByteFirst) {
  Bytes out;
  putU16(out, 0x1234);
  putU32(out, 0xC0000001u);
  EXPECT_EQ(out, Bytes("\x34\x12\x01\x00\x00\xC0", 6));
}

TEST(LittleEndianTest, CheckedLoadsReadZeroPastTheEnd) {
  Bytes b("\xFF\x7F\x80", 3);
  EXPECT_EQ(signedWordAt(b, 0), 32767);
  EXPECT_EQ(wordAt(b, 2), 0x0080);
  EXPECT_EQ(byteAt(b, 3), 0);
  // Only 7F 80 remain, so the upper half is zero.
  EXPECT_EQ(signedLongAt(b, 1), 0x0000807F);
}

}  // namespace
}  // namespace kav
