#include "kavmap/mark_layout.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

namespace kav {
namespace {

// Free space kept between two marks, and between a label and what it
// stands beside.
constexpr double kGap = 1.5;
// How far out a mark may move: rings of its own size.
constexpr int kMaxRings = 40;
constexpr double kCellSize = 24;
// The boxes along a line that labels keep clear of are this far apart.
constexpr double kLineStep = 4;
// Average advance of a digit of the 9-pixel label font.
constexpr double kLabelCharWidth = 5.2;

// Boxes by the grid cells they touch, for looking up what lies near.
class BoxGrid {
 public:
  void add(const Box& box) {
    const size_t index = boxes_.size();
    boxes_.push_back(box);
    forCells(box, [&](long long key) { cells_[key].push_back(index); });
  }
  // Whether `box` overlaps a box added before, beyond `gap`.
  bool collides(const Box& box, double gap) const {
    bool hit = false;
    forCells(box, [&](long long key) {
      if (hit) return;
      auto found = cells_.find(key);
      if (found == cells_.end()) return;
      for (const size_t i : found->second) {
        const Box& o = boxes_[i];
        if (box.left < o.right + gap && o.left < box.right + gap && box.top < o.bottom + gap &&
            o.top < box.bottom + gap) {
          hit = true;
          return;
        }
      }
    });
    return hit;
  }

 private:
  template <typename F>
  static void forCells(const Box& box, F visit) {
    const auto cell = [](double v) { return static_cast<long long>(std::floor(v / kCellSize)); };
    for (long long cx = cell(box.left - kGap); cx <= cell(box.right + kGap); ++cx) {
      for (long long cy = cell(box.top - kGap); cy <= cell(box.bottom + kGap); ++cy) {
        visit(cx * 1000003LL + cy);
      }
    }
  }
  std::vector<Box> boxes_;
  std::unordered_map<long long, std::vector<size_t>> cells_;
};

// Placed marks by grid cell; marks are circles.
class CircleGrid {
 public:
  struct Circle {
    double x, y, r;
  };
  void add(Circle c) {
    const size_t index = circles_.size();
    circles_.push_back(c);
    cells_[key(cell(c.x), cell(c.y))].push_back(index);
    maxRadius_ = std::max(maxRadius_, c.r);
  }
  bool collides(Circle c) const {
    const double reach = c.r + maxRadius_ + kGap;
    for (long long cx = cell(c.x - reach); cx <= cell(c.x + reach); ++cx) {
      for (long long cy = cell(c.y - reach); cy <= cell(c.y + reach); ++cy) {
        auto found = cells_.find(key(cx, cy));
        if (found == cells_.end()) continue;
        for (const size_t i : found->second) {
          const Circle& o = circles_[i];
          const double least = c.r + o.r + kGap;
          if ((c.x - o.x) * (c.x - o.x) + (c.y - o.y) * (c.y - o.y) < least * least) return true;
        }
      }
    }
    return false;
  }

 private:
  static long long cell(double v) { return static_cast<long long>(std::floor(v / kCellSize)); }
  static long long key(long long cx, long long cy) { return cx * 1000003LL + cy; }
  std::vector<Circle> circles_;
  std::unordered_map<long long, std::vector<size_t>> cells_;
  double maxRadius_ = 0;
};

bool inside(const Box& area, double x, double y, double r) {
  return x - r >= area.left && x + r <= area.right && y - r >= area.top && y + r <= area.bottom;
}

// The first free place for `mark` wholly inside the area: its point, else
// around it on rings one mark apart, each ring's places one mark apart along
// it.
std::optional<std::pair<double, double>> freePlace(const MarkToPlace& mark, const Box& area,
                                                   const CircleGrid& placed) {
  if (inside(area, mark.x, mark.y, mark.radius) &&
      !placed.collides({mark.x, mark.y, mark.radius})) {
    return std::make_pair(mark.x, mark.y);
  }
  const double step = 2 * mark.radius + kGap;
  for (int ring = 1; ring <= kMaxRings; ++ring) {
    const double distance = ring * step;
    const int places = std::max(6, static_cast<int>(2 * std::numbers::pi * distance / step));
    // Each ring starts at another angle, so that the rings do not line up.
    const double start = ring * 0.6;
    for (int i = 0; i < places; ++i) {
      const double angle = start + 2 * std::numbers::pi * i / places;
      const double x = mark.x + distance * std::cos(angle);
      const double y = mark.y + distance * std::sin(angle);
      if (inside(area, x, y, mark.radius) && !placed.collides({x, y, mark.radius})) {
        return std::make_pair(x, y);
      }
    }
  }
  return std::nullopt;
}

Box circleBox(double x, double y, double r) { return {x - r, y - r, x + r, y + r}; }

// The part of `line` inside `area`, if any (Liang and Barsky's clipping).
std::optional<Segment> clipped(const Segment& line, const Box& area) {
  const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
  double from = 0, to = 1;
  const std::pair<double, double> edges[] = {{-dx, line.x1 - area.left},
                                             {dx, area.right - line.x1},
                                             {-dy, line.y1 - area.top},
                                             {dy, area.bottom - line.y1}};
  for (const auto& [p, q] : edges) {
    if (p == 0) {
      if (q < 0) return std::nullopt;
      continue;
    }
    const double t = q / p;
    if (p < 0) {
      from = std::max(from, t);
    } else {
      to = std::min(to, t);
    }
  }
  if (from > to) return std::nullopt;
  return Segment{line.x1 + from * dx, line.y1 + from * dy, line.x1 + to * dx, line.y1 + to * dy};
}

}  // namespace

double labelWidth(const std::string& text) {
  return kLabelCharWidth * static_cast<double>(text.size()) + 2;
}

std::vector<PlacedMark> placeMarks(const std::vector<MarkToPlace>& marks, const Box& area,
                                   const std::vector<Segment>& lines) {
  std::vector<PlacedMark> placed(marks.size());
  CircleGrid circles;
  for (size_t i = 0; i < marks.size(); ++i) {
    const MarkToPlace& mark = marks[i];
    const auto at = freePlace(mark, area, circles);
    placed[i].x = at ? at->first : mark.x;
    placed[i].y = at ? at->second : mark.y;
    placed[i].moved = std::hypot(placed[i].x - mark.x, placed[i].y - mark.y) > 0.5;
    circles.add({placed[i].x, placed[i].y, mark.radius});
  }
  // Labels keep clear of every mark and of the labels placed before them.
  BoxGrid taken;
  for (size_t i = 0; i < marks.size(); ++i) {
    taken.add(circleBox(placed[i].x, placed[i].y, marks[i].radius));
  }
  // The lines as small boxes along the part of them inside the area.
  for (const Segment& whole : lines) {
    const std::optional<Segment> line = clipped(whole, area);
    if (!line) continue;
    const double length = std::hypot(line->x2 - line->x1, line->y2 - line->y1);
    const int steps = static_cast<int>(length / kLineStep) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      taken.add(circleBox(line->x1 + t * (line->x2 - line->x1),
                          line->y1 + t * (line->y2 - line->y1), kLineStep / 2));
    }
  }
  for (size_t i = 0; i < marks.size(); ++i) {
    if (marks[i].label.empty()) continue;
    const double w = labelWidth(marks[i].label), h = kLabelHeight;
    const double x = placed[i].x, y = placed[i].y, r = marks[i].radius + kGap;
    // Right, left, above, below, then the four corners.
    const Box choices[] = {
        {x + r, y - h / 2, x + r + w, y + h / 2},
        {x - r - w, y - h / 2, x - r, y + h / 2},
        {x - w / 2, y - r - h, x + w / 2, y - r},
        {x - w / 2, y + r, x + w / 2, y + r + h},
        {x + r * 0.7, y - r * 0.7 - h, x + r * 0.7 + w, y - r * 0.7},
        {x - r * 0.7 - w, y - r * 0.7 - h, x - r * 0.7, y - r * 0.7},
        {x + r * 0.7, y + r * 0.7, x + r * 0.7 + w, y + r * 0.7 + h},
        {x - r * 0.7 - w, y + r * 0.7, x - r * 0.7, y + r * 0.7 + h},
    };
    for (const Box& box : choices) {
      if (box.left < area.left || box.right > area.right || box.top < area.top ||
          box.bottom > area.bottom || taken.collides(box, 0.5)) {
        continue;
      }
      taken.add(box);
      placed[i].label = box;
      break;
    }
  }
  return placed;
}

}  // namespace kav
