#include "driver/dispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/run_state.h"

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::KavRun;
using testing::runKav;

std::string minimalScenery() { return testing::SceneryBuilder().headerLength(41).build(); }

KavRun runJob(const std::string& dat) {
  return runKav({{"area.sc1", minimalScenery()}, {"EZC.DAT", dat}}, "area.sc1");
}

TEST(EchoTest, RefNumberZoneAndEchoText) {
  struct Case {
    int32_t count;
    const char* text;
    bool comment;
    const char* line;
  };
  const Case cases[] = {
      {0, "poly", false, " Ref: 0       Instruction: POLY"},
      {32767, "Hello, World", true, " Ref: 32767   Comment: Hello, World"},
      {123456789, "x4", false, " Ref: 123456789             Instruction: X4"},
      {5, "save\t", true, " Ref: 5       Comment: save\t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    testing::TestRun t;
    t.openReport();
    t.run().files.filesOpen = true;
    t.run().settings.instructionCount = c.count;
    echoInstruction(t.run(), c.text, c.comment);
    EXPECT_EQ(t.consoleText(), std::string(c.line) + "\n");
    EXPECT_EQ(t.reportText(), std::string(c.line) + "\n");
  }
}

TEST(EchoTest, NothingBeforeTheFilesOpenAndDiagnoseLineInTheReportOnly) {
  testing::TestRun t;
  t.openReport();
  echoInstruction(t.run(), "north", false);
  EXPECT_EQ(t.consoleText(), "");

  t.run().files.filesOpen = true;
  t.run().settings.diagnose = true;
  t.run().params.positionEast = -12.34567;
  t.run().params.positionNorth = 20000.25;
  t.run().params.heading = 1800;
  echoInstruction(t.run(), "north", false);
  EXPECT_EQ(t.consoleText(), " Ref: 0       Instruction: NORTH\n");
  EXPECT_EQ(t.reportText(),
            " Ref: 0       Instruction: NORTH\n"
            " E:  -12.3457  N:20000.2500  H:%1800\n");
}

// The size test waits for the working files: before them the output size is
// unknown, so a negative limit only takes effect once they are open. Then the
// item is dropped, the output saved and the run ends normally.
TEST(DispatchTest, SizeTestOnlyOnceTheFilesAreOpen) {
  KavRun run = runJob("filesize,-1\r\nnorth,5\r\nfoo\r\nreport\r\nbar\r\nsave\r\n\r\n");
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  const std::string& report = run.file("EZC.RPT");
  EXPECT_NE(report.find(" Ref: 3       Instruction: REPORT\n"
                        "*** Exceeding filesize limit, instruction skipped ***\n"),
            std::string::npos)
      << report;
  EXPECT_EQ(report.find("bar"), std::string::npos);
  EXPECT_EQ(report.find("END"), std::string::npos);
  EXPECT_TRUE(run.has("EZC.sc1"));
  EXPECT_FALSE(run.has("kav.xxx"));
}

// "delete", "setrange", "import" and "export" read their values before the
// working files open, "patch" and "locate" after: values that run past the
// end of the file stop the run before or after the listing.
TEST(DispatchTest, ValuesReadBeforeOrAfterTheFilesOpen) {
  struct Case {
    const char* dat;
    bool listed;
  };
  const Case cases[] = {
      {"delete\r\n2\r\n", false},          {"del\r\n2\r\n", false},
      {"setrange\r\n2\r\n3\r\n", false},   {"import\r\nf.obj\r\n", false},
      {"export\r\nf.obj\r\n2\r\n", false}, {"patch\r\n3\r\n", true},
      {"locate\r\n2\r\n", true},           {"loc\r\n2\r\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dat);
    KavRun run = runJob(c.dat);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_NE(run.stderrText.find("EZC.DAT"), std::string::npos);
    EXPECT_EQ(run.has("EZC.RPT"), c.listed);
  }
}

TEST(DispatchTest, KeywordsMatchInAnyCaseAndValuesOnEitherLine) {
  KavRun run = runJob("report\r\nNORTH,5\r\nNorth\r\n6\r\n\"save\"\r\n\r\n");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string& report = run.file("EZC.RPT");
  EXPECT_NE(report.find(" Ref: 1       Instruction: NORTH\n"
                        " Ref: 2       Instruction: NORTH\n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(" Ref: 3       Instruction: SAVE\n"), std::string::npos);
  EXPECT_TRUE(run.has("EZC.sc1"));
}

}  // namespace
}  // namespace kav
