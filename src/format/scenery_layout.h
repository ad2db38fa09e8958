// Every command code, command length and record offset of a scenery file
// that the code reads or writes, named once. Offsets count from the record's
// lead byte unless a comment says otherwise.
//
//   file    := header section{9}             (sections located by the offsets)
//   header  := size:u16 pad[6] offset:u16{9} centreEast:coord centreNorth:coord
//              rest...                        (up to the class-1 section)
//   section := record* 'y'
//   record  := '>' length:s16 north:u16 east:u16 range:s16 contents[length - 9]
//   coord   := s32 fixed point, 16 fraction bits, value - 16384
#ifndef KAV_FORMAT_SCENERY_LAYOUT_H_
#define KAV_FORMAT_SCENERY_LAYOUT_H_

#include <cstddef>
#include <cstdint>

namespace kav {

// --- The file and its header ---------------------------------------------

constexpr int kClassCount = 9;  // classes are numbered 1 to 9
constexpr int kFileSizeOffset = 0;
// File offset of the section-offset word of class k (1-9): 6 + 2k.
constexpr int sectionOffsetField(int k) { return 6 + 2 * k; }
constexpr int kCentreEastOffset = 26;
constexpr int kCentreNorthOffset = 30;
// The smallest class-1 section offset whose header holds all nine offsets.
constexpr int kMinimumHeaderLength = 26;
constexpr int kMinimumInputLength = 50;
constexpr size_t kCoordinateCodeLength = 4;
constexpr unsigned char kLeadByte = '>';
constexpr unsigned char kEndMarker = 'y';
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
// Polygons, rivers, roads and lines: the classes drawn as outlines.
constexpr bool isOutlineClass(int k) { return k >= kPolygonClass && k <= kLineClass; }

// --- Every record ----------------------------------------------------------

constexpr int kRecordLengthOffset = 1;  // the record's total length, a word
// The upper words of the North and East coordinate codes of a navaid or
// radio entry.
constexpr int kNavaidNorthWordOffset = 3;
constexpr int kNavaidEastWordOffset = 5;
constexpr int kRangeOffset = 7;  // signed word in every record
// Lead byte, length, two coordinate words and range: the fields every
// record begins with. Its commands start behind them.
constexpr int kFixedFieldsLength = 9;
// Where an object's first command, its reference point, lies: behind the
// fixed fields, or 8 bytes further on in a building.
constexpr size_t kReferencePointOffset = kFixedFieldsLength;
constexpr size_t kBuildingReferenceShift = 8;
constexpr int kBuildingPointOffset =
    static_cast<int>(kReferencePointOffset + kBuildingReferenceShift);

// The head that a polygon, river, road or line keeps when it is rewritten:
// its bytes 0-22. The object's own colour command follows it; in a record
// rewritten or built here, of any class, the tag command lies there.
constexpr int kHeadLength = 23;
constexpr int kTagOffset = kHeadLength;
constexpr int kTagTextOffset = kTagOffset + 3;  // the two tag bytes
// The scale step of a polygon, river or road: 4 to the step magnifies it.
constexpr int kScaleStepOffset = 10;
// The first body command of a polygon, river or road (behind its five-byte
// colour command) and of a line (behind its two-byte colour command).
constexpr int kShapeBodyOffset = 28;
constexpr int kLineBodyOffset = 25;

// --- Commands --------------------------------------------------------------

// The reference point command and its fields, from the command's lead:
//   point := '$' scale:u8 east:coord altitude:s32 north:coord
constexpr unsigned char kReferencePointLead = '$';
constexpr size_t kReferenceScaleOffset = 1;
constexpr size_t kReferenceEastOffset = 2;
constexpr size_t kReferenceAltitudeOffset = 6;
constexpr size_t kReferenceNorthOffset = 10;
constexpr size_t kReferencePointLength = 14;
// The scale byte of a point drawn at its own size.
constexpr unsigned char kUnscaledReference = 4;

// The skip command: the code, a word giving its total length, and
// length - 3 bytes that are passed over. The tag command is the skip
// command of length 5 with two tag bytes.
constexpr uint8_t kSkipCommand = 0x0B;
constexpr uint16_t kSkipCommandLength = 3;  // a skip command with nothing to pass
constexpr uint16_t kTagCommandLength = 5;

// The time test: the code, the length of the block it opens (counted from
// the code), the time-of-day variable and the time at which the block
// applies.
constexpr uint8_t kTimeTestCommand = 0x23;
constexpr uint16_t kTimeTestLength = 7;
constexpr uint16_t kTimeOfDayVariable = 652;
constexpr uint16_t kTimeOfDayDay = 1;
constexpr uint16_t kTimeOfDayDusk = 2;
constexpr uint16_t kTimeOfDayNight = 4;

// Body commands of polygons, rivers, roads and lines, by code modulo 128:
// the colour command (code, the colour variable, the colour as a word), the
// two-byte colour command (code, colour), the point commands (code, two
// signed words) and two one-byte commands, the first of which ends a road's
// outline.
constexpr uint8_t kCommandHighBit = 0x80;  // does not change a command's length
constexpr uint8_t kColourCommand = 0x25;
constexpr uint16_t kColourVariable = 0x02E2;
constexpr int kColourCommandLength = 5;
constexpr uint8_t kShortColourCommand = 0x12;
constexpr int kShortColourCommandLength = 2;
constexpr uint8_t kStartPointCommand = 0x40;
constexpr uint8_t kSegmentPointCommand = 0x41;
constexpr int kPointCommandLength = 5;
constexpr uint8_t kOutlineEndCommand = 0x29;
constexpr uint8_t kOtherOneByteCommand = 0x2F;
// The jump command: the code and the distance, from the code, to the
// command it jumps to.
constexpr uint8_t kJumpCommand = 0x0E;
constexpr int kJumpCommandLength = 3;

// The dotted-line command written into a road's light part: code, start
// and end point as three signed words each (first coordinate, 0, second
// coordinate), dot count.
constexpr uint8_t kDottedLineCommand = 0x2A;

// --- Records of one kind ---------------------------------------------------

// An ILS navaid (class 1) the "ils" lookup takes over.
constexpr int kIlsLength = 24;
constexpr int kIlsMarkOffset = 9;
constexpr uint8_t kIlsMark = 0x4F;
constexpr int kIlsFrequencyOffset = 10;
constexpr int kIlsHeadingOffset = 20;
// The frequency bytes of a tagged navaid, as the listing shows them.
constexpr int kNavaidFrequencyFractionOffset = 31;
constexpr int kNavaidFrequencyWholeOffset = 32;

// A gate (class 8) the "gate" lookup takes over.
constexpr int kGateLength = 57;
constexpr uint8_t kGateRangeLowByte = 50;
constexpr int kGateHeadingOffset = 34;
constexpr int kGateNumberOffset = 45;

// A runway (class 6) that the runway lights take: 58 bytes, byte 23 80 in
// its low seven bits, seven light colours from byte 37.
constexpr int32_t kRunwayLength = 58;
constexpr int kRunwayKindOffset = 23;
constexpr int kLitRunwayKind = 80;
constexpr int kRunwayFirstLightColour = 37;
constexpr int kRunwayLightColourCount = 7;

// A building (class 9): its type number (low seven bits) and the byte that
// selects its large colour group.
constexpr int kBuildingTypeOffset = 42;
constexpr int kBuildingGroupSelectorOffset = 15;
constexpr int kBuildingPointLength = static_cast<int>(kReferencePointLength);

// The head that hazard lights and night elements share: the fixed fields,
// a time test, and a 12-byte skip command holding a four-letter text and
// the tag command.
constexpr int kTaggedHeadLength = 28;
constexpr uint16_t kTaggedHeadTextSkipLength = 12;
// A hazard light: its length, its night block, and the building's
// reference-point record it carries at offset 34 raised to the light's
// height (the altitude's middle word at 7 inside that record).
constexpr uint16_t kHazardLightLength = 54;
constexpr uint16_t kHazardNightBlockLength = 45;
constexpr int kHazardLightPointOffset = 34;
constexpr int kReferenceHeightOffset = 7;

}  // namespace kav

#endif  // KAV_FORMAT_SCENERY_LAYOUT_H_
