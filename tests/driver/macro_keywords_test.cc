#include <gtest/gtest.h>

#include <string>

#include "testing/golden.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::datLines;
using testing::Record;
using testing::runKav;
using testing::SceneryBuilder;

std::string area() {
  return SceneryBuilder().centre(16384, 16384).add(Record(2, 40).position(1000, 2000)).build();
}

// The report from the first echo on: the run's first action is "report", so
// nothing of the instructions stands before it.
std::string reportTail(const testing::KavRun& run) {
  const std::string& report = run.file("job.RPT");
  size_t at = report.find(" Ref:");
  return at == std::string::npos ? "" : report.substr(at);
}

// The diagnose line after each echo: after "report" the reset fills the
// empty position from the centre; inside the macro file the reset takes the
// heading back to the base; at its end the position and heading come back.
TEST(MacroTest, HeadingsCountFromTheCallAndThePositionComesBack) {
  testing::KavRun run = runKav(
      {{"area.sc1", area()},
       {"job.DAT", datLines({"input", "area", "diagnose", "report", "east", "100", "north", "100",
                             "heading", "90", "macro", "tower", "heading", "45", "end"})},
       // Inside: "heading 0" is the heading of the call; a bearing of 0
       // degrees points along it, i.e. east.
       {"tower.mac", datLines({"heading", "0", "relative", "0", "1", "report", "end"})}},
      "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.stdoutText.find("  Attempting to open tower (MACro file)\n"), std::string::npos);
  testing::expectMatchesGolden(reportTail(run), "tests/golden/macro/headings_from_the_call.txt");
}

TEST(MacroTest, BaseHeadingIncludesFsNorth) {
  // With fsnorth 10 "heading 100" is 900 tenths; the base is 1000, the
  // heading before the correction, and "heading 10" inside gives 1000 again.
  testing::KavRun run =
      runKav({{"area.sc1", area()},
              {"job.DAT", datLines({"input", "area", "diagnose", "report", "fsnorth", "10",
                                    "heading", "100", "dir", ""})},
              {"dir.mac", datLines({"heading", "10", ""})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.stdoutText.find("  Attempting to open dir (MACro file)\n"), std::string::npos);
  testing::expectMatchesGolden(reportTail(run), "tests/golden/macro/base_heading_with_fsnorth.txt");
}

TEST(MacroTest, BaseHeadingKeepsTheSignOfANegativeFsNorth) {
  // fsnorth -10 and heading 355 give 50 tenths; the base is -100 + 50 = -50,
  // which a reset inside the macro file makes the heading.
  testing::KavRun run =
      runKav({{"area.sc1", area()},
              {"job.DAT", datLines({"input", "area", "diagnose", "report", "fsnorth", "-10",
                                    "heading", "355", "macro", "m"})},
              {"m.mac", datLines({"report", "heading", "0", "end"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string tail = reportTail(run);
  EXPECT_NE(tail.find(" Ref: 4       Instruction: HEADING\n"
                      " E:16384.0000  N:16384.0000  H: 50\n"
                      " Ref: 5       Instruction: MACRO\n"
                      " E:16384.0000  N:16384.0000  H: 50\n"
                      " Ref: 6       Instruction: REPORT\n"
                      " E:16384.0000  N:16384.0000  H:-50\n"
                      " Ref: 7       Instruction: HEADING\n"
                      " E:16384.0000  N:16384.0000  H: 50\n"),
            std::string::npos)
      << tail;
}

TEST(MacroTest, InstructionsAMacroIgnores) {
  testing::KavRun run = runKav(
      {{"area.sc1", area()},
       {"job.DAT", datLines({"input", "area", "outdir", "o", "report", "macro", "m.dat", "end"})},
       {"o/.keep", ""},
       // A nested call drops its name; "output", "input" and "save" do
       // nothing; "outdir" is set already, so its value is an item of its own.
       {"m.dat", datLines({"macro", "other", "output", "x", "input", "y", "save", "outdir",
                           "elsewhere", "end", "never read"})}},
      "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.stdoutText.find("other (MACro file)"), std::string::npos);
  EXPECT_EQ(reportTail(run),
            " Ref: 2       Instruction: REPORT\n"
            " Ref: 3       Instruction: MACRO\n"
            " Ref: 4       Instruction: MACRO\n"
            " Ref: 5       Instruction: OUTPUT\n"
            " Ref: 6       Instruction: INPUT\n"
            " Ref: 7       Instruction: SAVE\n"
            " Ref: 8       Instruction: OUTDIR\n"
            " Ref: 9       Comment: elsewhere\n"
            " Ref: 10      Instruction: END\n"
            " Ref: 11      Instruction: END\n");
  EXPECT_FALSE(run.has("o/x.sc1"));
  EXPECT_FALSE(run.has("x.sc1"));
}

TEST(MacroTest, DirectoryStillEmptyIsSetInsideTheMacro) {
  // The library directory is empty at the call, so the macro sets it and its
  // value is no item of its own; a second "libdir" then leaves it alone.
  testing::KavRun run = runKav({{"area.sc1", area()},
                                {"job.DAT", datLines({"input", "area", "report", "macro", "m"})},
                                {"m.mac", datLines({"libdir", "lib", "libdir", "other", "end"})}},
                               "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(reportTail(run),
            " Ref: 1       Instruction: REPORT\n"
            " Ref: 2       Instruction: MACRO\n"
            " Ref: 3       Instruction: LIBDIR\n"
            " Ref: 4       Instruction: LIBDIR\n"
            " Ref: 5       Comment: other\n"
            " Ref: 6       Instruction: END\n"
            " Ref: 7       Instruction: END\n");
}

TEST(MacroTest, MainFileEndingWithTheCallRunsTheMacroThenEnds) {
  testing::KavRun run = runKav({{"area.sc1", area()},
                                {"job.DAT", datLines({"input", "area", "report", "macro"}) + "m"},
                                {"m.mac", datLines({"all", "end"})}},
                               "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(reportTail(run),
            " Ref: 1       Instruction: REPORT\n"
            " Ref: 2       Instruction: MACRO\n"
            " Ref: 3       Instruction: ALL\n"
            " Ref: 4       Instruction: END\n"
            " Ref: 5       Instruction: END\n");
}

TEST(MacroTest, MissingMacroFileEndsTheRun) {
  testing::KavRun run = runKav({{"job.DAT", datLines({"macro", "tower", "end"})}}, "job");
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_NE(run.stdoutText.find("  Attempting to open tower (MACro file)\n"), std::string::npos);
  EXPECT_NE(run.stderrText.find("tower.mac"), std::string::npos);
  EXPECT_FALSE(run.has("job.RPT"));
}

TEST(MacroTest, MacroFoundIgnoringCase) {
  testing::KavRun run = runKav({{"area.sc1", area()},
                                {"job.DAT", datLines({"input", "area", "macro", "tower", "end"})},
                                {"TOWER.MAC", datLines({"report", "end"})}},
                               "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(reportTail(run).find("Instruction: REPORT"), std::string::npos);
}

TEST(MacroTest, PositionNotSetAtTheCallStaysTheCentreDefault) {
  // Called before any position is set, the macro file leaves the position
  // unset: the next reset takes the input's centre again, not 0,0.
  SceneryBuilder centred;
  centred.centre(20000, 30000).add(Record(2, 40));
  testing::KavRun run = runKav(
      {{"area.sc1", centred.build()},
       {"job.DAT", datLines({"input", "area", "diagnose", "macro", "tower", "report", "end"})},
       {"tower.mac", datLines({"report", "north", "5", "end"})}},
      "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(reportTail(run),
            " Ref: 3       Instruction: REPORT\n"
            " E:20000.0000  N:30000.0000  H:  0\n"
            " Ref: 4       Instruction: NORTH\n"
            " E:20000.0000  N:    5.0000  H:  0\n"
            " Ref: 5       Instruction: END\n"
            " E:20000.0000  N:30000.0000  H:  0\n"
            " Ref: 6       Instruction: REPORT\n"
            " E:20000.0000  N:30000.0000  H:  0\n"
            " Ref: 7       Instruction: END\n"
            " E:20000.0000  N:30000.0000  H:  0\n");
}

}  // namespace
}  // namespace kav
