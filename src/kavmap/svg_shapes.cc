/*
 * Builds SVG elements as strings: small helpers write attributes, point lists and basic shapes,
 * and the class markers, change rings and centre cross are put together from them. No state is
 * kept between calls. Variable numbers pass through fixedNumber, and titles and text content
 * through xmlText. Fill, style and extra attribute strings go in as given, so they must already be
 * valid inside a tag.
 */
#include "kavmap/svg_shapes.h"

#include <array>

#include "kavmap/svg_text.h"

namespace kav {
namespace {

// Fill colours of the sixteen day colours; the names are the colour table's.
constexpr std::array<std::string_view, 16> kDayColours = {
    "#000000", "#1e6b1e", "#1a237e", "#7fb3e6", "#f28c28", "#c8c8c8", "#2f55d4", "#87ceeb",
    "#c3b091", "#f5e12a", "#5a5a5a", "#8fd18f", "#d62828", "#d4a017", "#f4f4f4", "#ffffff",
};

}  // namespace

// c indexes the table directly, so it must be 0-15. The view points at a string literal and stays
// valid for the whole run.
std::string_view dayColourFill(int c) { return kDayColours[static_cast<size_t>(c)]; }

bool isPaleColour(int c) {
  const std::string_view fill = dayColourFill(c);
  const auto channel = [&](size_t at) {
    return std::stoi(std::string(fill.substr(at, 2)), nullptr, 16);
  };
  // Weighted brightness on a scale of 0 to 255; the offsets 1, 3 and 5 step past the "#". Colour
  // 7, #87ceeb, gives 0.299 * 135 + 0.587 * 206 + 0.114 * 235, about 188, and is pale; colour 8,
  // #c3b091, gives about 178 and is not.
  return 0.299 * channel(1) + 0.587 * channel(3) + 0.114 * channel(5) > 180;
}

// The leading blank lets calls be chained straight after a tag name or another attribute.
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

std::string marker(int k, double x, double y, std::string_view fill) {
  switch (k) {
    case 1:
      return "<circle" + attr("cx", x) + attr("cy", y) + attr("r", 6) + " fill=\"" +
             std::string(fill) + "\" stroke=\"#222\"/>";
    case 2:
      return rectAt(x, y, 10, 10, fill);
    case 3:
      // y grows downward in SVG, so this triangle, with its tip at +6, points down, while that of
      // class 7, with its tip at -7, points up.
      return polygonAt(x, y, {{-6, -5}, {6, -5}, {0, 6}}, fill);
    case 4:
      return polygonAt(x, y, {{0, -7}, {7, 0}, {0, 7}, {-7, 0}}, fill);
    case 5:
      return rectAt(x, y, 14, 5, fill);
    case 6:
      return rectAt(x, y, 16, 6, fill);
    case 7:
      return polygonAt(x, y, {{-7, 6}, {7, 6}, {0, -7}}, fill);
    case 8:
      return polygonAt(x, y, {{-6, 0}, {-3, -5}, {3, -5}, {6, 0}, {3, 5}, {-3, 5}}, fill);
    // Class 9, and any k outside 1-9 as well, gets this house-shaped pentagon.
    default:
      return polygonAt(x, y, {{-5, 5}, {5, 5}, {5, -1}, {0, -6}, {-5, -1}}, fill);
  }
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

std::string markRing(Mark mark, double x, double y) {
  switch (mark) {
    case Mark::kChanged:
      // The stroke straddles the radius, so the ring reaches 10.5 + 2.5 / 2 = 11.75 pixels, just
      // inside kRingRadius.
      return "<circle" + attr("cx", x) + attr("cy", y) + attr("r", 10.5) +
             " fill=\"none\" stroke=\"#e07b00\" stroke-width=\"2.5\"/>";
    case Mark::kAdded:
      return "<rect" + attr("x", x - 9.5) + attr("y", y - 9.5) +
             " width=\"19\" height=\"19\" rx=\"3\" fill=\"none\" stroke=\"#12a04a\" "
             "stroke-width=\"2.5\"/>";
    case Mark::kDeleted:
      return "<circle" + attr("cx", x) + attr("cy", y) + attr("r", 10.5) +
             " fill=\"none\" stroke=\"#555\" stroke-width=\"2\" stroke-dasharray=\"3,2\"/>" +
             "<line" + attr("x1", x - 7.5) + attr("y1", y + 7.5) + attr("x2", x + 7.5) +
             attr("y2", y - 7.5) + " stroke=\"#555\" stroke-width=\"2\"/>";
    default:
      return "";
  }
}

std::string centreCross(double x, double y, double size, std::string_view title) {
  std::string cross = "<g stroke=\"#c0178a\" stroke-width=\"1.5\" fill=\"none\">";
  if (!title.empty()) cross += "<title>" + xmlText(title) + "</title>";
  // The empty styles let both arms inherit the stroke of the enclosing group.
  return cross + lineFromTo(x - size, y, x + size, y, "") +
         lineFromTo(x, y - size, x, y + size, "") + "<circle" + attr("cx", x) + attr("cy", y) +
         attr("r", size * 0.6) + "/></g>\n";
}

std::string textAt(double x, double y, std::string_view anchor, std::string_view text,
                   std::string_view extra) {
  // extra directly follows a closing quote, so unless empty it must begin with a blank; lineFromTo
  // puts that blank before its style itself.
  return "<text" + attr("x", x) + attr("y", y) + " text-anchor=\"" + std::string(anchor) + "\"" +
         std::string(extra) + ">" + xmlText(text) + "</text>\n";
}

std::string lineFromTo(double x1, double y1, double x2, double y2, std::string_view style) {
  return "<line" + attr("x1", x1) + attr("y1", y1) + attr("x2", x2) + attr("y2", y2) + " " +
         std::string(style) + "/>\n";
}

}  // namespace kav
