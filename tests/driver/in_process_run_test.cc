/*
 * Checks that a job run by a call inside the test process gives the same results as one run as a
 * separate program. Each job of a table is run both ways, and the exit status, console, error text
 * and resulting files are compared. Because the call shares the test's own process, the working
 * directory and the number of open handles are also compared with values taken beforehand.
 */
#include "driver/in_process_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "testing/kav_runner.h"
#include "testing/open_handles.h"
#include "testing/sample_scenery.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::TempDir;

struct Job {
  const char* name;
  std::map<std::string, std::string> files;
  std::string args;
  std::string answers;
};

// One job for every way a run ends, and the lone-LF warning on stderr. The
// save job asks twice: at the second save and for the missing library file.
std::vector<Job> jobs() {
  const std::string scenery = testing::sampleScenery().build();
  const std::string save =
      datLines({"input", "in.sc1", "output", "out.sc1", "delprompt", "all", "poly", "save",
                "delete,9,1", "save", "library,none", "", "end"});
  return {
      {"normal end with saves and a question",
       {{"in.sc1", scenery}, {"job.DAT", save}},
       "job",
       "y\ny\n"},
      {"aborted at the question", {{"in.sc1", scenery}, {"job.DAT", save}}, "job", "n\n"},
      {"corrupt input",
       {{"in.sc1", testing::truncated(scenery, 60)}, {"job.DAT", save}},
       "job",
       ""},
      {"missing input", {{"job.DAT", save}}, "job", ""},
      {"no argument", {}, "", ""},
      {"lone LF and the end inside values",
       {{"in.sc1", scenery}, {"job.DAT", "input\nx\r\ninput,in.sc1\r\nreport\r\ncolor,1\r\n\r\n"}},
       "job",
       ""},
      {"scenery file argument, report only",
       {{"area.sc1", scenery}, {"EZC.DAT", "report\r\n"}},
       "area.sc1 /r",
       ""},
  };
}

// The caller owns the folder, so it can still list the files there once the run has returned.
RunResult runJobInProcess(const Job& job, TempDir& dir) {
  for (const auto& [name, bytes] : job.files) dir.write(name, bytes);
  return runInProcess({job.args, dir.path(), job.answers});
}

// Two runs of each job in one process give what the binary gives, and leave
// the caller's directory and descriptors as they were.
TEST(InProcessRunTest, RunsLikeTheBinaryAndLeavesNothingBehind) {
  // Taken once, before the loops, so a handle or directory change left by an earlier job still
  // shows in the later comparisons.
  const std::filesystem::path cwd = std::filesystem::current_path();
  const int descriptors = testing::openHandleCount();
  // The second round starts in a process that has already run every job, so state kept between
  // calls would show as a difference from the binary.
  for (int round = 0; round < 2; ++round) {
    for (const Job& job : jobs()) {
      SCOPED_TRACE(std::string(job.name) + " round " + std::to_string(round));
      KavRun binary = testing::runKav(job.files, job.args, job.answers);
      TempDir dir;
      RunResult inProcess = runJobInProcess(job, dir);
      EXPECT_EQ(inProcess.exitStatus, binary.exitStatus);
      EXPECT_EQ(inProcess.consoleText, binary.stdoutText);
      EXPECT_EQ(inProcess.errorText, binary.stderrText);
      // The whole folder is compared by name and bytes, so a missing file fails here as much as a
      // stray one.
      EXPECT_EQ(testing::filesIn(dir.path()), binary.files);
      EXPECT_EQ(std::filesystem::current_path(), cwd);
      EXPECT_EQ(testing::openHandleCount(), descriptors);
    }
  }
}

// A folder that cannot be entered gives status 3 and a single error line, with nothing on the
// console.
TEST(InProcessRunTest, MissingWorkingDirectoryIsAnEnvironmentError) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  RunResult result = runInProcess({"job", "/nonexistent/kav-dir", ""});
  EXPECT_EQ(result.exitStatus, 3);
  EXPECT_EQ(result.consoleText, "");
  EXPECT_EQ(result.errorText,
            "kav: cannot enter /nonexistent/kav-dir: No such file or directory\n");
  EXPECT_EQ(std::filesystem::current_path(), cwd);
}

}  // namespace
}  // namespace kav
