// The summary line on stderr at every end with the banner, and --strict,
// which turns a normal end that missed something into status 6 and changes
// nothing else.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "testing/kav_runner.h"
#include "testing/sample_scenery.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::runKav;

struct SummaryCase {
  const char* name;
  std::string dat;
  const char* answers;
  const char* summary;  // "" for an end without the banner
  int status;
  int strictStatus;
};

TEST(RunSummaryTest, CountsAndStrictStatusOfEachEnd) {
  const std::string head = "input,area\r\noutput,out\r\n";
  const SummaryCase cases[] = {
      {"all done", head + datLines({"all", "poly", "#,1", "delete,9,1", "save", "end"}), "",
       "kav: job.DAT: 2 actions, 1 changed, 0 added, 1 deleted, 0 skipped", 0, 0},
      {"one skipped", head + datLines({"all", "poly", "#,7", "building", "save", "end"}), "",
       "kav: job.DAT: 2 actions, 1 changed, 0 added, 0 deleted, 1 skipped", 0, 6},
      {"one matching nothing",
       head + datLines({"all", "poly", "find,color,13", "poly", "save", "end"}), "",
       "kav: job.DAT: 2 actions, 1 changed, 0 added, 0 deleted, 0 skipped", 0, 6},
      // The river's range is 10 already: the bytes stay and nothing counts.
      {"a change to the same bytes", head + datLines({"setrange,3,1,10", "save", "end"}), "",
       "kav: job.DAT: 1 actions, 0 changed, 0 added, 0 deleted, 0 skipped", 0, 6},
      {"a refused selection answered yes", head + datLines({"exact,2,1", "poly", "save", "end"}),
       "y\n", "kav: job.DAT: 1 actions, 0 changed, 0 added, 0 deleted, 1 skipped", 0, 6},
      // Their work lies elsewhere: the listing, the position, the file.
      {"report, locate and export",
       head + datLines({"report", "locate,9,2", "export,obj.exp,9,1", "save", "end"}), "",
       "kav: job.DAT: 3 actions, 0 changed, 0 added, 0 deleted, 0 skipped", 0, 0},
      {"locate without a reference point", head + datLines({"locate,9,1", "save", "end"}), "",
       "kav: job.DAT: 1 actions, 0 changed, 0 added, 0 deleted, 0 skipped", 0, 6},
      {"added objects", head + datLines({"ndb", "import,obj.exp,9", "save", "end"}), "",
       "kav: job.DAT: 2 actions, 0 changed, 2 added, 0 deleted, 0 skipped", 0, 0},
      // What the last save wrote counts, not what came after it.
      {"changes after the last save",
       head + datLines({"delete,9,1", "save", "delete,8,1", "all", "poly", "end"}), "",
       "kav: job.DAT: 3 actions, 0 changed, 0 added, 1 deleted, 0 skipped", 0, 0},
      {"no save: as the run left them", head + datLines({"delete,9,1", "end"}), "",
       "kav: job.DAT: 1 actions, 0 changed, 0 added, 1 deleted, 0 skipped", 0, 0},
      // A macro file's actions count; its END and the "save" there do not.
      {"actions of a macro file", head + datLines({"macro,m", "save", "end"}), "",
       "kav: job.DAT: 1 actions, 1 changed, 0 added, 0 deleted, 0 skipped", 0, 0},
      {"no action", head + datLines({"end"}), "",
       "kav: job.DAT: 0 actions, 0 changed, 0 added, 0 deleted, 0 skipped", 0, 0},
      // The first "poly" is refused its charge, the second never runs.
      {"size-limit end", head + datLines({"filesize,100", "all", "poly", "poly", "end"}), "",
       "kav: job.DAT: 1 actions, 0 changed, 0 added, 0 deleted, 2 skipped", 5, 5},
      {"refused save", datLines({"input", "area", "all", "poly", "save", "end"}), "",
       "kav: job.DAT: 1 actions, 1 changed, 0 added, 0 deleted, 0 skipped", 5, 5},
      {"save refused after one that wrote",
       head + datLines({"all", "poly", "save", "delprompt", "delete,9,1", "save", "end"}), "n\n",
       "kav: job.DAT: 2 actions, 1 changed, 0 added, 0 deleted, 0 skipped", 5, 5},
      {"aborted", head + datLines({"exact,2,1", "poly", "save", "end"}), "n\n", "", 4, 4},
      {"fatal", head + datLines({"output", "area", "poly", "end"}), "", "", 1, 1},
  };
  // Building 2 has a reference point for "locate".
  const std::string input =
      testing::sampleScenery().add(testing::Record(9, 58).byte(17, '$')).build();
  for (const SummaryCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::map<std::string, std::string> files = {
        {"area.sc1", input},
        {"job.DAT", c.dat},
        {"obj.exp", std::string(">\x05\x00\x01\x02", 5)},
        {"m.mac", datLines({"all", "poly", "save", "end"})}};
    KavRun run = runKav(files, "job", c.answers);
    EXPECT_EQ(run.exitStatus, c.status) << run.stdoutText;
    EXPECT_EQ(run.summary(), c.summary) << run.stderrText;
    if (*c.summary == '\0') {
      EXPECT_EQ(run.stderrText, "");
    }
    KavRun strict = runKav(files, "--strict job", c.answers);
    EXPECT_EQ(strict.exitStatus, c.strictStatus);
    EXPECT_EQ(strict.stdoutText, run.stdoutText);
    EXPECT_EQ(strict.stderrText, run.stderrText);
    EXPECT_EQ(strict.files, run.files);
  }
}

// The form with a scenery-file argument, and a report-only run, which ends
// before any action has run.
TEST(RunSummaryTest, SceneryArgumentAndReportOnlyRuns) {
  const std::map<std::string, std::string> files = {
      {"area.sc1", testing::sampleScenery().build()},
      {"EZC.DAT", datLines({"#,7", "building", "save", "end"})}};
  KavRun run = runKav(files, "--strict area.sc1");
  EXPECT_EQ(run.exitStatus, 6);
  EXPECT_EQ(run.summary(), "kav: EZC.DAT: 1 actions, 0 changed, 0 added, 0 deleted, 1 skipped");
  EXPECT_TRUE(run.has("EZC.sc1"));
  KavRun listing = runKav(files, "--strict area.sc1 /r");
  EXPECT_EQ(listing.exitStatus, 0);
  EXPECT_EQ(listing.stderrText,
            "kav: EZC.DAT: 0 actions, 0 changed, 0 added, 0 deleted, 0 skipped\n");
}

}  // namespace
}  // namespace kav
