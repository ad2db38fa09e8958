#include "kavmap/map_frame.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kav {
namespace {

// The part of the map area the framed extent fills, leaving a margin.
constexpr double kExtentShare = 0.86;
// The smallest extent drawn, in position units, so that a single point
// still gets a frame with values.
constexpr double kMinimumSpan = 1.0;
// Below this many placed objects the percentiles say little: all are framed.
constexpr size_t kFewObjects = 20;
constexpr double kLowShare = 0.02;
constexpr double kHighShare = 0.98;
// What --around takes, in position units.
constexpr double kMostPosition = 1e6;
constexpr double kLeastRadius = 1e-4;
constexpr double kMostRadius = 1e5;

Frame frameOf(double minEast, double maxEast, double minNorth, double maxNorth,
              double minimumSpan = kMinimumSpan) {
  Frame frame;
  frame.midEast = (minEast + maxEast) / 2;
  frame.midNorth = (minNorth + maxNorth) / 2;
  frame.span = std::max({maxEast - minEast, maxNorth - minNorth, minimumSpan});
  frame.scale = kMapSize * kExtentShare / frame.span;
  return frame;
}

Frame frameOfPoints(const std::vector<MapPoint>& points) {
  auto [minE, maxE] = std::minmax_element(points.begin(), points.end(),
                                          [](auto& a, auto& b) { return a.east < b.east; });
  auto [minN, maxN] = std::minmax_element(points.begin(), points.end(),
                                          [](auto& a, auto& b) { return a.north < b.north; });
  return frameOf(minE->east, maxE->east, minN->north, maxN->north);
}

// The values at the low and high shares of `values`, the ranks rounded
// inwards: of 20 to 50 values the lowest and the highest are left out, so
// that one object far away does not shrink the others to a dot.
std::pair<double, double> percentiles(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const double last = static_cast<double>(values.size() - 1);
  return {values[static_cast<size_t>(std::ceil(kLowShare * last))],
          values[static_cast<size_t>(std::floor(kHighShare * last))]};
}

std::optional<double> numberOf(const std::string& text) {
  if (text.empty() || text.find_first_of(" \t\n") != std::string::npos) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

bool Frame::holds(MapPoint at) const {
  const double px = x(at.east), py = y(at.north);
  return px >= kMapLeft && px <= kMapLeft + kMapSize && py >= kMapTop && py <= kMapTop + kMapSize;
}

Frame chooseFrame(const MapScenery& scenery, const FrameChoice& choice) {
  if (choice.around) {
    const MapArea& a = *choice.around;
    return frameOf(a.middle.east - a.radius, a.middle.east + a.radius, a.middle.north - a.radius,
                   a.middle.north + a.radius, 0);
  }
  std::vector<double> easts, norths;
  for (const MapObject& object : scenery.objects) {
    if (!object.at) continue;
    easts.push_back(object.at->east);
    norths.push_back(object.at->north);
  }
  if (!choice.all && easts.size() >= kFewObjects) {
    const auto [minE, maxE] = percentiles(std::move(easts));
    const auto [minN, maxN] = percentiles(std::move(norths));
    return frameOf(minE, maxE, minN, maxN);
  }
  std::vector<MapPoint> points = {scenery.centre};
  for (const MapObject& object : scenery.objects) {
    if (object.at) points.push_back(*object.at);
    for (const std::vector<MapPoint>& line : object.outlines) {
      points.insert(points.end(), line.begin(), line.end());
    }
  }
  return frameOfPoints(points);
}

std::optional<MapArea> parseArea(const std::string& text) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', from)) {
    parts.push_back(text.substr(from, comma - from));
    from = comma + 1;
  }
  parts.push_back(text.substr(from));
  if (parts.size() != 3) return std::nullopt;
  const std::optional<double> east = numberOf(parts[0]);
  const std::optional<double> north = numberOf(parts[1]);
  const std::optional<double> radius = numberOf(parts[2]);
  const auto within = [](std::optional<double> v, double low, double high) {
    return v && *v >= low && *v <= high;
  };
  if (!within(east, -kMostPosition, kMostPosition) ||
      !within(north, -kMostPosition, kMostPosition) || !within(radius, kLeastRadius, kMostRadius)) {
    return std::nullopt;
  }
  return MapArea{{*east, *north}, *radius};
}

}  // namespace kav
