// The scenery of the bundled example job: a small area around one centre
// with polygons, a river, a road and lines that carry real outlines, a lit
// runway, two buildings (one tall) and a navaid. Also the base of the
// hostile-input tests, which want real bodies to damage.
#ifndef KAV_TESTS_TESTING_EXAMPLE_AREA_H_
#define KAV_TESTS_TESTING_EXAMPLE_AREA_H_

#include <cstdint>

#include "testing/scenery_builder.h"

namespace kav::testing {

// A shape of class k (polygon, river, road) in colour c: the colour command
// at 23, an outline of a start point and three segments, the end bytes.
Record exampleShape(int k, int c, double east, double north);
// A 58-byte runway of the kind that gets runway lights.
Record exampleRunway(double east, double north);
// A type-1 building (60 bytes) of the given height in metres, colours at 54;
// its reference point (0x24, scale 3, east, zero altitude, north) at 17.
Record exampleBuilding(int height, double east, double north);
// A gate of the kind the gate lookup finds: range low byte 50, its number
// in the low four bits of byte 45, heading 90 degrees.
Record exampleGate(uint8_t number, double east, double north);
// A 24-byte ILS: mark 0x4F at 9, the packed frequency digits after and
// before the point (without the leading 1) at 10 and 11, its heading word
// (three per tenth of a degree) at 20.
Record exampleIls(uint8_t fraction, uint8_t whole, double east, double north, uint16_t heading);

SceneryBuilder exampleArea();

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_EXAMPLE_AREA_H_
