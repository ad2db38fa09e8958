#include "kavmap/svg_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "common/text_format.h"

#include "store/builtin_tables.h"
#include "store/scenery_format.h"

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

// Fill colours of the sixteen day colours; the names are the colour table's.
constexpr std::array<std::string_view, 16> kDayColours = {
    "#000000", "#1e6b1e", "#1a237e", "#7fb3e6", "#f28c28", "#c8c8c8", "#2f55d4", "#87ceeb",
    "#c3b091", "#f5e12a", "#5a5a5a", "#8fd18f", "#d62828", "#d4a017", "#f4f4f4", "#ffffff",
};
constexpr std::string_view kNoColour = "#ffffff";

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

std::string attr(std::string_view name, double v) {
  return " " + std::string(name) + "=\"" + fixedNumber(v) + "\"";
}

std::string pointList(const std::vector<std::pair<double, double>>& points) {
  std::string text;
  for (const auto& [x, y] : points) {
    if (!text.empty()) text += ' ';
    text += fixedNumber(x) + "," + fixedNumber(y);
  }
  return text;
}

std::string polygonAt(double x, double y, std::initializer_list<std::pair<double, double>> at,
                      std::string_view fill) {
  std::vector<std::pair<double, double>> points;
  for (const auto& [dx, dy] : at) points.emplace_back(x + dx, y + dy);
  return "<polygon points=\"" + pointList(points) + "\" fill=\"" + std::string(fill) +
         "\" stroke=\"#222\"/>";
}

std::string rectAt(double x, double y, double w, double h, std::string_view fill) {
  return "<rect" + attr("x", x - w / 2) + attr("y", y - h / 2) + attr("width", w) +
         attr("height", h) + " fill=\"" + std::string(fill) + "\" stroke=\"#222\"/>";
}

// The marker of class k centred at (x, y).
std::string marker(int k, double x, double y, std::string_view fill) {
  switch (k) {
    case 1:
      return "<circle" + attr("cx", x) + attr("cy", y) + attr("r", 6) + " fill=\"" +
             std::string(fill) + "\" stroke=\"#222\"/>";
    case 2:
      return rectAt(x, y, 10, 10, fill);
    case 3:
      return polygonAt(x, y, {{-6, -5}, {6, -5}, {0, 6}}, fill);
    case 4:
      return polygonAt(x, y, {{0, -7}, {7, 0}, {0, 7}, {-7, 0}}, fill);
    case 5:
      return rectAt(x, y, 14, 5, fill);
    case 6:
      return rectAt(x, y, 20, 6, fill);
    case 7:
      return polygonAt(x, y, {{-7, 6}, {7, 6}, {0, -7}}, fill);
    case 8:
      return polygonAt(x, y, {{-6, 0}, {-3, -5}, {3, -5}, {6, 0}, {3, 5}, {-3, 5}}, fill);
    default:
      return polygonAt(x, y, {{-5, 5}, {5, 5}, {5, -1}, {0, -6}, {-5, -1}}, fill);
  }
}

std::string_view fillOf(const MapObject& object) {
  return object.colour >= 0 ? kDayColours[static_cast<size_t>(object.colour)] : kNoColour;
}

std::string_view strokeOf(const MapObject& object) {
  static constexpr std::array<std::string_view, kClassCount + 1> kClassStrokes = {
      "#444", "#444", "#555", "#2f6fd0", "#777", "#333", "#444", "#444", "#444", "#444"};
  return object.colour >= 0 ? kDayColours[static_cast<size_t>(object.colour)]
                            : kClassStrokes[static_cast<size_t>(object.objectClass)];
}

// A polygon's outline closed and filled lightly; the others as lines, on a
// dark underlay so that light colours show on the page.
std::string outlineOf(const MapObject& object, const std::vector<MapPoint>& line,
                      const Frame& frame) {
  std::vector<std::pair<double, double>> points;
  for (const MapPoint& p : line) points.emplace_back(frame.x(p.east), frame.y(p.north));
  const std::string list = pointList(points);
  if (object.objectClass == 2) {
    return "<polygon points=\"" + list + "\" fill=\"" + std::string(fillOf(object)) +
           "\" fill-opacity=\"0.45\" stroke=\"#333\" stroke-width=\"1\"/>";
  }
  const double width = object.objectClass == 5 ? 1.5 : 3;
  return "<polyline points=\"" + list + "\" fill=\"none\" stroke=\"#333\"" +
         attr("stroke-width", width + 1.5) + " stroke-opacity=\"0.55\"/><polyline points=\"" +
         list + "\" fill=\"none\" stroke=\"" + std::string(strokeOf(object)) + "\"" +
         attr("stroke-width", width) + "/>";
}

std::string_view markName(Mark mark) {
  switch (mark) {
    case Mark::kUnchanged:
      return "unchanged";
    case Mark::kChanged:
      return "changed";
    case Mark::kAdded:
      return "added";
    case Mark::kDeleted:
      return "deleted";
    case Mark::kPlain:
      break;
  }
  return "";
}

// The ring drawn around a changed, added or deleted object's marker.
std::string markRing(Mark mark, double x, double y) {
  std::string ring = "<circle" + attr("cx", x) + attr("cy", y) + attr("r", 12) + " fill=\"none\"";
  switch (mark) {
    case Mark::kChanged:
      return ring + " stroke=\"#e07b00\" stroke-width=\"2.5\"/>";
    case Mark::kAdded:
      return ring + " stroke=\"#12a04a\" stroke-width=\"2.5\"/>";
    case Mark::kDeleted:
      return ring + " stroke=\"#777\" stroke-width=\"2\" stroke-dasharray=\"3,2\"/>";
    default:
      return "";
  }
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

std::string textAt(double x, double y, std::string_view anchor, std::string_view text,
                   std::string_view extra = "") {
  return "<text" + attr("x", x) + attr("y", y) + " text-anchor=\"" + std::string(anchor) + "\"" +
         std::string(extra) + ">" + xmlText(text) + "</text>\n";
}

std::string lineFromTo(double x1, double y1, double x2, double y2, std::string_view style) {
  return "<line" + attr("x1", x1) + attr("y1", y1) + attr("x2", x2) + attr("y2", y2) + " " +
         std::string(style) + "/>\n";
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
  out += textAt(x2 + 8, y + 4, "start", fixedNumber(length, decimals) + " position units");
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
  const std::string title = "centre\n East  center: " + decimalField(scenery.centre.east) +
                            " \n North center: " + decimalField(scenery.centre.north) + " ";
  return "<g stroke=\"#c0178a\" stroke-width=\"1.5\" fill=\"none\"><title>" + xmlText(title) +
         "</title>" + lineFromTo(x - 14, y, x + 14, y, "") + lineFromTo(x, y - 14, x, y + 14, "") +
         "<circle" + attr("cx", x) + attr("cy", y) + attr("r", 8) + "/></g>\n";
}

// Legend rows from y on, 20 pixels apart; returns the y after them.
double legendClasses(const MapScenery& scenery, double y, std::string& out) {
  out += textAt(kLegendLeft, y, "start", "Classes", " font-weight=\"bold\"");
  for (int k = 1; k <= kClassCount; ++k) {
    y += 20;
    const auto count = std::count_if(
        scenery.objects.begin(), scenery.objects.end(),
        [k](const MapObject& o) { return o.objectClass == k && o.mark != Mark::kDeleted; });
    out += marker(k, kLegendLeft + 10, y - 4, kNoColour) + "\n";
    out += textAt(kLegendLeft + 30, y, "start", foldBlanks(builtinClassName(k)));
    out += textAt(kLegendLeft + 200, y, "end", std::to_string(count));
  }
  return y + 30;
}

double legendMarks(const MarkCounts& counts, double y, std::string& out) {
  out += textAt(kLegendLeft, y, "start", "Changes", " font-weight=\"bold\"");
  for (const Mark mark : {Mark::kUnchanged, Mark::kChanged, Mark::kAdded, Mark::kDeleted}) {
    y += 24;
    out += "<g" + std::string(mark == Mark::kDeleted ? " opacity=\"0.4\"" : "") + ">" +
           marker(1, kLegendLeft + 10, y - 4, kNoColour) + markRing(mark, kLegendLeft + 10, y - 4) +
           "</g>\n";
    out += textAt(kLegendLeft + 30, y, "start", markName(mark));
    out += textAt(kLegendLeft + 200, y, "end", std::to_string(counts[static_cast<size_t>(mark)]));
  }
  return y + 30;
}

double legendColours(double y, std::string& out) {
  out += textAt(kLegendLeft, y, "start", "Day colours", " font-weight=\"bold\"");
  y += 8;
  for (int c = 0; c < 16; ++c) {
    const double x = kLegendLeft + (c % 8) * 25;
    const int row = c / 8;
    const double top = y + row * 30;
    out += "<g><title>" + xmlText(std::to_string(c) + " " + std::string(builtinColourName(c))) +
           "</title>" + rectAt(x + 8, top + 8, 16, 16, kDayColours[static_cast<size_t>(c)]) +
           "</g>\n";
    out += textAt(x + 8, top + 27, "middle", std::to_string(c), " font-size=\"9\"");
  }
  return y + 75;
}

double legendCentre(double y, std::string& out) {
  out += "<g stroke=\"#c0178a\" stroke-width=\"1.5\" fill=\"none\">" +
         lineFromTo(kLegendLeft, y - 4, kLegendLeft + 20, y - 4, "") +
         lineFromTo(kLegendLeft + 10, y - 14, kLegendLeft + 10, y + 6, "") + "<circle" +
         attr("cx", kLegendLeft + 10) + attr("cy", y - 4) + attr("r", 6) + "/></g>\n";
  return y + 4;
}

std::string legend(const MapScenery& scenery, const MarkCounts* counts) {
  std::string out = "<g font-size=\"12\" fill=\"#222\">\n";
  double y = legendClasses(scenery, kMapTop + 10, out);
  if (counts != nullptr) y = legendMarks(*counts, y, out);
  y = legendColours(y, out);
  y = legendCentre(y, out);
  out += textAt(kLegendLeft + 30, y - 4, "start", "input's centre");
  const auto unplaced = std::count_if(scenery.objects.begin(), scenery.objects.end(),
                                      [](const MapObject& o) { return !o.at; });
  if (unplaced > 0) {
    out += textAt(kLegendLeft, y + 20, "start",
                  std::to_string(unplaced) + " without a position, not drawn");
  }
  out += textAt(kLegendLeft, kMapTop + kMapSize + 50, "start",
                "North up. Hover an object for its listing line.", " font-size=\"10\"");
  return out + "</g>\n";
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
  svg += northArrow() + scaleBar(frame) + legend(scenery, counts);
  return svg + "</svg>\n";
}

}  // namespace

std::string drawMap(const MapScenery& scenery) { return page(scenery, scenery.name, nullptr); }

std::string drawChangeMap(const MapScenery& after, const std::string& beforeName,
                          const MarkCounts& counts) {
  return page(after, beforeName + " -> " + after.name, &counts);
}

}  // namespace kav
