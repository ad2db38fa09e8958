// The legend beside the map: the classes with their markers and counts, the
// before/after marks with theirs, the sixteen day colours, the centre.
#ifndef KAV_KAVMAP_SVG_LEGEND_H_
#define KAV_KAVMAP_SVG_LEGEND_H_

#include <string>
#include <vector>

#include "kavmap/map_marks.h"
#include "kavmap/map_scenery.h"

namespace kav {

// An object whose point lies outside the frame, and how far from the
// frame's middle, in position units.
struct OutsideObject {
  const MapObject* object = nullptr;
  double distance = 0;
};

// The legend from (left, top) down; `counts` null for a map of one file,
// `outside` the objects drawn as arrows at the frame's edge.
// `footY` is where the note on reading the map goes.
std::string legend(const MapScenery& scenery, const MarkCounts* counts,
                   const std::vector<OutsideObject>& outside, bool centreOutside, double left,
                   double top, double footY);

}  // namespace kav

#endif  // KAV_KAVMAP_SVG_LEGEND_H_
