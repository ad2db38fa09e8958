// "poly", "river", "road" and "patch" end to end: the report lines before
// each echo, the saved file, and the tags a report-only run lists from it.
#include <gtest/gtest.h>

#include <string>

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::datLines;
using testing::Record;
using testing::runKav;
using testing::SceneryBuilder;

// A shape object of class k, colour c, 55 bytes: its colour command at 23,
// then the byte after it, an outline of a start point and three segments,
// and end bytes.
Record shape(int k, int c) {
  Record r(k, 55);
  r.byte(23, 0x25).word(24, 0x02E2).colour(c).byte(28, 0x2F);
  r.byte(29, 0x40).byte(34, 0x41).word(35, 300).word(37, 400).byte(39, 0x41).byte(44, 0x41);
  for (int at = 49; at < 55; ++at) r.byte(at, 0x29);
  return r.position(16384 + 10 * k, 16384 + 20 * k);
}

std::string scenery() {
  return SceneryBuilder()
      .centre(16384, 16384)
      .add(shape(2, 4))
      .add(shape(2, 7))
      .add(shape(3, 1))
      .add(shape(4, 12))
      .add(Record(8, 50))
      .build();
}

TEST(ShapeInstructionsTest, ALitNightSceneryIsRewrittenSavedAndListedWithItsTags) {
  testing::KavRun run =
      runKav({{"area.sc1", scenery()},
              {"job.DAT",
               datLines({"input", "area", "output", "out", "#", "1", "x4", "poly", "all", "rivers",
                         "lights", "#", "1", "road", "patch", "7", "5", "save", "end"})}},
             "job");
  ASSERT_EQ(run.exitStatus, 0) << run.stdoutText << run.stderrText;
  const std::string& report = run.file("job.RPT");
  const std::string expected =
      " Polygon # 1  magnified by  4 \n"
      "  Executed: element type 2   # 1  day: 0  dusk: 0  nite: 0 \n"
      " Ref: 4       Instruction: POLY\n"
      " Ref: 5       Instruction: ALL\n"
      "  Executed: element type 3   # 1  day: 1  dusk: 8  nite: 10 \n"
      " Ref: 6       Instruction: RIVERS\n"
      " Ref: 7       Instruction: LIGHTS\n"
      " Ref: 8       Instruction: #\n"
      // "#" derives nothing: the road keeps the river's colours.
      "  Executed: element type 4   # 1  day: 1  dusk: 8  nite: 10 \n"
      " Ref: 9       Instruction: ROAD\n"
      "  Executed: element type 8   # 2  day: 5  dusk: 5  nite: 5 \n"
      "  Marking object  2  element  2  for deletion\n"
      " Ref: 10      Instruction: PATCH\n";
  EXPECT_NE(report.find(expected), std::string::npos) << report;

  // Input 313 bytes: two polygons and the river +35 each, the road +35 and
  // its light part (skip 3, colour 2, one dotted line 14), the gate 55 + 35,
  // polygon 2 deleted.
  const std::string& out = run.file("out.sc1");
  EXPECT_EQ(out.size(), 313u + 35 + 35 + 35 + 19 + 90 - 55);
  EXPECT_EQ(testing::wordOf(out, 0), static_cast<int>(out.size()));

  testing::KavRun listing =
      runKav({{"out.sc1", out}, {"EZC.DAT", datLines({"report"})}}, "out.sc1 /r");
  EXPECT_EQ(listing.exitStatus, 0) << listing.stderrText;
  const std::string& listed = listing.file("EZC.RPT");
  for (const char* lines : {
           "\n   1 (S) R:    0  (RC)\n -----------------\n Object class: polygon  [2] total:  1 \n",
           "\n   1 (S) R:    0  (RC)\n -----------------\n Object class: river    [3] total:  1 \n",
           "\n   1 (S) R:    0  (RL)\n -----------------\n Object class: road     [4] total:  1 \n",
           "\n   2 (S) R:    0  N:16424.0000  E:16404.0000  (RC)\n"
           " -----------------\n Object class: gate     [8] total:  2 \n",
       }) {
    EXPECT_NE(listed.find(lines), std::string::npos) << lines << listed;
  }
}

TEST(ShapeInstructionsTest, WithoutASelectionPolyAsksWhetherToGoOn) {
  testing::KavRun run =
      runKav({{"area.sc1", scenery()},
              {"job.DAT", datLines({"input", "area", "output", "out", "poly", "save", "end"})}},
             "job", "y\n");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.stdoutText.find("  NONE is not a valid option (POLY)  Proceed? (Y/N)"),
            std::string::npos)
      << run.stdoutText;
  EXPECT_EQ(run.file("out.sc1"), scenery());
}

TEST(ShapeInstructionsTest, APolygonBodyWithAnUnknownCommandEndsTheRunUnsaved) {
  const std::string file =
      SceneryBuilder().centre(16384, 16384).add(shape(2, 4).byte(34, 0x2A)).build();
  testing::KavRun run =
      runKav({{"area.sc1", file},
              {"job.DAT", datLines({"input", "area", "output", "out", "all", "poly", "save"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_NE(run.stdoutText.find("\nCorrupt file\n"), std::string::npos);
  EXPECT_FALSE(run.has("out.sc1"));
}

}  // namespace
}  // namespace kav
