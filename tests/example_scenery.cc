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
  area.Centre(16384.5, 20000.25);
  area.Add(Record(1, 58).Range(40).Position(16390, 20010));
  const int polygon_colours[] = {4, 7, 12};
  for (int i = 0; i < 3; ++i) {
    area.Add(Record(2, 40).Range(static_cast<int16_t>(20 + i)).Position(16384 + i, 20000 - i)
                 .Colour(polygon_colours[i]));
  }
  area.Add(Record(5, 36).Range(30).Position(16385.25, 20001.5).Colour(9));
  area.Add(Record(5, 36).Range(30).Position(16386.75, 20002.5).Colour(15));
  area.Add(Record(6, 60).Range(80).Position(16384.5, 20003));
  area.Add(Record(9, 60).Range(16).Position(16383, 19999));
  area.Add(Record(9, 60).Range(16).Position(16382.5, 19998.5));
  std::ofstream out(argv[1], std::ios::binary);
  std::string bytes = area.Build();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
