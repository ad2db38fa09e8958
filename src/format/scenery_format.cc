/*
 * Converts between positions and their 4-byte codes, holds the field offsets that differ by class,
 * and builds or recognises the commands and frames of records. The functions share no changing
 * state. Those that return a command wrap the matching append function, so both forms give the
 * same bytes.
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
// Classes 2-4 hold the colour 3 bytes into the command at 23, so at 26; class 5 has the two-byte
// command, so 24.
constexpr int kColourByte[kClassCount + 1] = {-1, -1, 26, 26, 26, 24, -1, -1, 45, -1};

}  // namespace

PositionFields positionFieldsOf(int k) {
  return k >= 1 && k <= kClassCount ? kPositionFields[k] : PositionFields{0, 0};
}

int windowSize(int k) { return isOutlineClass(k) ? 28 : 58; }

int colourByteOffset(int k) { return k >= 1 && k <= kClassCount ? kColourByte[k] : -1; }

double decodeCoordinate(std::string_view code) { return coordinateUnits(code, 0) / 65536.0; }

// The unsigned sum wraps modulo 2^32: code 0 gives position 16384, and code 0xC0000000 gives 0.
uint32_t coordinateUnits(std::string_view bytes, size_t at) {
  // The code is the position less 16384, modulo 65536, in 1/65536 units.
  return static_cast<uint32_t>(signedLongAt(bytes, at)) + (uint32_t{16384} << 16);
}

Bytes encodeCoordinate(double position) {
  double a = position - 16384.0;
  if (a > 32768.0) a -= 65536.0;
  double scaled = roundHalfEven(a * 65536.0);
  // An infinite or NaN position is encoded as 0 here, because converting such a value to an
  // integer is undefined.
  double v = std::isfinite(scaled) ? std::fmod(scaled, kTwoTo32) : 0.0;
  // fmod keeps the sign of its first operand. Position 0 gives -1073741824, which becomes
  // 3221225472, or 0xC0000000.
  if (v < 0) v += kTwoTo32;
  Bytes code;
  putU32(code, static_cast<uint32_t>(v));
  return code;
}

int32_t toUnsignedWord(int16_t value) { return value < 0 ? value + 65536 : value; }

bool hasTagCommand(std::string_view record) {
  // The size test comes first, so bytes 23-25 exist when they are read; the two tag bytes
  // themselves are not required.
  return record.size() > kTagOffset + 2 && byteAt(record, kTagOffset) == kSkipCommand &&
         wordAt(record, kTagOffset + 1) == kTagCommandLength;
}

bool isWholeRecord(std::string_view bytes) {
  return bytes.size() >= 3 && byteAt(bytes, 0) == kLeadByte &&
         wordAt(bytes, kRecordLengthOffset) == bytes.size();
}

void setRecordLength(Bytes& record) {
  // isWholeRecord compares this word with the size, so it must be written again after any change
  // of length.
  storeU16(record, kRecordLengthOffset, static_cast<uint16_t>(record.size()));
}

// The tag command is appended in one step, made at its full length first, as
// the skip command and the time test are (in the header): records are built
// of many of them.
void appendTagCommand(Bytes& out, char t1, char t2) {
  const char command[kTagCommandLength] = {static_cast<char>(kSkipCommand),
                                           static_cast<char>(kTagCommandLength & 0xFF),
                                           static_cast<char>(kTagCommandLength >> 8), t1, t2};
  out.append(command, sizeof command);
}

Bytes skipCommand(uint16_t length) {
  Bytes out;
  appendSkipCommand(out, length);
  return out;
}

Bytes tagCommand(char t1, char t2) {
  Bytes out;
  appendTagCommand(out, t1, t2);
  return out;
}

Bytes timeTest(uint16_t blockLength, uint16_t time) {
  Bytes out;
  // Appends just the 7-byte test. The caller adds the block, and blockLength counts both: 45 means
  // 38 bytes follow.
  appendTimeTest(out, blockLength, time);
  return out;
}

int bodyCommandLength(uint8_t code) {
  // The high bit is dropped, so 0xA5 has the length of 0x25, which is 5. Skip commands and time
  // tests give 0 and must be handled before this call, as stepCommand does.
  switch (code % kCommandHighBit) {
    case kStartPointCommand:
    case kSegmentPointCommand:
      return kPointCommandLength;
    case kOutlineEndCommand:
    case kOtherOneByteCommand:
      return 1;
    case kColourCommand:
      return kColourCommandLength;
    case kShortColourCommand:
      return kShortColourCommandLength;
    default:
      return 0;
  }
}

}  // namespace kav
