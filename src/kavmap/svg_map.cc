#include "kavmap/svg_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/builtin_tables.h"

#include "store/report_listing.h"

#include "kavmap/svg_legend.h"
#include "kavmap/svg_shapes.h"
#include "kavmap/svg_text.h"

namespace kav {
namespace {

// Page layout in pixels: the square map area, the legend column to its right.
constexpr double kMapLeft = 90;
constexpr double kMapTop = 50;
constexpr double kMapSize = 640;
constexpr double kLegendLeft = 770;
constexpr int kPageWidth = 1040;
constexpr int kPageHeight = 780;
// The part of the map area the drawn extent fills, leaving a margin.
constexpr double kExtentShare = 0.86;
// The smallest extent drawn, in position units, so that a single point
// still gets a frame with values.
constexpr double kMinimumSpan = 1.0;
constexpr int kTickCount = 6;

struct Frame {
  double midEast = 0, midNorth = 0;
  double span = kMinimumSpan;  // position units across the map area
  double scale = 1;            // pixels per position unit
  double x(double east) const { return kMapLeft + kMapSize / 2 + (east - midEast) * scale; }
  double y(double north) const { return kMapTop + kMapSize / 2 - (north - midNorth) * scale; }
  double eastAt(double px) const { return midEast + (px - kMapLeft - kMapSize / 2) / scale; }
  double northAt(double py) const { return midNorth - (py - kMapTop - kMapSize / 2) / scale; }
};

Frame frameAround(const MapScenery& scenery) {
  std::vector<MapPoint> points = {scenery.centre};
  for (const MapObject& object : scenery.objects) {
    if (object.at) points.push_back(*object.at);
    for (const std::vector<MapPoint>& line : object.outlines) {
      points.insert(points.end(), line.begin(), line.end());
    }
  }
  auto [minE, maxE] = std::minmax_element(points.begin(), points.end(),
                                          [](auto& a, auto& b) { return a.east < b.east; });
  auto [minN, maxN] = std::minmax_element(points.begin(), points.end(),
                                          [](auto& a, auto& b) { return a.north < b.north; });
  Frame frame;
  frame.midEast = (minE->east + maxE->east) / 2;
  frame.midNorth = (minN->north + maxN->north) / 2;
  frame.span = std::max({maxE->east - minE->east, maxN->north - minN->north, kMinimumSpan});
  frame.scale = kMapSize * kExtentShare / frame.span;
  return frame;
}

std::string_view fillOf(const MapObject& object) {
  return object.colour >= 0 ? dayColourFill(object.colour) : kNoColour;
}

std::string_view strokeOf(const MapObject& object) {
  static constexpr std::array<std::string_view, kClassCount + 1> kClassStrokes = {
      "#444", "#444", "#555", "#2f6fd0", "#777", "#333", "#444", "#444", "#444", "#444"};
  return object.colour >= 0 ? dayColourFill(object.colour)
                            : kClassStrokes[static_cast<size_t>(object.objectClass)];
}

// A polygon's outline closed and filled lightly; the others as lines, on a
// dark underlay so that light colours show on the page.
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
  return "<polyline points=\"" + list + "\" fill=\"none\" stroke=\"#333\"" +
         attr("stroke-width", width + 1.5) + " stroke-opacity=\"0.55\"/><polyline points=\"" +
         list + "\" fill=\"none\" stroke=\"" + std::string(strokeOf(object)) + "\"" +
         attr("stroke-width", width) + "/>";
}

std::string titleOf(const MapObject& object) {
  std::string title = foldBlanks(builtinClassName(object.objectClass)) + " #" +
                      std::to_string(object.number) + ", length " +
                      std::to_string(object.bytes.size());
  if (object.mark != Mark::kPlain) title += ", " + std::string(markName(object.mark));
  if (object.colour >= 0) {
    title += ", colour " + std::to_string(object.colour) + " (" +
             std::string(builtinColourName(object.colour)) + ")";
  }
  if (!object.at) title += ", no position";
  return "<title>" + xmlText(title + "\n" + object.listingLine) + "</title>";
}

std::string objectGroup(const MapObject& object, const Frame& frame) {
  std::string group = object.mark == Mark::kDeleted ? "<g opacity=\"0.4\">" : "<g>";
  group += titleOf(object);
  for (const std::vector<MapPoint>& line : object.outlines) group += outlineOf(object, line, frame);
  if (object.at) {
    const double x = frame.x(object.at->east);
    const double y = frame.y(object.at->north);
    group += marker(object.objectClass, x, y, fillOf(object));
    group += markRing(object.mark, x, y);
  }
  return group + "</g>\n";
}

// Grid lines at round east and north values, their values outside the frame
// as the listing prints positions.
std::string frameValues(const Frame& frame) {
  const double right = kMapLeft + kMapSize;
  const double bottom = kMapTop + kMapSize;
  const double step = std::max(roundStepAbove(frame.span / kTickCount), 0.0001);
  std::string out = "<g font-size=\"10\" fill=\"#333\">\n";
  const double firstEast = std::ceil(frame.eastAt(kMapLeft) / step) * step;
  for (int i = 0; frame.x(firstEast + i * step) <= right; ++i) {
    const double e = firstEast + i * step;
    out += lineFromTo(frame.x(e), kMapTop, frame.x(e), bottom, "stroke=\"#ddd\"");
    out += textAt(frame.x(e), bottom + 14, "middle", trimBlanks(decimalField(e)));
  }
  const double firstNorth = std::ceil(frame.northAt(bottom) / step) * step;
  for (int i = 0; frame.y(firstNorth + i * step) >= kMapTop; ++i) {
    const double n = firstNorth + i * step;
    out += lineFromTo(kMapLeft, frame.y(n), right, frame.y(n), "stroke=\"#ddd\"");
    out += textAt(kMapLeft - 4, frame.y(n) + 3, "end", trimBlanks(decimalField(n)));
  }
  out += textAt(kMapLeft + kMapSize / 2, bottom + 28, "middle", "East");
  out += textAt(kMapLeft - 76, kMapTop + kMapSize / 2, "middle", "North",
                " transform=\"rotate(-90 " + fixedNumber(kMapLeft - 76) + " " +
                    fixedNumber(kMapTop + kMapSize / 2) + ")\"");
  return out + "</g>\n";
}

std::string scaleBar(const Frame& frame) {
  const double length = roundStepBelow(frame.span / 4);
  const int decimals = length >= 1 ? 0 : static_cast<int>(-std::floor(std::log10(length)));
  const double y = kMapTop + kMapSize + 50;
  const double x2 = kMapLeft + length * frame.scale;
  std::string out = lineFromTo(kMapLeft, y, x2, y, "stroke=\"#222\" stroke-width=\"3\"");
  out += lineFromTo(kMapLeft, y - 5, kMapLeft, y + 5, "stroke=\"#222\"");
  out += lineFromTo(x2, y - 5, x2, y + 5, "stroke=\"#222\"");
  out +=
      textAt(x2 + 8, y + 4, "start",
             fixedNumber(length, decimals) + (length == 1 ? " position unit" : " position units"));
  return out;
}

std::string northArrow() {
  const double x = kMapLeft + kMapSize - 24;
  const double y = kMapTop + 14;
  return polygonAt(x, y, {{0, 0}, {7, 18}, {0, 13}, {-7, 18}}, "#222") +
         textAt(x, y + 32, "middle", "N", " font-weight=\"bold\"");
}

std::string centreMark(const MapScenery& scenery, const Frame& frame) {
  const double x = frame.x(scenery.centre.east);
  const double y = frame.y(scenery.centre.north);
  const std::array<std::string, 2> lines = centreLines(scenery.centre.east, scenery.centre.north);
  const std::string title = "centre\n" + lines[0] + "\n" + lines[1];
  return centreCross(x, y, 14, title);
}

std::string page(const MapScenery& scenery, const std::string& heading, const MarkCounts* counts) {
  const Frame frame = frameAround(scenery);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kPageWidth) +
         "\" height=\"" + std::to_string(kPageHeight) + "\" viewBox=\"0 0 " +
         std::to_string(kPageWidth) + " " + std::to_string(kPageHeight) +
         "\" font-family=\"sans-serif\">\n";
  svg += "<title>" + xmlText(heading) + "</title>\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fbfaf4\"/>\n";
  svg += textAt(kMapLeft, 30, "start", heading, " font-size=\"16\" font-weight=\"bold\"");
  svg += "<rect" + attr("x", kMapLeft) + attr("y", kMapTop) + attr("width", kMapSize) +
         attr("height", kMapSize) + " fill=\"#ffffff\"/>\n";
  svg += frameValues(frame);
  svg += "<rect" + attr("x", kMapLeft) + attr("y", kMapTop) + attr("width", kMapSize) +
         attr("height", kMapSize) + " fill=\"none\" stroke=\"#333\"/>\n";
  svg += centreMark(scenery, frame);
  // Deleted objects first, faded beneath the others.
  for (const MapObject& object : scenery.objects) {
    if (object.mark == Mark::kDeleted) svg += objectGroup(object, frame);
  }
  for (const MapObject& object : scenery.objects) {
    if (object.mark != Mark::kDeleted) svg += objectGroup(object, frame);
  }
  svg += northArrow() + scaleBar(frame) +
         legend(scenery, counts, kLegendLeft, kMapTop + 10, kMapTop + kMapSize + 50);
  return svg + "</svg>\n";
}

}  // namespace

std::string drawMap(const MapScenery& scenery) { return page(scenery, scenery.name, nullptr); }

std::string drawChangeMap(const MapScenery& after, const std::string& beforeName,
                          const MarkCounts& counts) {
  return page(after, beforeName + " -> " + after.name, &counts);
}

}  // namespace kav
