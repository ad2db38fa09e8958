// The map as one self-contained SVG file: the objects at their reference
// points with a marker per class, spread apart where they crowd, each with
// its number; outlines, day colours, the centre, the frame with its east and
// north values, arrows at its edge for the objects outside it, a scale bar
// and a legend. Hovering an object shows its listing line.
#ifndef KAV_KAVMAP_SVG_MAP_H_
#define KAV_KAVMAP_SVG_MAP_H_

#include <string>

#include "kavmap/map_frame.h"
#include "kavmap/map_marks.h"
#include "kavmap/map_scenery.h"

namespace kav {

// The map of `scenery` alone.
std::string drawMap(const MapScenery& scenery, const FrameChoice& choice);

// The map of `after` with its objects marked against `beforeName`; the
// objects of the earlier file it no longer holds are drawn faded.
std::string drawChangeMap(const MapScenery& after, const std::string& beforeName,
                          const MarkCounts& counts, const FrameChoice& choice);

}  // namespace kav

#endif  // KAV_KAVMAP_SVG_MAP_H_
