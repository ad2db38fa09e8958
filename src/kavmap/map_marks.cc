#include "kavmap/map_marks.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace kav {
namespace {

bool samePlace(const MapObject& a, const MapObject& b) {
  return a.objectClass == b.objectClass && a.at == b.at;
}

// Pairs each unmarked object of `after` with the first free object of
// `before` that `partners` accepts, and gives it `mark`.
void pairObjects(const MapScenery& before, MapScenery& after, std::vector<bool>& taken,
                 const std::function<bool(const MapObject&, const MapObject&)>& partners,
                 Mark mark) {
  for (MapObject& object : after.objects) {
    if (object.mark != Mark::kPlain) continue;
    for (size_t j = 0; j < before.objects.size(); ++j) {
      if (taken[j] || !partners(before.objects[j], object)) continue;
      taken[j] = true;
      object.mark = mark;
      break;
    }
  }
}

}  // namespace

MarkCounts markChanges(const MapScenery& before, MapScenery& after) {
  std::vector<bool> taken(before.objects.size(), false);
  pairObjects(
      before, after, taken,
      [](const MapObject& a, const MapObject& b) { return samePlace(a, b) && a.bytes == b.bytes; },
      Mark::kUnchanged);
  pairObjects(before, after, taken, samePlace, Mark::kChanged);
  MarkCounts counts{};
  for (MapObject& object : after.objects) {
    if (object.mark == Mark::kPlain) object.mark = Mark::kAdded;
    ++counts[static_cast<size_t>(object.mark)];
  }
  for (size_t j = 0; j < before.objects.size(); ++j) {
    if (taken[j]) continue;
    after.objects.push_back(before.objects[j]);
    after.objects.back().mark = Mark::kDeleted;
    ++counts[static_cast<size_t>(Mark::kDeleted)];
  }
  return counts;
}

}  // namespace kav
