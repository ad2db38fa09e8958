// The legend beside the map: the classes with their markers and counts, the
// before/after marks with theirs, the sixteen day colours, the centre.
#ifndef KAV_KAVMAP_SVG_LEGEND_H_
#define KAV_KAVMAP_SVG_LEGEND_H_

#include <string>

#include "kavmap/map_marks.h"
#include "kavmap/map_scenery.h"

namespace kav {

// The legend from (left, top) down; `counts` null for a map of one file.
// `footY` is where the note on reading the map goes.
std::string legend(const MapScenery& scenery, const MarkCounts* counts, double left, double top,
                   double footY);

}  // namespace kav

#endif  // KAV_KAVMAP_SVG_LEGEND_H_
