// The pieces the map is drawn with: SVG elements as text, the marker shape
// of each class, the rings of the before/after marks, the centre's cross and
// the fill colours of the sixteen day colours.
#ifndef KAV_KAVMAP_SVG_SHAPES_H_
#define KAV_KAVMAP_SVG_SHAPES_H_

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kavmap/map_scenery.h"

namespace kav {

// The fill of day colour c (0-15), and of an object without one.
std::string_view dayColourFill(int c);
constexpr std::string_view kNoColour = "#ffffff";
// Whether day colour c is so light that it needs a dark outline on the page.
bool isPaleColour(int c);

// The radius in pixels that a class marker covers, a marker with its change
// ring, and an arrow at the frame's edge.
constexpr double kMarkerRadius = 9;
constexpr double kRingRadius = 12;
constexpr double kArrowMarkRadius = 9;

// ` name="v"` with v in fixed point.
std::string attr(std::string_view name, double v);
// "x1,y1 x2,y2 ..." for a points attribute.
std::string pointList(const std::vector<std::pair<double, double>>& points);
// A polygon of the offsets `at` from (x, y), and a rectangle centred there.
std::string polygonAt(double x, double y, std::initializer_list<std::pair<double, double>> at,
                      std::string_view fill);
std::string rectAt(double x, double y, double w, double h, std::string_view fill);
// The marker of class k centred at (x, y).
std::string marker(int k, double x, double y, std::string_view fill);

// "unchanged", "changed", "added", "deleted"; "" for kPlain.
std::string_view markName(Mark mark);
// The ring drawn around a changed, added or deleted object's marker: a
// solid orange circle, a green square, a dashed grey circle crossed out.
std::string markRing(Mark mark, double x, double y);
// The magenta cross of the input's centre, `size` pixels from the middle,
// with `title` (none when empty).
std::string centreCross(double x, double y, double size, std::string_view title);

// A text at (x, y) with its anchor ("start", "middle", "end") and further
// attributes; a line with its style attributes.
std::string textAt(double x, double y, std::string_view anchor, std::string_view text,
                   std::string_view extra = "");
std::string lineFromTo(double x1, double y1, double x2, double y2, std::string_view style);

}  // namespace kav

#endif  // KAV_KAVMAP_SVG_SHAPES_H_
