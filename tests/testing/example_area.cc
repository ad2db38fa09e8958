/*
 * Makes records by setting bytes and words at fixed offsets, and exampleArea() assembles them into
 * a scenery around one centre. Each helper takes the few values that tests vary and fixes the
 * rest, so a change to an offset or a length here reaches the tests that use the record.
 */
#include "testing/example_area.h"

#include <string>

#include "testing/element_bytes.h"

namespace kav::testing {

Record exampleShape(int k, int c, double east, double north) {
  Record r(k, 55);
  r.byte(23, 0x25).word(24, 0x02E2).colour(c).byte(28, 0x2F);
  // Each outline command takes five bytes, a code and two words, so the codes stand at 29, 34, 39
  // and 44 and the end bytes begin at 49.
  r.byte(29, 0x40).byte(34, 0x41).word(35, 300).word(37, 400).byte(39, 0x41).byte(44, 0x41);
  for (int at = 49; at < 55; ++at) r.byte(at, 0x29);
  return r.range(20).position(east, north);
}

Record exampleRunway(double east, double north) {
  Record r(6, 58);
  r.byte(23, 0x50);
  for (int at = 37; at <= 43; ++at) r.byte(at, 15);
  return r.range(80).position(east, north);
}

Record exampleBuilding(int height, double east, double north) {
  Record r(9, 60);
  r.range(16).byte(17, 0x24).byte(18, 3).coordinate(19, east).coordinate(27, north);
  // The height fills bytes 51 and 52, low byte first: 40 is stored as 28 00.
  r.byte(42, 1).word(51, static_cast<uint16_t>(height)).byte(53, 0);
  for (int at = 54; at < 60; ++at) r.byte(at, 5);
  return r;
}

Record exampleGate(uint8_t number, double east, double north) {
  // The heading word 0x4000 is a quarter of the 65536 steps in a full turn, hence 90 degrees.
  return Record(8, 57)
      .byte(7, 50)
      .byte(45, number)
      .coordinate(17, east)
      .coordinate(25, north)
      .word(34, 0x4000);
}

Record exampleIls(uint8_t fraction, uint8_t whole, double east, double north, uint16_t heading) {
  return Record(1, 24)
      .byte(9, 0x4F)
      .byte(10, fraction)
      .byte(11, whole)
      .coordinate(12, east)
      .coordinate(16, north)
      .word(20, heading);
}

SceneryBuilder exampleArea() {
  SceneryBuilder area;
  area.centre(16384.5, 20000.25);
  area.add(Record(1, 58).range(40).position(16390, 20010));
  const int polygonColours[] = {4, 7, 12};
  // The polygons step diagonally away from (16384, 20000): the third, in colour 12, lies at
  // (16386, 19998).
  for (int i = 0; i < 3; ++i) area.add(exampleShape(2, polygonColours[i], 16384 + i, 20000 - i));
  area.add(exampleShape(3, 3, 16388, 20004));
  area.add(exampleShape(4, 10, 16389, 20005));
  const std::string taxiLine = point(64, 0, 0) + point(65, 0, 400) + point(65, 300, 400);
  // lineRecord() returns finished bytes and not a Record, so the lines go in through addBytes().
  area.addBytes(5, placedLine(lineRecord(9, taxiLine, 30), 16385.5, 20001.5));
  area.addBytes(5,
                placedLine(lineRecord(15, point(64, 0, 0) + point(65, 500, 0), 30), 16382, 20006));
  area.add(exampleRunway(16384.5, 20003));
  area.add(exampleBuilding(40, 16383, 19999));
  area.add(exampleBuilding(8, 16382.5, 19998.5));
  return area;
}

}  // namespace kav::testing
