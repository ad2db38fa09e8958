// Pairing the objects of two files: by class and reference point, those
// with the same bytes first, in file order.
#include "kavmap/map_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav {
namespace {

struct Object {
  int k;
  double east;
  std::string bytes;
};

MapScenery sceneryOf(const std::vector<Object>& objects) {
  MapScenery scenery;
  for (const Object& o : objects) {
    MapObject object;
    object.objectClass = o.k;
    object.at = MapPoint{o.east, 20000};
    object.bytes = o.bytes;
    scenery.objects.push_back(object);
  }
  return scenery;
}

// The marks of the later file's objects, then of the earlier file's deleted
// ones: "u", "c", "a", "d".
std::string marksText(const MapScenery& marked) {
  std::string text;
  for (const MapObject& o : marked.objects) {
    text += o.mark == Mark::kUnchanged ? "u"
            : o.mark == Mark::kChanged ? "c"
            : o.mark == Mark::kAdded   ? "a"
                                       : "d";
  }
  return text;
}

TEST(MapMarksTest, PairsByClassAndPlaceSameBytesFirst) {
  struct Case {
    const char* what;
    std::vector<Object> before, after;
    std::string marks;
  };
  const std::vector<Case> cases = {
      {"same place, same bytes", {{2, 1, "A"}}, {{2, 1, "A"}}, "u"},
      {"same place, other bytes", {{2, 1, "A"}}, {{2, 1, "B"}}, "c"},
      {"moved", {{2, 1, "A"}}, {{2, 2, "A"}}, "ad"},
      {"other class at the same place", {{2, 1, "A"}}, {{8, 1, "A"}}, "ad"},
      // A building lit for the night and its hazard light at the same point.
      {"rewritten, and one added at its place", {{9, 1, "B"}}, {{9, 1, "N"}, {9, 1, "H"}}, "ca"},
      {"the one with the same bytes is the partner",
       {{9, 1, "B"}},
       {{9, 1, "H"}, {9, 1, "B"}},
       "au"},
      {"in file order among equals", {{9, 1, "B"}, {9, 1, "B"}}, {{9, 1, "B"}}, "ud"},
      {"nothing before", {}, {{1, 1, "A"}, {2, 1, "B"}}, "aa"},
  };
  for (const Case& c : cases) {
    MapScenery after = sceneryOf(c.after);
    const MarkCounts counts = markChanges(sceneryOf(c.before), after);
    EXPECT_EQ(marksText(after), c.marks) << c.what;
    int total = 0;
    for (const int n : counts) total += n;
    EXPECT_EQ(total, static_cast<int>(c.marks.size())) << c.what;
  }
}

}  // namespace
}  // namespace kav
