#include "examples/example_files.h"

#include <cstdint>

#include "testing/example_area.h"
#include "testing/library_builder.h"
#include "testing/scenery_builder.h"

namespace kav::examples {
namespace {

using testing::LibraryBuilder;
using testing::Record;
using testing::SceneryBuilder;

// Record offsets shared by the three library objects, which go into the
// gate class: the range word at 7, then a reference point at 15 (0x24, scale
// 4) with the east code at 17, the altitude code at 21 and the north code at
// 25, where the gate class keeps its position; their own fields follow from
// 29 on.
constexpr int kRange = 7;
constexpr int kEast = 17;
constexpr int kAltitude = 21;
constexpr int kNorth = 25;
constexpr int kOwn = 29;

Record libraryRecord(int length) {
  return Record(8, length).range(128).byte(kEast - 2, 0x24).byte(kEast - 1, 4);
}

int16_t at(int offset) { return LibraryBuilder::target(offset); }

// A control tower: placed at the full position and altitude and turned to
// the heading; custom 1 is the colour of its beacon (byte), custom 11 its
// height in metres (word).
std::string tower() {
  Record r = libraryRecord(44).word(kOwn, 0).byte(kOwn + 2, 12).word(kOwn + 3, 30);
  for (int i = kOwn + 5; i < 44; ++i) r.byte(i, 0x29);
  return LibraryBuilder(r.bytes())
      .patch('r', at(kRange))
      .patch('E', at(kEast))
      .patch('A', at(kAltitude))
      .patch('N', at(kNorth))
      .patch('h', at(kOwn))
      .patch(1, at(kOwn + 2))
      .patch(11, at(kOwn + 3))
      .build();
}

// A hangar: placed on whole position units (the upper words of the codes),
// turned to the heading and scaled; custom 2 is the colour of its doors
// (byte), custom 12 its length in metres (word).
std::string hangar() {
  Record r = libraryRecord(44).word(kOwn, 0).byte(kOwn + 2, 7).word(kOwn + 3, 40);
  r.word(kOwn + 5, 1);
  for (int i = kOwn + 7; i < 44; ++i) r.byte(i, 0x29);
  return LibraryBuilder(r.bytes())
      .patch('r', at(kRange))
      .patch('e', at(kEast + 2))
      .patch('n', at(kNorth + 2))
      .patch('h', at(kOwn))
      .patch(2, at(kOwn + 2))
      .patch(12, at(kOwn + 3))
      .patch('s', at(kOwn + 5))
      .build();
}

// A light mast: placed at the full position; custom 3 is the colour of its
// light (byte), custom 13 its height in metres (word).
std::string mast() {
  Record r = libraryRecord(40).byte(kOwn, 9).word(kOwn + 1, 15);
  for (int i = kOwn + 3; i < 40; ++i) r.byte(i, 0x29);
  return LibraryBuilder(r.bytes())
      .patch('r', at(kRange))
      .patch('E', at(kEast))
      .patch('N', at(kNorth))
      .patch(3, at(kOwn))
      .patch(13, at(kOwn + 1))
      .build();
}

// An airfield west of the example area: two ILS (109.35 facing east, 110.50
// facing west), an apron and a grass polygon, a runway, gates 3 and 4, an
// old tower building whose reference point "setrange" can enlarge and move
// (scale 4, east of it below 16384 so that its east code ends in a non-zero
// byte) and a low workshop.
std::string field() {
  SceneryBuilder area;
  area.centre(16380, 20100);
  area.add(testing::exampleIls(0x35, 0x09, 16381.25, 20099, 270));
  area.add(testing::exampleIls(0x50, 0x10, 16378.75, 20099, 810));
  area.add(testing::exampleShape(2, 12, 16379, 20101));
  area.add(testing::exampleShape(2, 4, 16382, 20102));
  area.add(testing::exampleRunway(16380, 20099));
  area.add(testing::exampleGate(3, 16379.5, 20100.5));
  area.add(testing::exampleGate(4, 16380.5, 20100.5));
  area.add(testing::exampleBuilding(25, 16378, 20101).byte(18, 4));
  area.add(testing::exampleBuilding(8, 16377.5, 20101.5));
  return area.build();
}

}  // namespace

std::map<std::string, std::string> exampleFiles() {
  return {
      {"AREA.SC1", testing::exampleArea().build()},
      {"FIELD.SC1", field()},
      {"lib/tower.sc0", tower()},
      {"lib/hangar.sc0", hangar()},
      {"lib/mast.sc0", mast()},
  };
}

}  // namespace kav::examples
