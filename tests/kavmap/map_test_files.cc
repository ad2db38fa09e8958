#include "kavmap/map_test_files.h"

#include <sstream>

#include "common/directory_visit.h"

#include "kavmap/kavmap_command.h"
#include "testing/element_bytes.h"
#include "testing/example_area.h"
#include "testing/scenery_builder.h"

namespace kav::testing {
namespace {

// A polygon in colour 6 whose body draws a square of 512 point units (two
// position units) from its reference point.
Record squarePolygon(double east, double north) {
  Record r(2, 55);
  r.byte(23, 0x25).word(24, 0x02E2).colour(6).byte(28, 0x2F);
  const int corners[5][2] = {{0, 0}, {512, 0}, {512, 512}, {0, 512}, {0, 0}};
  for (int i = 0; i < 5; ++i) {
    r.byte(29 + 5 * i, i == 0 ? 0x40 : 0x41);
    r.word(30 + 5 * i, static_cast<uint16_t>(corners[i][0]));
    r.word(32 + 5 * i, static_cast<uint16_t>(corners[i][1]));
  }
  for (int at = 54; at < 55; ++at) r.byte(at, 0x29);
  return r.range(20).position(east, north);
}

}  // namespace

std::string everyClassScenery() {
  SceneryBuilder s;
  s.centre(16390, 20005);
  s.add(Record(1, 58).range(40).position(16386, 20008));
  // A radio entry; its tag text needs escaping in the SVG.
  s.add(Record(1, 58).tag('<', '&').navaidWords(0x0E25, 0x0006).frequency(0x22, 0x80));
  s.add(squarePolygon(16384, 20000));
  s.add(exampleShape(3, 3, 16388, 20004));
  s.add(exampleShape(4, 10, 16389, 20002));
  // A line in colour 12: a start point and two segments.
  const std::string body = point(64, 0, 0) + point(65, 0, 300) + point(65, -200, 300);
  s.addBytes(5, placedLine(lineRecord(12, body, 30), 16392, 20001));
  s.add(exampleRunway(16391, 20006));
  s.add(Record(7, 40).range(10).position(16394, 20009));
  s.add(Record(7, 40).tag(0xE9, 0x01));  // a tag of bytes XML cannot hold as they are
  s.add(exampleGate(3, 16393, 20003));
  s.add(Record(8, 60).tag('D', 'O').coordinate(11, 16387).coordinate(19, 20010));
  s.add(exampleBuilding(40, 16385, 20006));
  s.add(Record(9, 54).tag('H', 'L').coordinate(36, 16385).coordinate(44, 20006));
  return s.build();
}

MapRun runKavmapIn(const TempDir& dir, const std::vector<std::string>& words) {
  MapRun run;
  std::ostringstream out, err;
  {
    DirectoryVisit visit;  // back where the test was when it goes
    if (visit.enter(dir.path()).empty()) run.status = runKavmap(words, out, err);
  }
  run.out = out.str();
  run.err = err.str();
  return run;
}

}  // namespace kav::testing
