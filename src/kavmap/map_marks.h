// Before and after: the objects of the later file marked against the earlier
// one, and the earlier file's objects that the later one no longer holds.
#ifndef KAV_KAVMAP_MAP_MARKS_H_
#define KAV_KAVMAP_MAP_MARKS_H_

#include <array>

#include "kavmap/map_scenery.h"

namespace kav {

// Objects per mark, indexed by Mark.
using MarkCounts = std::array<int, 5>;

// Marks every object of `after` and appends the objects of `before` left
// without a partner, marked deleted. An object's partner is an object of the
// same class at the same reference point, taken in file order, first among
// those with the same bytes (unchanged), then among the rest (changed);
// objects of `after` without one are added. An object moved to another
// point, or to another class, is thus deleted at its old place and added at
// its new one. Returns the counts.
MarkCounts markChanges(const MapScenery& before, MapScenery& after);

}  // namespace kav

#endif  // KAV_KAVMAP_MAP_MARKS_H_
