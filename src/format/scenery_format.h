// The layout of a scenery file, in one place.
//
//   file    := header section{9}             (sections located by the offsets)
//   header  := size:u16 pad[6] offset:u16{9} centreEast:coord centreNorth:coord
//              rest...                        (up to the class-1 section)
//   section := record* 'y'
//   record  := '>' length:s16 contents[length - 3]
//   coord   := s32 fixed point, 16 fraction bits, value - 16384
#ifndef KAV_FORMAT_SCENERY_FORMAT_H_
#define KAV_FORMAT_SCENERY_FORMAT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

constexpr int kClassCount = 9;  // classes are numbered 1 to 9
constexpr int kFileSizeOffset = 0;
constexpr int kCentreEastOffset = 26;
constexpr int kCentreNorthOffset = 30;
constexpr int kMinimumInputLength = 50;
constexpr size_t kCoordinateCodeLength = 4;
constexpr unsigned char kLeadByte = '>';
constexpr unsigned char kEndMarker = 'y';
constexpr int kRangeOffset = 7;  // signed word in every record
constexpr int kTagOffset = 23;   // 0x0B 0x05 0x00 t1 t2 in tagged records
// The smallest class-1 section offset whose header holds all nine offsets.
constexpr int kMinimumHeaderLength = 26;
// No file offset of a scenery file reaches this: size and offsets are words.
constexpr int32_t kMaximumFileSize = 65535;
// The most objects a class can hold: object numbers are 16-bit.
constexpr int16_t kMaximumObjectsPerClass = 32767;
// The classes by number.
constexpr int kNavaidClass = 1;
constexpr int kPolygonClass = 2;
constexpr int kRiverClass = 3;
constexpr int kRoadClass = 4;
constexpr int kLineClass = 5;
constexpr int kRunwayClass = 6;
constexpr int kGateClass = 8;
constexpr int kBuildingClass = 9;

// The reference point command and its fields:
//   point := '$' scale:u8 east:coord altitude:s32 north:coord
constexpr unsigned char kReferencePointLead = '$';
constexpr size_t kReferenceScaleOffset = 1;
constexpr size_t kReferenceEastOffset = 2;
constexpr size_t kReferenceAltitudeOffset = 6;
constexpr size_t kReferenceNorthOffset = 10;
constexpr size_t kReferencePointLength = 14;
// The scale byte of a point drawn at its own size.
constexpr unsigned char kUnscaledReference = 4;
// Where an object's first command, its reference point, lies: at offset 9,
// or 8 bytes further on in a building.
constexpr size_t kReferencePointOffset = 9;
constexpr size_t kBuildingReferenceShift = 8;

// The header as the file holds it.
struct SceneryHeader {
  Bytes bytes;              // the first S1 bytes (S1 = class-1 offset); fewer at the file's end
  int32_t claimedSize = 0;  // the size word at offset 0, not the file's real length
  std::array<int32_t, kClassCount + 1> sectionOffsets{};  // [1..9]
  Bytes centreEastCode, centreNorthCode;                  // 4 bytes each, as stored
  double centreEast = 0, centreNorth = 0;                 // decoded
};

// File offset of the section-offset word of class k (1-9): 6 + 2k.
constexpr int sectionOffsetField(int k) { return 6 + 2 * k; }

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

// The tag command 0x0B 0x05 0x00 t1 t2 that marks a rewritten or built object.
Bytes tagCommand(char t1, char t2);

// The variable 0x23 tests and its values by day, at dusk and at night.
constexpr uint16_t kTimeOfDayVariable = 652;
constexpr uint16_t kTimeOfDayDay = 1;
constexpr uint16_t kTimeOfDayDusk = 2;
constexpr uint16_t kTimeOfDayNight = 4;

// The time test 0x23, blockLength (counted from the 0x23 byte), the
// time-of-day variable and `time`: the block behind it applies at that time.
Bytes timeTest(uint16_t blockLength, uint16_t time);

// Body commands of polygons and rivers, by code modulo 128: 64 and 65 point
// commands (code, two signed words), 41 and 47 one-byte commands, 37 the
// colour command (code, the colour variable, the colour as a word), 18 the
// two-byte colour command (code, colour).
constexpr uint8_t kStartPointCommand = 64;
constexpr uint8_t kSegmentPointCommand = 65;
constexpr uint8_t kColourCommand = 37;
constexpr uint8_t kShortColourCommand = 18;
constexpr uint8_t kSkipCommand = 0x0B;
constexpr uint8_t kTimeTestCommand = 0x23;

// The total length of the body command with this code, or 0 for a code
// outside the commands above.
int bodyCommandLength(uint8_t code);

}  // namespace kav

#endif  // KAV_FORMAT_SCENERY_FORMAT_H_
