// What an object body draws by day: its point commands and its colour,
// found by stepping over the body commands the format knows, passing over
// skip commands and over the blocks of time tests that do not hold by day.
#ifndef KAV_FORMAT_DAY_PATH_H_
#define KAV_FORMAT_DAY_PATH_H_

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kav {

// One point command: a start point, or the end of a segment from the point
// before it. Coordinates as the command holds them (first, second).
struct BodyPoint {
  bool segment = false;
  int16_t first = 0;
  int16_t second = 0;
};

struct DayPath {
  std::vector<BodyPoint> points;
  int colour = -1;  // the first colour command's colour modulo 16, or -1
};

// Walks `record` from offset `from` to its end, or to the first command it
// cannot step over (an unknown code, a command that passes the end, a skip or
// block length below its own header).
DayPath walkDayPath(std::string_view record, size_t from);

}  // namespace kav

#endif  // KAV_FORMAT_DAY_PATH_H_
