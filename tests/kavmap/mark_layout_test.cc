// The placement of marks and labels: a crowd at one point beside a spread
// field, every mark clear of the others, every label clear of labels and
// marks, all inside the area.
#include "kavmap/mark_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kav {
namespace {

bool overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(MarkLayoutTest, SpreadsACrowdAndKeepsTheFieldInPlace) {
  const Box area = {90, 50, 730, 690};
  std::vector<MarkToPlace> marks;
  // 200 marks 40 pixels apart, then 40 at one point among them.
  for (int i = 0; i < 200; ++i) {
    const int column = i % 15, row = i / 15;
    marks.push_back({110.0 + column * 40, 70.0 + row * 40, 9, std::to_string(i + 1)});
  }
  for (int i = 0; i < 40; ++i) marks.push_back({410, 370, 12, std::to_string(201 + i)});
  const std::vector<PlacedMark> placed = placeMarks(marks, area);
  ASSERT_EQ(placed.size(), marks.size());
  int moved = 0, labelled = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    const PlacedMark& p = placed[i];
    const double r = marks[i].radius;
    EXPECT_TRUE(p.x - r >= area.left && p.x + r <= area.right && p.y - r >= area.top &&
                p.y + r <= area.bottom)
        << i;
    EXPECT_EQ(p.moved, std::hypot(p.x - marks[i].x, p.y - marks[i].y) > 0.5) << i;
    moved += p.moved ? 1 : 0;
    for (size_t j = 0; j < i; ++j) {
      const double apart = std::hypot(p.x - placed[j].x, p.y - placed[j].y);
      EXPECT_GE(apart, r + marks[j].radius) << i << " and " << j;
    }
    if (!p.label) continue;
    ++labelled;
    EXPECT_NEAR(p.label->right - p.label->left, labelWidth(marks[i].label), 1e-9);
    for (size_t j = 0; j < placed.size(); ++j) {
      const double rj = marks[j].radius;
      const Box mark = {placed[j].x - rj, placed[j].y - rj, placed[j].x + rj, placed[j].y + rj};
      EXPECT_FALSE(overlap(*p.label, mark)) << "label " << i << ", mark " << j;
      if (j != i && placed[j].label) {
        EXPECT_FALSE(overlap(*p.label, *placed[j].label)) << i << " and " << j;
      }
    }
  }
  // The spread field keeps its points, bar the ones the crowd reaches; the
  // crowd but its first keeps leaders to its point.
  EXPECT_GE(moved, 39);
  EXPECT_LE(moved, 39 + 20);
  EXPECT_FALSE(placed[0].moved);
  EXPECT_GT(labelled, 200);
}

// A label keeps clear of the lines drawn: with an outline running right
// from the mark, from far outside the area, it goes to the left.
TEST(MarkLayoutTest, ALabelKeepsClearOfOutlines) {
  const Box area = {0, 0, 200, 200};
  const std::vector<PlacedMark> free = placeMarks({{100, 100, 9, "12"}}, area);
  ASSERT_TRUE(free[0].label);
  EXPECT_GT(free[0].label->left, 100);
  const std::vector<PlacedMark> placed =
      placeMarks({{100, 100, 9, "12"}}, area, {{100, 100, 1e9, 100}});
  ASSERT_TRUE(placed[0].label);
  EXPECT_LT(placed[0].label->right, 100);
  EXPECT_GT(placed[0].label->bottom, 96);  // beside the mark, not above it
}

// A mark whose point lies on the area's edge moves in, with a leader.
TEST(MarkLayoutTest, AMarkOnTheEdgeMovesIn) {
  const std::vector<PlacedMark> placed = placeMarks({{0, 50, 9, ""}}, {0, 0, 100, 100});
  EXPECT_TRUE(placed[0].moved);
  EXPECT_GE(placed[0].x, 9);
}

// Where there is no free place within reach, a mark stays on its point
// rather than leaving the area.
TEST(MarkLayoutTest, AFullAreaLeavesMarksOnTheirPoints) {
  const Box area = {0, 0, 20, 20};
  const std::vector<PlacedMark> placed = placeMarks({{10, 10, 9, "1"}, {10, 10, 9, "2"}}, area);
  EXPECT_FALSE(placed[0].moved);
  EXPECT_FALSE(placed[1].moved);
  EXPECT_FALSE(placed[1].label);
}

}  // namespace
}  // namespace kav
