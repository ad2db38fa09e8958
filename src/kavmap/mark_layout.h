// Where the marks and their number labels go, so that none covers another:
// a mark whose true point lies too close to one already placed moves out
// around that point, ring by ring, and keeps a leader to it; a label goes
// beside its mark where it covers no other label, mark or outline, or is
// left out.
#ifndef KAV_KAVMAP_MARK_LAYOUT_H_
#define KAV_KAVMAP_MARK_LAYOUT_H_

#include <optional>
#include <string>
#include <vector>

namespace kav {

struct Box {
  double left = 0, top = 0, right = 0, bottom = 0;
};

// One mark to place: its true point and the radius it covers, in pixels, and
// its label's text (none when empty).
struct MarkToPlace {
  double x = 0, y = 0;
  double radius = 0;
  std::string label;
};

struct PlacedMark {
  double x = 0, y = 0;       // where the mark is drawn
  bool moved = false;        // drawn away from its true point, with a leader
  std::optional<Box> label;  // where its label goes, if anywhere
};

// A line drawn on the map that labels keep clear of.
struct Segment {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The size of a label of `text` in the map's label font.
double labelWidth(const std::string& text);
constexpr double kLabelHeight = 10;

// Places the marks in order, each where it covers none placed before it,
// wholly inside `area` (a mark on the area's edge moves in); a mark with no
// free place within reach stays on its point.
// Then places the labels in the same order, clear of the marks, of each
// other and of `lines` (the outlines).
std::vector<PlacedMark> placeMarks(const std::vector<MarkToPlace>& marks, const Box& area,
                                   const std::vector<Segment>& lines = {});

}  // namespace kav

#endif  // KAV_KAVMAP_MARK_LAYOUT_H_
