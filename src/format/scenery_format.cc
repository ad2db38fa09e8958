/*
 * Holds the per-class field offsets of scenery records and converts between stored bytes and
 * values. Coordinates go both ways through a fixed-point code, and the small builders here
 * compose: a tag is a skip command with two characters behind it.
 */
#include "format/scenery_format.h"

#include <cmath>

#include "common/number_text.h"

namespace kav {
namespace {

constexpr double kTwoTo32 = 4294967296.0;

// Indexed by class 1-9.
constexpr PositionFields kPositionFields[kClassCount + 1] = {
    {0, 0},   {12, 16}, {11, 19}, {11, 19}, {11, 19},
    {11, 19}, {24, 32}, {17, 25}, {17, 25}, {19, 27},
};
constexpr int kColourByte[kClassCount + 1] = {-1, -1, 26, 26, 26, 24, -1, -1, 45, -1};

}  // namespace

PositionFields positionFieldsOf(int k) {
  return k >= 1 && k <= kClassCount ? kPositionFields[k] : PositionFields{0, 0};
}

int windowSize(int k) { return k >= 2 && k <= 5 ? 28 : 58; }

int colourByteOffset(int k) { return k >= 1 && k <= kClassCount ? kColourByte[k] : -1; }

double decodeCoordinate(std::string_view code) {
  double value = signedLongAt(code, 0) / 65536.0 + 16384;
  // Codes run from -32768 to just under 32768, so the sum can fall to -16384; adding 65536 brings
  // it back into range.
  if (value < 0) value += 65536;
  return value;
}

// Position 16385 gives a = 1, scaled 65536 and the bytes 00 00 01 00. Negative results are raised
// by 2^32 to form the two's complement word, because converting a negative double to an unsigned
// type is undefined. A value that is not finite is stored as 0, which decodes to 16384.
Bytes encodeCoordinate(double position) {
  double a = position - 16384.0;
  if (a > 32768.0) a -= 65536.0;
  double scaled = roundHalfEven(a * 65536.0);
  double v = std::isfinite(scaled) ? std::fmod(scaled, kTwoTo32) : 0.0;
  if (v < 0) v += kTwoTo32;
  Bytes code;
  putU32(code, static_cast<uint32_t>(v));
  return code;
}

int32_t toUnsignedWord(int16_t value) { return value < 0 ? value + 65536 : value; }

bool hasTagCommand(std::string_view record) {
  return record.size() > kTagOffset + 2 && byteAt(record, kTagOffset) == 0x0B &&
         byteAt(record, kTagOffset + 1) == 0x05 && byteAt(record, kTagOffset + 2) == 0x00;
}

bool isWholeRecord(std::string_view bytes) {
  return bytes.size() >= 3 && byteAt(bytes, 0) == kLeadByte && wordAt(bytes, 1) == bytes.size();
}

void setRecordLength(Bytes& record) { storeU16(record, 1, static_cast<uint16_t>(record.size())); }

Bytes skipCommand(uint16_t length) {
  Bytes out(1, '\x0B');
  putU16(out, length);
  return out;
}

// The length 5 counts the two characters, so a walk over the body passes them unread.
Bytes tagCommand(char t1, char t2) { return skipCommand(5) + t1 + t2; }

Bytes timeTest(uint16_t blockLength, uint16_t time) {
  Bytes out(1, '\x23');
  putU16(out, blockLength);
  putU16(out, kTimeOfDayVariable);
  putU16(out, time);
  return out;
}

int bodyCommandLength(uint8_t code) {
  switch (code % 128) {
    case 64:
    case 65:
      return 5;
    case 41:
    case 47:
      return 1;
    case 37:
      return 5;
    case 18:
      return 2;
    default:
      return 0;
  }
}

}  // namespace kav
