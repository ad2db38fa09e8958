// A scenery file's decoded header, its coordinate codes and the commands
// every rewrite writes, over the layout of format/scenery_layout.h.
#ifndef KAV_FORMAT_SCENERY_FORMAT_H_
#define KAV_FORMAT_SCENERY_FORMAT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/little_endian.h"

#include "format/scenery_layout.h"

namespace kav {

// The header as the file holds it.
struct SceneryHeader {
  Bytes bytes;              // the first S1 bytes (S1 = class-1 offset); fewer at the file's end
  int32_t claimedSize = 0;  // the size word at offset 0, not the file's real length
  std::array<int32_t, kClassCount + 1> sectionOffsets{};  // [1..9]
  Bytes centreEastCode, centreNorthCode;                  // 4 bytes each, as stored
  double centreEast = 0, centreNorth = 0;                 // decoded
};

// Record offsets of the reference point's East and North coordinates.
struct PositionFields {
  int east;
  int north;
};
PositionFields positionFieldsOf(int k);

// Bytes the index reads at each record start of class k: 28 for classes
// 2-5, 58 for the others.
int windowSize(int k);

// Record offset of the colour byte of class k, or -1 for classes without one.
int colourByteOffset(int k);

// The position a 4-byte coordinate code stands for, in [0, 65536).
double decodeCoordinate(std::string_view code);
// The same position in units of 1/65536 (exactly: a position has 16 fraction
// bits), the code at offset `at` of `bytes`.
uint32_t coordinateUnits(std::string_view bytes, size_t at);

// The 4-byte coordinate code of a position, the inverse of decodeCoordinate;
// positions wrap modulo 65536.
Bytes encodeCoordinate(double position);

// The value itself when >= 0, else value + 65536.
int32_t toUnsignedWord(int16_t value);

// True when bytes 23-25 hold the tag command's first three bytes.
bool hasTagCommand(std::string_view record);

// True when `bytes` are one whole record: the lead byte and a length word
// equal to their size, as an index reads the record back.
bool isWholeRecord(std::string_view bytes);

// Writes the record's total length into bytes 1-2 (the store refuses a
// record longer than the word can say). REQUIRES: record.size() >= 3.
void setRecordLength(Bytes& record);

// The skip command 0x0B and the word `length`: the command and the
// length - 3 bytes behind it are passed over.
Bytes skipCommand(uint16_t length);
// Inline: the shape and night passes append thousands of them.
inline void appendSkipCommand(Bytes& out, uint16_t length) {
  const char command[kSkipCommandLength] = {static_cast<char>(kSkipCommand),
                                            static_cast<char>(length & 0xFF),
                                            static_cast<char>(length >> 8)};
  out.append(command, sizeof command);
}

// The tag command 0x0B 0x05 0x00 t1 t2 that marks a rewritten or built object.
Bytes tagCommand(char t1, char t2);
void appendTagCommand(Bytes& out, char t1, char t2);

// The time test 0x23, blockLength (counted from the 0x23 byte), the
// time-of-day variable and `time`: the block behind it applies at that time.
Bytes timeTest(uint16_t blockLength, uint16_t time);
inline void appendTimeTest(Bytes& out, uint16_t blockLength, uint16_t time) {
  const char command[kTimeTestLength] = {static_cast<char>(kTimeTestCommand),
                                         static_cast<char>(blockLength & 0xFF),
                                         static_cast<char>(blockLength >> 8),
                                         static_cast<char>(kTimeOfDayVariable & 0xFF),
                                         static_cast<char>(kTimeOfDayVariable >> 8),
                                         static_cast<char>(time & 0xFF),
                                         static_cast<char>(time >> 8)};
  out.append(command, sizeof command);
}

// The total length of the body command with this code, or 0 for a code
// outside the body commands of the layout.
int bodyCommandLength(uint8_t code);

}  // namespace kav

#endif  // KAV_FORMAT_SCENERY_FORMAT_H_
