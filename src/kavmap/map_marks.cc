#include "kavmap/map_marks.h"

#include <cstddef>
#include <map>
#include <tuple>
#include <vector>

namespace kav {
namespace {

// Objects that may be partners: the same class and reference point (or both
// without one).
using Place = std::tuple<int, bool, double, double>;

Place placeOf(const MapObject& object) {
  const MapPoint at = object.at.value_or(MapPoint{});
  return {object.objectClass, object.at.has_value(), at.east, at.north};
}

// The objects of `before` by place, each list in file order, and whether
// each is taken yet.
struct Candidates {
  std::map<Place, std::vector<size_t>> byPlace;
  std::vector<bool> taken;
};

// Gives each unmarked object of `after` the first free candidate at its
// place, among those with the same bytes when `sameBytes`, and `mark`.
void pairObjects(const MapScenery& before, MapScenery& after, Candidates& candidates,
                 bool sameBytes, Mark mark) {
  for (MapObject& object : after.objects) {
    if (object.mark != Mark::kPlain) continue;
    auto found = candidates.byPlace.find(placeOf(object));
    if (found == candidates.byPlace.end()) continue;
    for (const size_t j : found->second) {
      if (candidates.taken[j] || (sameBytes && before.objects[j].bytes != object.bytes)) continue;
      candidates.taken[j] = true;
      object.mark = mark;
      object.earlierNumber = before.objects[j].number;
      object.earlierListingLine = before.objects[j].listingLine;
      break;
    }
  }
}

}  // namespace

MarkCounts markChanges(const MapScenery& before, MapScenery& after) {
  Candidates candidates;
  candidates.taken.assign(before.objects.size(), false);
  for (size_t j = 0; j < before.objects.size(); ++j) {
    candidates.byPlace[placeOf(before.objects[j])].push_back(j);
  }
  pairObjects(before, after, candidates, true, Mark::kUnchanged);
  pairObjects(before, after, candidates, false, Mark::kChanged);
  MarkCounts counts{};
  for (MapObject& object : after.objects) {
    if (object.mark == Mark::kPlain) object.mark = Mark::kAdded;
    ++counts[static_cast<size_t>(object.mark)];
  }
  for (size_t j = 0; j < before.objects.size(); ++j) {
    if (candidates.taken[j]) continue;
    after.objects.push_back(before.objects[j]);
    after.objects.back().mark = Mark::kDeleted;
    after.objects.back().earlierNumber = before.objects[j].number;
    after.objects.back().earlierListingLine = before.objects[j].listingLine;
    ++counts[static_cast<size_t>(Mark::kDeleted)];
  }
  return counts;
}

}  // namespace kav
