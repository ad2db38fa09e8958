#include "kavmap/svg_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "format/scenery_format.h"

#include "run/builtin_tables.h"

#include "store/report_listing.h"

#include "kavmap/mark_layout.h"
#include "kavmap/svg_legend.h"
#include "kavmap/svg_shapes.h"
#include "kavmap/svg_text.h"

namespace kav {
namespace {

// Page layout in pixels: the square map area (map_frame.h), the legend
// column to its right.
constexpr double kLegendLeft = 770;
constexpr int kPageWidth = 1040;
constexpr int kPageHeight = 780;
constexpr int kTickCount = 6;
// The top of the north arrow, in the map area's top right corner.
constexpr double kNorthArrowX = kMapLeft + kMapSize - 24;
constexpr double kNorthArrowY = kMapTop + 14;
// How far inside the map area's edge the arrows of objects outside it sit.
constexpr double kArrowInset = 12;

// An object as the map draws it: its true point on the page, or for an
// object outside the frame the point on the frame's edge towards it.
struct DrawnObject {
  const MapObject* object = nullptr;
  bool outside = false;
  double x = 0, y = 0;
  double angle = 0;     // of an arrow: the direction to the object
  double distance = 0;  // of an arrow: position units from the frame's middle
  PlacedMark placed;
};

std::string_view fillOf(const MapObject& object) {
  return object.colour >= 0 ? dayColourFill(object.colour) : kNoColour;
}

std::string_view strokeOf(const MapObject& object) {
  // Indexed by class number. Classes count from 1, so entry 0 is only a filler.
  static constexpr std::array<std::string_view, kClassCount + 1> kClassStrokes = {
      "#444", "#444", "#555", "#2f6fd0", "#777", "#333", "#444", "#444", "#444", "#444"};
  return object.colour >= 0 ? dayColourFill(object.colour)
                            : kClassStrokes[static_cast<size_t>(object.objectClass)];
}

// "k2 changed": what the page's check boxes show and hide by.
std::string classesOf(const MapObject& object) {
  std::string classes = "k" + std::to_string(object.objectClass);
  if (object.mark != Mark::kPlain) classes += " " + std::string(markName(object.mark));
  return classes;
}

// A polygon's outline closed and filled lightly; the others as lines, on a
// dark underlay so that they show on the page, a solid one for pale colours.
std::string outlineOf(const MapObject& object, const std::vector<MapPoint>& line,
                      const Frame& frame) {
  std::vector<std::pair<double, double>> points;
  for (const MapPoint& p : line) points.emplace_back(frame.x(p.east), frame.y(p.north));
  const std::string list = pointList(points);
  if (object.objectClass == kPolygonClass) {
    return "<polygon points=\"" + list + "\" fill=\"" + std::string(fillOf(object)) +
           "\" fill-opacity=\"0.45\" stroke=\"#333\" stroke-width=\"1\"/>";
  }
  const double width = object.objectClass == kLineClass ? 1.5 : 3;
  const bool pale = object.colour >= 0 && isPaleColour(object.colour);
  return "<polyline points=\"" + list + "\" fill=\"none\" stroke=\"#333\"" +
         attr("stroke-width", width + (pale ? 2 : 1.5)) + (pale ? "" : " stroke-opacity=\"0.55\"") +
         "/><polyline points=\"" + list + "\" fill=\"none\" stroke=\"" +
         std::string(strokeOf(object)) + "\"" + attr("stroke-width", width) + "/>";
}

std::string objectName(const MapObject& object) {
  return foldBlanks(builtinClassName(object.objectClass)) + " #" + std::to_string(object.number);
}

std::string titleOf(const DrawnObject& drawn) {
  const MapObject& object = *drawn.object;
  std::string title = objectName(object) + ", length " + std::to_string(object.bytes.size());
  if (object.mark != Mark::kPlain) title += ", " + std::string(markName(object.mark));
  if (object.mark != Mark::kDeleted && object.earlierNumber != 0) {
    title += ", #" + std::to_string(object.earlierNumber) + " in the earlier file";
  }
  if (object.colour >= 0) {
    title += ", colour " + std::to_string(object.colour) + " (" +
             std::string(builtinColourName(object.colour)) + ")";
  }
  if (!object.at) title += ", no position";
  if (drawn.outside) {
    title +=
        ", outside the frame, " + fixedNumber(drawn.distance) + " position units from its middle";
  }
  return "<title>" + xmlText(title + "\n" + object.listingLine) + "</title>";
}

// The number a job addresses the object by, and the later file's where the
// two differ: "3", or "2>1" drawn with an arrow.
struct Label {
  std::string shown;   // for its width
  std::string markup;  // as it goes into the text element
};

Label labelOf(const DrawnObject& drawn) {
  const MapObject& object = *drawn.object;
  Label label{std::to_string(object.number), std::to_string(object.number)};
  if (object.mark != Mark::kDeleted && object.earlierNumber != 0 &&
      object.earlierNumber != object.number) {
    const std::string earlier = std::to_string(object.earlierNumber);
    label = {earlier + ">" + label.shown, earlier + "&#8594;" + label.markup};
  }
  if (drawn.outside) {
    // An arrow also says the class and how far: "8.3 12.50".
    const std::string k = std::to_string(object.objectClass) + ".";
    const std::string distance = " " + fixedNumber(drawn.distance);
    label = {k + label.shown + distance, k + label.markup + distance};
  }
  return label;
}

std::string arrowAt(double x, double y, double angle, std::string_view fill) {
  const double c = std::cos(angle), s = std::sin(angle);
  const auto at = [&](double along, double across) {
    return std::make_pair(x + along * c - across * s, y + along * s + across * c);
  };
  return "<polygon points=\"" + pointList({at(9, 0), at(-6, 6), at(-3, 0), at(-6, -6)}) +
         "\" fill=\"" + std::string(fill) + "\" stroke=\"#222\"/>";
}

std::string dataOf(const MapObject& object) {
  std::string data = " data-object=\"" + std::to_string(object.objectClass) + "." +
                     std::to_string(object.number) + "\"";
  if (object.mark == Mark::kPlain) return data;
  data += " data-mark=\"" + std::string(markName(object.mark)) + "\"";
  if (object.earlierNumber != 0) {
    data += " data-earlier=\"" + std::to_string(object.objectClass) + "." +
            std::to_string(object.earlierNumber) + "\"";
  }
  if (!object.earlierListingLine.empty() && object.mark != Mark::kDeleted) {
    data += " data-earlier-line=\"" + xmlText(object.earlierListingLine) + "\"";
  }
  return data;
}

std::string markOf(const DrawnObject& drawn) {
  const MapObject& object = *drawn.object;
  const PlacedMark& at = drawn.placed;
  std::string group = "<g class=\"" + classesOf(object) + "\"" + dataOf(object) +
                      (object.mark == Mark::kDeleted ? " opacity=\"0.45\">" : ">");
  group += titleOf(drawn);
  if (drawn.outside) {
    group += arrowAt(at.x, at.y, drawn.angle, fillOf(object));
  } else {
    group += marker(object.objectClass, at.x, at.y, fillOf(object));
    group += markRing(object.mark, at.x, at.y);
  }
  if (at.label) {
    const Label label = labelOf(drawn);
    group += "<text" + attr("x", at.label->left + 1) + attr("y", at.label->bottom - 2) +
             " class=\"n\">" + label.markup + "</text>";
  }
  return group + "</g>\n";
}

// A thin line from the true point, marked with a dot, to a mark moved off it.
std::string leaderOf(const DrawnObject& drawn) {
  if (!drawn.placed.moved) return "";
  return "<g class=\"" + classesOf(*drawn.object) + "\">" +
         lineFromTo(drawn.x, drawn.y, drawn.placed.x, drawn.placed.y, "") + "<circle" +
         attr("cx", drawn.x) + attr("cy", drawn.y) + " r=\"1.5\"/></g>\n";
}

double radiusOf(const DrawnObject& drawn) {
  if (drawn.outside) return kArrowMarkRadius;
  return drawn.object->mark == Mark::kPlain || drawn.object->mark == Mark::kUnchanged
             ? kMarkerRadius
             : kRingRadius;
}

// The drawn outlines as segments on the page (a polygon's closed).
std::vector<Segment> outlineSegments(const std::vector<DrawnObject>& drawn, const Frame& frame) {
  std::vector<Segment> segments;
  for (const DrawnObject& d : drawn) {
    if (d.outside) continue;
    for (const std::vector<MapPoint>& line : d.object->outlines) {
      for (size_t i = 1; i <= line.size(); ++i) {
        if (i == line.size() && d.object->objectClass != kPolygonClass) break;
        const MapPoint& a = line[i - 1];
        const MapPoint& b = line[i % line.size()];
        segments.push_back({frame.x(a.east), frame.y(a.north), frame.x(b.east), frame.y(b.north)});
      }
    }
  }
  return segments;
}

// The objects with a position, those inside the frame at their points and
// the others at its edge, placed so that no two marks cover each other.
// Deleted objects are placed last, so the later file keeps its points.
std::vector<DrawnObject> layOut(const MapScenery& scenery, const Frame& frame) {
  std::vector<DrawnObject> drawn;
  for (const bool deleted : {false, true}) {
    for (const MapObject& object : scenery.objects) {
      if (!object.at || (object.mark == Mark::kDeleted) != deleted) continue;
      DrawnObject d;
      d.object = &object;
      d.x = frame.x(object.at->east);
      d.y = frame.y(object.at->north);
      if (!frame.holds(*object.at)) {
        const double midX = kMapLeft + kMapSize / 2, midY = kMapTop + kMapSize / 2;
        const double dx = d.x - midX, dy = d.y - midY;
        const double reach = kMapSize / 2 - kArrowInset;
        const double t = reach / std::max(std::abs(dx), std::abs(dy));
        d.outside = true;
        d.angle = std::atan2(dy, dx);
        d.distance = std::hypot(object.at->east - frame.midEast, object.at->north - frame.midNorth);
        d.x = midX + dx * t;
        d.y = midY + dy * t;
      }
      drawn.push_back(d);
    }
  }
  // The north arrow and the centre's cross come first: the marks keep clear
  // of them.
  std::vector<MarkToPlace> marks = {{kNorthArrowX, kNorthArrowY + 16, 18, ""}};
  if (frame.holds(scenery.centre)) {
    marks.push_back({frame.x(scenery.centre.east), frame.y(scenery.centre.north), 9, ""});
  }
  const size_t first = marks.size();
  for (const DrawnObject& d : drawn) marks.push_back({d.x, d.y, radiusOf(d), labelOf(d).shown});
  const Box area = {kMapLeft, kMapTop, kMapLeft + kMapSize, kMapTop + kMapSize};
  const std::vector<PlacedMark> placed = placeMarks(marks, area, outlineSegments(drawn, frame));
  for (size_t i = 0; i < drawn.size(); ++i) drawn[i].placed = placed[first + i];
  return drawn;
}

// The objects without a position: not drawn, but there with their titles,
// as the legend counts them.
std::string unplacedObjects(const MapScenery& scenery) {
  std::string out;
  for (const MapObject& object : scenery.objects) {
    if (object.at) continue;
    DrawnObject d;
    d.object = &object;
    out += "<g class=\"" + classesOf(object) + " unplaced\"" + dataOf(object) + ">" + titleOf(d) +
           "</g>\n";
  }
  return out;
}

// Grid lines at round east and north values, their values outside the frame
// with the four decimals of the listing's positions (and, unlike the
// listing's fields, whole at any size).
std::string frameGrid(const Frame& frame, std::string& values) {
  const double right = kMapLeft + kMapSize;
  const double bottom = kMapTop + kMapSize;
  const double step = std::max(roundStepAbove(frame.span / kTickCount), 0.0001);
  std::string grid = "<g stroke=\"#ddd\">\n";
  values = "<g class=\"axes\" font-size=\"10\" fill=\"#333\">\n";
  const double firstEast = std::ceil(frame.eastAt(kMapLeft) / step) * step;
  for (int i = 0; frame.x(firstEast + i * step) <= right; ++i) {
    const double e = firstEast + i * step;
    grid += lineFromTo(frame.x(e), kMapTop, frame.x(e), bottom, "");
    values += textAt(frame.x(e), bottom + 14, "middle", fixedNumber(e, 4));
  }
  const double firstNorth = std::ceil(frame.northAt(bottom) / step) * step;
  for (int i = 0; frame.y(firstNorth + i * step) >= kMapTop; ++i) {
    const double n = firstNorth + i * step;
    grid += lineFromTo(kMapLeft, frame.y(n), right, frame.y(n), "");
    values += textAt(kMapLeft - 4, frame.y(n) + 3, "end", fixedNumber(n, 4));
  }
  values += textAt(kMapLeft + kMapSize / 2, bottom + 28, "middle", "East");
  values += textAt(kMapLeft - 76, kMapTop + kMapSize / 2, "middle", "North",
                   " transform=\"rotate(-90 " + fixedNumber(kMapLeft - 76) + " " +
                       fixedNumber(kMapTop + kMapSize / 2) + ")\"");
  values += "</g>\n";
  return grid + "</g>\n";
}

std::string scaleBar(const Frame& frame) {
  const double length = roundStepBelow(frame.span / 4);
  const int decimals = length >= 1 ? 0 : static_cast<int>(-std::floor(std::log10(length)));
  const double y = kMapTop + kMapSize + 50;
  const double x2 = kMapLeft + length * frame.scale;
  std::string out = "<g class=\"axes\">";
  out += lineFromTo(kMapLeft, y, x2, y, "stroke=\"#222\" stroke-width=\"3\"");
  out += lineFromTo(kMapLeft, y - 5, kMapLeft, y + 5, "stroke=\"#222\"");
  out += lineFromTo(x2, y - 5, x2, y + 5, "stroke=\"#222\"");
  out +=
      textAt(x2 + 8, y + 4, "start",
             fixedNumber(length, decimals) + (length == 1 ? " position unit" : " position units"));
  return out + "</g>\n";
}

std::string northArrow() {
  const double x = kNorthArrowX;
  const double y = kNorthArrowY;
  return polygonAt(x, y, {{0, 0}, {7, 18}, {0, 13}, {-7, 18}}, "#222") +
         textAt(x, y + 32, "middle", "N", " font-weight=\"bold\"");
}

std::string centreMark(const MapScenery& scenery, const Frame& frame) {
  if (!frame.holds(scenery.centre)) return "";
  const double x = frame.x(scenery.centre.east);
  const double y = frame.y(scenery.centre.north);
  const std::array<std::string, 2> lines = centreLines(scenery.centre.east, scenery.centre.north);
  const std::string title = "centre\n" + lines[0] + "\n" + lines[1];
  return centreCross(x, y, 14, title);
}

// The map area as a nested SVG: it clips what lies outside, and the page
// zooms and pans it by its view box. It carries the frame, so that the page
// can tell the position under the pointer.
std::string viewOpening(const Frame& frame) {
  const std::string box = fixedNumber(kMapLeft) + " " + fixedNumber(kMapTop) + " " +
                          fixedNumber(kMapSize) + " " + fixedNumber(kMapSize);
  return "<svg id=\"view\"" + attr("x", kMapLeft) + attr("y", kMapTop) + attr("width", kMapSize) +
         attr("height", kMapSize) + " viewBox=\"" + box + "\" data-mid-east=\"" +
         fixedNumber(frame.midEast, 6) + "\" data-mid-north=\"" + fixedNumber(frame.midNorth, 6) +
         "\" data-scale=\"" + fixedNumber(frame.scale, 6) + "\">\n";
}

std::string page(const MapScenery& scenery, const std::string& heading, const MarkCounts* counts,
                 const FrameChoice& choice) {
  const Frame frame = chooseFrame(scenery, choice);
  const std::vector<DrawnObject> drawn = layOut(scenery, frame);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kPageWidth) +
         "\" height=\"" + std::to_string(kPageHeight) + "\" viewBox=\"0 0 " +
         std::to_string(kPageWidth) + " " + std::to_string(kPageHeight) +
         "\" font-family=\"sans-serif\">\n";
  svg += "<title>" + xmlText(heading) + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fbfaf4\"/>\n";
  svg += textAt(kMapLeft, 30, "start", heading, " font-size=\"16\" font-weight=\"bold\"");
  std::string values;
  const std::string grid = frameGrid(frame, values);
  // The map area's ground, beneath the view, which the page measures the
  // view by.
  svg += values + "<rect id=\"area\"" + attr("x", kMapLeft) + attr("y", kMapTop) +
         attr("width", kMapSize) + attr("height", kMapSize) + " fill=\"#ffffff\"/>\n";
  svg += viewOpening(frame);
  svg += grid + centreMark(scenery, frame);
  svg += "<g class=\"outlines\">\n";
  for (const DrawnObject& d : drawn) {
    if (d.outside || d.object->outlines.empty()) continue;
    svg += "<g class=\"" + classesOf(*d.object) + "\"" +
           (d.object->mark == Mark::kDeleted ? " opacity=\"0.45\">" : ">");
    for (const std::vector<MapPoint>& line : d.object->outlines) {
      svg += outlineOf(*d.object, line, frame);
    }
    svg += "</g>\n";
  }
  svg += "</g>\n<g class=\"leaders\" stroke=\"#555\" stroke-width=\"0.8\" fill=\"#555\">\n";
  for (const DrawnObject& d : drawn) svg += leaderOf(d);
  svg += "</g>\n<g class=\"marks\" font-size=\"9\" fill=\"#222\">\n";
  for (const DrawnObject& d : drawn) svg += markOf(d);
  svg += "</g>\n</svg>\n";
  svg += unplacedObjects(scenery);
  svg += "<rect" + attr("x", kMapLeft) + attr("y", kMapTop) + attr("width", kMapSize) +
         attr("height", kMapSize) + " fill=\"none\" stroke=\"#333\"/>\n";
  std::vector<OutsideObject> outside;
  for (const DrawnObject& d : drawn) {
    if (d.outside) outside.push_back({d.object, d.distance});
  }
  svg += northArrow() + scaleBar(frame) +
         legend(scenery, counts, outside, !frame.holds(scenery.centre), kLegendLeft, kMapTop + 10,
                kMapTop + kMapSize + 50);
  return svg + "</svg>\n";
}

}  // namespace

std::string drawMap(const MapScenery& scenery, const FrameChoice& choice) {
  return page(scenery, scenery.name, nullptr, choice);
}

std::string drawChangeMap(const MapScenery& after, const std::string& beforeName,
                          const MarkCounts& counts, const FrameChoice& choice) {
  return page(after, beforeName + " -> " + after.name, &counts, choice);
}

}  // namespace kav
