// Nothing lost, for every action: whatever way a run ends (normally, "no" at
// a question, a fatal condition of the data, the size limit, an error of the
// environment, a signal in the middle of the save), the scenery, instruction,
// macro, library and import files are as they were, no partial output is
// left, and kav.xxx is deleted on the normal end only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "testing/every_action_job.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::ActionLines;
using testing::everyAction;
using testing::jobFiles;
using testing::jobText;
using testing::KavProcess;
using testing::KavRun;
using testing::Record;
using testing::RunOptions;
using testing::TempDir;

// How a run is to have ended.
struct Expected {
  int status;
  bool temporaryLeft;  // kav.xxx still there
  bool output;         // out.sc1 there, whole
};

bool isSibling(const std::string& name) { return name.find(".kav-") != std::string::npos; }

void expectNothingLost(const KavRun& run, const std::map<std::string, std::string>& files,
                       const Expected& expected) {
  EXPECT_EQ(run.exitStatus, expected.status) << run.stdoutText << run.stderrText;
  for (const std::string& name : testing::readOnlyFiles()) {
    EXPECT_TRUE(run.has(name) && run.file(name) == files.at(name)) << name << " changed";
  }
  for (const auto& [name, bytes] : run.files) EXPECT_FALSE(isSibling(name)) << name << " left";
  EXPECT_EQ(run.has("kav.xxx"), expected.temporaryLeft);
  EXPECT_EQ(run.has("out.sc1"), expected.output);
  if (expected.output && run.has("out.sc1")) {
    // Whole: the size word the save writes last matches the length.
    const std::string& out = run.file("out.sc1");
    EXPECT_EQ(static_cast<size_t>(testing::wordOf(out, 0)), out.size());
  }
}

const std::string kArea = testing::everyClassArea().build();

bool changesNothing(const std::string& action) {
  return action == "report" || action == "locate" || action == "export" || action == "save" ||
         action == "end";
}

TEST(NothingLostTest, NormalEnd) {
  for (const ActionLines& a : everyAction()) {
    SCOPED_TRACE(a.action);
    const auto files = jobFiles(kArea, jobText(a.lines));
    KavRun run = testing::runKav(files, "job");
    // "end" ends the run before the save.
    expectNothingLost(run, files, {0, false, a.action != "end"});
    if (!changesNothing(a.action)) {
      EXPECT_NE(run.file("out.sc1"), kArea) << "the action changed nothing";
    }
  }
}

// The lines with `inserted` put just before the action's keyword, the last
// line.
std::vector<std::string> withBeforeKeyword(std::vector<std::string> lines,
                                           const std::vector<std::string>& inserted) {
  lines.insert(lines.end() - 1, inserted.begin(), inserted.end());
  return lines;
}

TEST(NothingLostTest, NoAtEachQuestion) {
  const Expected aborted = {4, true, false};
  struct Question {
    std::string name;
    std::vector<std::string> lines;
    Expected expected;
  };
  std::vector<Question> questions = {
      {"replace's library file missing", {"replace", "gate", "4", "missing"}, aborted},
  };
  for (const ActionLines& a : everyAction()) {
    if (a.action == "end") continue;
    // A missing library file asks; after the action has stored its work.
    std::vector<std::string> then = a.lines;
    then.insert(then.end(), {"lib", "missing"});
    questions.push_back(
        {a.action + ", then a missing library file", then, {4, true, a.action == "save"}});
    // Every selection asks when its word is no option of the action.
    if (a.lines.size() > 1 &&
        (a.lines.front() == "all" || a.lines.front() == "#" || a.lines.front() == "find")) {
      questions.push_back({a.action + " with a bad selection",
                           withBeforeKeyword(a.lines, {"find", "bogus", "0"}), aborted});
    }
    // The save asks before it writes after a deletion under "delprompt";
    // "no" aborts the save, not the run, which ends telling that its last
    // save wrote nothing.
    std::vector<std::string> deleting = {"delprompt", "delete", "7", "1"};
    deleting.insert(deleting.end(), a.lines.begin(), a.lines.end());
    questions.push_back({a.action + " before a save that asks", deleting, {5, false, false}});
  }
  for (const Question& q : questions) {
    SCOPED_TRACE(q.name);
    const auto files = jobFiles(kArea, jobText(q.lines));
    KavRun run = testing::runKav(files, "job", "n\n");
    EXPECT_NE(run.stdoutText.find("Proceed? (Y/N)"), std::string::npos) << run.stdoutText;
    expectNothingLost(run, files, q.expected);
  }
}

// Killed while it waits for an answer: the report was empty, its listing
// and every line before the question still in the buffer.
TEST(NothingLostTest, SignalAtAQuestionKeepsTheReport) {
  struct Question {
    const char* name;
    std::vector<std::string> lines;
    int signal;
  };
  const Question questions[] = {
      {"bad selection", {"find", "bogus", "0", "poly"}, SIGTERM},
      {"library file missing", {"#", "1", "road", "lib", "missing"}, SIGINT},
      {"deletion at the save", {"delprompt", "delete", "7", "1"}, SIGHUP},
  };
  for (const Question& q : questions) {
    SCOPED_TRACE(q.name);
    const auto files = jobFiles(kArea, jobText(q.lines));
    TempDir dir;
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    KavProcess process(dir, "job");
    ASSERT_TRUE(process.waitForOutput("Proceed? (Y/N)"));
    process.signal(q.signal);
    KavRun run = process.finish();
    expectNothingLost(run, files, {128 + q.signal, true, false});
    EXPECT_NE(run.file("job.RPT").find("             Total: 15 \n"), std::string::npos)
        << run.file("job.RPT");
  }
}

// Polygon 1 with a command in its body that no scan knows.
std::string areaWithBadPolygonBody() {
  const testing::SceneryBuilder area = testing::everyClassArea();
  return testing::withByte(area.build(), static_cast<size_t>(area.recordOffset(2, 1)) + 28, 0x01);
}

TEST(NothingLostTest, FatalEndAfterEachAction) {
  const std::string input = areaWithBadPolygonBody();
  for (const ActionLines& a : everyAction()) {
    if (a.action == "end") continue;
    SCOPED_TRACE(a.action);
    std::vector<std::string> lines = a.lines;
    for (const char* line : {"#", "1", "poly"}) lines.emplace_back(line);
    const auto files = jobFiles(input, jobText(lines));
    KavRun run = testing::runKav(files, "job");
    EXPECT_TRUE(run.stdoutText.ends_with("\nCorrupt file\n")) << run.stdoutText;
    // An output saved before the fatal end stays as it was saved.
    expectNothingLost(run, files, {1, true, a.action == "save"});
  }
}

TEST(NothingLostTest, SizeLimitAfterEachAction) {
  // The input already claims more than the limit: the action runs, the item
  // after it saves and ends the run, with the status of a job cut short.
  const std::string limit = std::to_string(kArea.size() - 1);
  for (const ActionLines& a : everyAction()) {
    SCOPED_TRACE(a.action);
    std::vector<std::string> lines = {"filesize", limit};
    lines.insert(lines.end(), a.lines.begin(), a.lines.end());
    lines.emplace_back("report");
    const auto files = jobFiles(kArea, jobText(lines));
    KavRun run = testing::runKav(files, "job");
    // Actions that shrink the output bring it under the limit: the job's own
    // save runs.
    const bool shrinks =
        a.action == "delete" || a.action == "replace" || a.action == "ils" || a.action == "gate";
    const bool cut = a.action != "end" && !shrinks;
    expectNothingLost(run, files, {cut ? 5 : 0, false, a.action != "end"});
  }
}

TEST(NothingLostTest, WriteErrorAfterEachAction) {
  RunOptions options;
  options.fileSizeLimit = static_cast<long>(kArea.size() / 2);
  for (const ActionLines& a : everyAction()) {
    if (a.action == "end") continue;
    SCOPED_TRACE(a.action);
    const auto files = jobFiles(kArea, jobText(a.lines));
    TempDir dir;
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    KavRun run = testing::runKavIn(dir, "job", "", true, options);
    EXPECT_TRUE(run.stderrText.starts_with("kav: cannot write ")) << run.stderrText;
    expectNothingLost(run, files, {3, true, false});
  }
}

// Large enough that its save takes a while: many short mountains.
std::string largeArea() {
  testing::SceneryBuilder area = testing::everyClassArea();
  for (int i = 0; i < 8000; ++i) area.add(Record(7, 7));
  return area.build();
}

bool siblingIn(const TempDir& dir) {
  for (const auto& [name, bytes] : testing::filesIn(dir.path())) {
    if (isSibling(name)) return true;
  }
  return false;
}

// A signal kav catches while the save writes (SIGTERM, SIGINT and SIGHUP
// in turn over the actions): the run is traced and signalled as it is about
// to write into the save's sibling, so the save is always caught half-way.
TEST(NothingLostTest, SignalInTheMiddleOfTheSave) {
  const std::string input = largeArea();
  const int caughtSignals[] = {SIGTERM, SIGINT, SIGHUP};
  int turn = 0;
  for (const ActionLines& a : everyAction()) {
    if (a.action == "end") continue;
    const int signal = caughtSignals[turn++ % 3];
    SCOPED_TRACE(a.action + ", signal " + std::to_string(signal));
    const auto files = jobFiles(input, jobText(a.lines));
    TempDir dir;
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    KavProcess process(dir, "job", /*traced=*/true);
    const KavProcess::Caught caught = process.signalAtWrite(signal, [&] { return siblingIn(dir); });
    if (caught == KavProcess::Caught::kUnsupported) GTEST_SKIP() << "runs cannot be traced here";
    KavRun run = process.finish();
    ASSERT_EQ(caught, KavProcess::Caught::kCaught)
        << "the save ended before it wrote: " << run.stdoutText;
    expectNothingLost(run, files, {128 + signal, true, false});
  }
}

// SIGKILL cannot be caught: a run killed in the middle of its save leaves
// its sibling. The sibling's lock went with the run, so the next save of that
// output removes it.
TEST(NothingLostTest, SiblingLeftBySignalKillGoesWithTheNextSave) {
  const std::string input = largeArea();
  const auto files = jobFiles(input, jobText({"all", "poly"}));
  TempDir dir;
  for (const auto& [name, bytes] : files) dir.write(name, bytes);
  {
    KavProcess process(dir, "job", /*traced=*/true);
    const KavProcess::Caught caught =
        process.signalAtWrite(SIGKILL, [&] { return siblingIn(dir); });
    if (caught == KavProcess::Caught::kUnsupported) GTEST_SKIP() << "runs cannot be traced here";
    ASSERT_EQ(caught, KavProcess::Caught::kCaught);
    EXPECT_EQ(process.finish().exitStatus, 128 + SIGKILL);
  }
  ASSERT_TRUE(siblingIn(dir));
  KavRun run = testing::runKavIn(dir, "job", "", true);
  expectNothingLost(run, files, {0, false, true});
}

}  // namespace
}  // namespace kav
