// "locate" end to end: the diagnose line after each echo shows the position.
#include "actions/locate.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/diagnose_job.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

// Elements are numbered within their class in the order they are added, so the polygons are 2,1 to
// 2,3 and the building is 9,1.
std::string locateReport(std::initializer_list<std::string> instructions) {
  using testing::Record;
  // A polygon has its '$' at 9, East at 11 and North at 19. The four bytes of North need 19 to 22,
  // and a 22-byte record ends at 21.
  const std::string area =
      testing::SceneryBuilder()
          .centre(16384, 16384)
          // Polygon 1 carries its reference point; polygon 2 has no "$".
          .add(Record(2, 40).byte(9, '$').coordinate(11, 1000.5).coordinate(19, 2000.25))
          .add(Record(2, 40).coordinate(11, 7).coordinate(19, 7))
          .add(Record(2, 22).byte(9, '$'))  // too short for the north code
          // Buildings have theirs 8 bytes further on.
          .add(Record(9, 50).byte(17, '$').coordinate(19, 3000).coordinate(27, 4000))
          .build();
  return testing::diagnoseTrace(area, instructions);
}

// "exact" doesn't move the position itself; it supplies the address for the "locate" without
// arguments that follows. So Ref 5 still shows the building's position and Ref 6 returns to the
// polygon's.
TEST(LocateTest, TakesTheReferencePointOfTheObject) {
  EXPECT_EQ(locateReport({"locate", "2", "1", "loc", "9", "1", "exact", "2", "1", "locate", "end"}),
            " Ref: 2       Instruction: REPORT\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            " Ref: 3       Instruction: LOCATE\n"
            " E: 1000.5000  N: 2000.2500  H:  0\n"
            " Ref: 4       Instruction: LOC\n"
            " E: 3000.0000  N: 4000.0000  H:  0\n"
            " Ref: 5       Instruction: EXACT\n"
            " E: 3000.0000  N: 4000.0000  H:  0\n"
            " Ref: 6       Instruction: LOCATE\n"
            " E: 1000.5000  N: 2000.2500  H:  0\n"
            " Ref: 7       Instruction: END\n"
            " E: 1000.5000  N: 2000.2500  H:  0\n");
}

// Polygon 2 holds 7 and 7 where the coordinates belong, which would show up as the position if the
// '$' were not required. Polygon 3 has the '$' but is cut short. Element 2,4 and class 0 don't
// exist and are refused with other messages. After all four the position is still the centre.
TEST(LocateTest, ObjectsWithoutAPositionLeaveItAlone) {
  EXPECT_EQ(locateReport({"locate", "2", "2", "locate", "2", "3", "locate", "2", "4", "locate", "0",
                          "1", "end"}),
            " Ref: 2       Instruction: REPORT\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            " LOCATE could not determine postion\n"
            " Ref: 3       Instruction: LOCATE\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            " LOCATE could not determine postion\n"
            " Ref: 4       Instruction: LOCATE\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            "  Instruction skipped (no such element)\n"
            " Ref: 5       Instruction: LOCATE\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            "  Instruction skipped (no such object type)\n"
            " Ref: 6       Instruction: LOCATE\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            " Ref: 7       Instruction: END\n"
            " E:16384.0000  N:16384.0000  H:  0\n");
}

}  // namespace
}  // namespace kav
