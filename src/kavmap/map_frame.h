// Which part of the position plane the map shows, and where a position lands
// on the page: by default the box that holds the bulk of the objects, or all
// of them, or an area the user names.
#ifndef KAV_KAVMAP_MAP_FRAME_H_
#define KAV_KAVMAP_MAP_FRAME_H_

#include <optional>
#include <string>

#include "kavmap/map_scenery.h"

namespace kav {

// The page's square map area, in pixels.
constexpr double kMapLeft = 90;
constexpr double kMapTop = 50;
constexpr double kMapSize = 640;

// An area to frame: a middle and a radius in position units.
struct MapArea {
  MapPoint middle;
  double radius = 0;
};

// How the frame is chosen: the bulk of the objects (nothing set), every
// object (`all`), or `around`.
struct FrameChoice {
  bool all = false;
  std::optional<MapArea> around;
};

struct Frame {
  double midEast = 0, midNorth = 0;
  double span = 1;   // position units across the map area
  double scale = 1;  // pixels per position unit
  double x(double east) const { return kMapLeft + kMapSize / 2 + (east - midEast) * scale; }
  double y(double north) const { return kMapTop + kMapSize / 2 - (north - midNorth) * scale; }
  double eastAt(double px) const { return midEast + (px - kMapLeft - kMapSize / 2) / scale; }
  double northAt(double py) const { return midNorth - (py - kMapTop - kMapSize / 2) / scale; }
  // Whether `at` lands inside the map area.
  bool holds(MapPoint at) const;
};

// The frame of `scenery` (for a before/after map, the later file with the
// earlier one's deleted objects: both files' places). By default the box
// from the 2nd to the 98th percentile of the objects' east and north values,
// widened by a margin; every object and outline, and the centre, when
// `choice.all` or when fewer than 20 objects have a position.
Frame chooseFrame(const MapScenery& scenery, const FrameChoice& choice);

// "EAST,NORTH,RADIUS" as three numbers, EAST and NORTH within a million
// either way and RADIUS from 0.0001 to 100000 (beyond those the page's
// numbers would no longer hold the frame); nothing when the text is not that.
std::optional<MapArea> parseArea(const std::string& text);

}  // namespace kav

#endif  // KAV_KAVMAP_MAP_FRAME_H_
