// Writes the scenery file of the bundled example job: a small area with
// polygons, lines, buildings, a runway and a navaid around one centre.
#include <cstdio>
#include <fstream>

#include "testing/scenery_builder.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.sc1\n", argv[0]);
    return 2;
  }
  using kav::testing::Record;
  kav::testing::SceneryBuilder area;
  area.centre(16384.5, 20000.25);
  area.add(Record(1, 58).range(40).position(16390, 20010));
  const int polygon_colours[] = {4, 7, 12};
  for (int i = 0; i < 3; ++i) {
    area.add(Record(2, 40)
                 .range(static_cast<int16_t>(20 + i))
                 .position(16384 + i, 20000 - i)
                 .colour(polygon_colours[i]));
  }
  area.add(Record(5, 36).range(30).position(16385.25, 20001.5).colour(9));
  area.add(Record(5, 36).range(30).position(16386.75, 20002.5).colour(15));
  area.add(Record(6, 60).range(80).position(16384.5, 20003));
  area.add(Record(9, 60).range(16).position(16383, 19999));
  area.add(Record(9, 60).range(16).position(16382.5, 19998.5));
  std::ofstream out(argv[1], std::ios::binary);
  std::string bytes = area.build();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
