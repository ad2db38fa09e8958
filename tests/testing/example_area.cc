#include "testing/example_area.h"

#include <string>

#include "testing/element_bytes.h"

namespace kav::testing {
namespace {

// A shape of class k (polygon, river, road) in colour c: the colour command
// at 23, an outline of a start point and three segments, the end bytes.
Record shape(int k, int c, double east, double north) {
  Record r(k, 55);
  r.byte(23, 0x25).word(24, 0x02E2).colour(c).byte(28, 0x2F);
  r.byte(29, 0x40).byte(34, 0x41).word(35, 300).word(37, 400).byte(39, 0x41).byte(44, 0x41);
  for (int at = 49; at < 55; ++at) r.byte(at, 0x29);
  return r.range(20).position(east, north);
}

// A 58-byte runway of the kind that gets runway lights.
Record runway(double east, double north) {
  Record r(6, 58);
  r.byte(23, 0x50);
  for (int at = 37; at <= 43; ++at) r.byte(at, 15);
  return r.range(80).position(east, north);
}

// A type-1 building (60 bytes) of the given height in metres, colours at 54.
Record building(int height, double east, double north) {
  Record r(9, 60);
  r.range(16).byte(17, 0x24).byte(18, 3).coordinate(19, east).coordinate(27, north);
  r.byte(42, 1).word(51, static_cast<uint16_t>(height)).byte(53, 0);
  for (int at = 54; at < 60; ++at) r.byte(at, 5);
  return r;
}

}  // namespace

SceneryBuilder exampleArea() {
  SceneryBuilder area;
  area.centre(16384.5, 20000.25);
  area.add(Record(1, 58).range(40).position(16390, 20010));
  const int polygonColours[] = {4, 7, 12};
  for (int i = 0; i < 3; ++i) area.add(shape(2, polygonColours[i], 16384 + i, 20000 - i));
  area.add(shape(3, 3, 16388, 20004));
  area.add(shape(4, 10, 16389, 20005));
  const std::string taxiLine = point(64, 0, 0) + point(65, 0, 400) + point(65, 300, 400);
  area.addBytes(5, lineRecord(9, taxiLine, 30));
  area.addBytes(5, lineRecord(15, point(64, 0, 0) + point(65, 500, 0), 30));
  area.add(runway(16384.5, 20003));
  area.add(building(40, 16383, 19999));
  area.add(building(8, 16382.5, 19998.5));
  return area;
}

}  // namespace kav::testing
