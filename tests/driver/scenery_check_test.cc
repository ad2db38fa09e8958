// `kav --check` against the job's scenery: each finding that the input shows
// an instruction will select nothing, confirmed by running the job for real,
// and the jobs it calls clean changing what they say.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "driver/in_process_run.h"
#include "driver/keyword_table.h"

#include "testing/every_action_job.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"
#include "testing/temp_dir.h"

namespace kav {
namespace {

using testing::countOf;
using testing::KavRun;
using testing::runKav;

// What the real run shows of the instruction's last action.
enum class Outcome {
  kSkipped,    // its skip line, and the output as without it
  kUnchanged,  // the output as without it
  kChanged,    // an output other than without it
  kNoSkip,     // no more skip lines than without it
};

struct SceneryCase {
  const char* what;
  std::vector<std::string> before;  // lines before the action
  std::vector<std::string> action;  // the action and its values
  std::string finding;              // the text after "warning: ", or "" for none
  Outcome outcome;
  const char* skipLine = "";
  bool bare = false;  // on a scenery of one polygon in place of everyClassArea
};

// A scenery with one polygon and nothing else.
std::string bareArea() {
  return testing::SceneryBuilder()
      .centre(16384, 20000)
      .add(testing::Record(2, 40).position(16384, 20000).colour(4).range(20))
      .build();
}

KavRun runJob(const std::string& input, const std::vector<std::string>& body) {
  return runKav(testing::jobFiles(input, testing::jobText(body)), "job");
}

constexpr char kNoElement[] = "  Instruction skipped (no such element)";

TEST(SceneryCheckTest, EachFindingIsWhatTheRunDoes) {
  using enum Outcome;
  const SceneryCase cases[] = {
      {"a number past the class",
       {"#,4"},
       {"poly"},
       "\"poly\": class 2 has no object 4 in area.sc1 (3 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"number 0",
       {"#,0"},
       {"river"},
       "\"river\": class 3 has no object 0 in area.sc1 (1 by this "
       "line at most); the run writes \"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"a colour no polygon has",
       {"find,color,13"},
       {"poly"},
       "\"poly\": no object of class 2 in area.sc1 has the colour 13; the action changes nothing",
       kUnchanged},
      {"a colour a road has", {"find,color,10"}, {"road"}, "", kChanged},
      {"patch by a colour no polygon has",
       {},
       {"patch,13,5"},
       "\"patch\": no object of class 2 in area.sc1 has the colour 13; the action changes nothing",
       kUnchanged},
      {"taxi by a colour no line has",
       {"find,color,4"},
       {"taxi"},
       "\"taxi\": no object of class 5 in area.sc1 has the colour 4; the action changes nothing",
       kUnchanged},
      {"a range none is above",
       {"find,range,20"},
       {"poly"},
       "\"poly\": no object of class 2 in area.sc1 has a range above 20; the action changes "
       "nothing",
       kUnchanged},
      {"a range one is above", {"find,range,19"}, {"poly"}, "", kChanged},
      {"a height no building reaches, hazard",
       {"find,height,30000"},
       {"hazard"},
       "\"hazard\": no building in area.sc1 that it works on is 30000 feet high; the action "
       "changes nothing",
       kUnchanged},
      {"a height no building reaches, building",
       {"find,high,30000"},
       {"building"},
       "\"building\": no building in area.sc1 that it works on is 30000 feet high; the action "
       "changes nothing",
       kUnchanged},
      {"a height a building reaches", {"find,high,10"}, {"hazard"}, "", kChanged},
      {"a class the input leaves empty",
       {"all"},
       {"road"},
       "\"road\": class 4 is empty in area.sc1; the action changes nothing",
       kUnchanged,
       "",
       true},
      {"delete past the class",
       {},
       {"delete,9,3"},
       "\"delete\": class 9 has no object 3 in area.sc1 (2 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"delete in no class",
       {},
       {"delete,10,1"},
       "\"delete\": there is no class 10; the run writes \"Instruction skipped (no such object "
       "type)\"",
       kSkipped,
       "  Instruction skipped (no such object type)"},
      {"export past the class",
       {},
       {"export,x.obj,1,3"},
       "\"export\": class 1 has no object 3 in area.sc1 (2 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"setrange past the class",
       {},
       {"setrange,6,2,100"},
       "\"setrange\": class 6 has no object 2 in area.sc1 (1 by this line at most); the run "
       "writes \"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"locate past the class",
       {},
       {"locate,8,3"},
       "\"locate\": class 8 has no object 3 in area.sc1 (2 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"exact past the class",
       {"exact,2,5"},
       {"delete"},
       "\"delete\": class 2 has no object 5 in area.sc1 (3 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      // What the job adds before the line counts.
      {"the navaid a vor added", {"freq,113.9", "vor", "exact,1,3"}, {"delete"}, "", kChanged},
      {"past the navaid a vor added",
       {"freq,113.9", "vor", "exact,1,4"},
       {"delete"},
       "\"delete\": class 1 has no object 4 in area.sc1 (3 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"the road an import added", {"import,part.obj,4", "#,2"}, {"road"}, "", kChanged},
      {"past the road an import added",
       {"import,part.obj,4", "#,3"},
       {"road"},
       "\"road\": class 4 has no object 3 in area.sc1 (2 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"import into no class",
       {},
       {"import,part.obj,12"},
       "\"import\": there is no class 12; the run writes \"Instruction skipped (no such object)\"",
       kSkipped,
       "  Instruction skipped (no such object)"},
      {"the building a library placed", {"type,9", "lib,tower", "#,3"}, {"building"}, "", kNoSkip},
      {"past the building a library placed",
       {"type,9", "lib,tower", "#,4"},
       {"building"},
       "\"building\": class 9 has no object 4 in area.sc1 (3 by this line at most); the run "
       "writes \"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"the gate a taxiway became", {"#,2", "taxi", "exact,8,3"}, {"delete"}, "", kChanged},
      {"past every gate taxiways may become",
       {"#,2", "taxi", "exact,8,5"},
       {"delete"},
       "\"delete\": class 8 has no object 5 in area.sc1 (4 by this line at most); the run writes "
       "\"Instruction skipped (no such element)\"",
       kSkipped,
       kNoElement},
      {"a hazard light is a building",
       {"find,high,10", "hazard", "#,3"},
       {"building"},
       "",
       kNoSkip},
      // A deleted polygon still has its colour: the selection picks it, and
      // the run skips it as deleted, which the checker does not claim.
      {"a colour of a deleted polygon",
       {"delete,2,3", "find,color,12"},
       {"poly"},
       "",
       kSkipped,
       "  Instruction skipped (deleted element)"},
  };
  const std::string every = testing::everyClassArea().build();
  for (const SceneryCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string input = c.bare ? bareArea() : every;
    std::vector<std::string> body = c.before;
    body.insert(body.end(), c.action.begin(), c.action.end());
    const std::map<std::string, std::string> files =
        testing::jobFiles(input, testing::jobText(body));
    KavRun check = runKav(files, "--check job");
    // jobText puts six lines before the body.
    const std::string expected =
        c.finding.empty()
            ? ""
            : "job.DAT:" + std::to_string(7 + c.before.size()) + ": warning: " + c.finding + "\n";
    EXPECT_EQ(check.stdoutText, expected);
    EXPECT_EQ(check.stderrText, "");
    EXPECT_EQ(check.exitStatus, c.finding.empty() ? 0 : 1);

    KavRun with = runKav(files, "job");
    KavRun without = runJob(input, c.before);
    ASSERT_EQ(with.exitStatus, 0) << with.stdoutText;
    ASSERT_EQ(without.exitStatus, 0) << without.stdoutText;
    const std::string& report = with.file("job.RPT");
    const int skips = countOf(report, "Instruction skipped");
    const int skipsWithout = countOf(without.file("job.RPT"), "Instruction skipped");
    switch (c.outcome) {
      case kSkipped:
        EXPECT_EQ(countOf(report, c.skipLine), countOf(without.file("job.RPT"), c.skipLine) + 1)
            << report;
        [[fallthrough]];
      case kUnchanged:
        EXPECT_TRUE(with.file("out.sc1") == without.file("out.sc1"));
        break;
      case kChanged:
        EXPECT_FALSE(with.file("out.sc1") == without.file("out.sc1"));
        EXPECT_EQ(skips, skipsWithout) << report;
        break;
      case kNoSkip:
        EXPECT_EQ(skips, skipsWithout) << report;
        break;
    }
  }
}

// A scenery that the run cannot use is one finding, the run's fatal line;
// the job's own findings follow it.
TEST(SceneryCheckTest, AnUnusableSceneryIsOneFinding) {
  std::string corrupt = testing::everyClassArea().build();
  corrupt[static_cast<size_t>(testing::everyClassArea().recordOffset(2, 1))] = 'x';
  const std::pair<std::string, std::string> cases[] = {
      {std::string(10, '\0'), " Bad source file request..."},
      {corrupt, "Corrupt file; cannot proceed [hcode: 120 / " +
                    std::to_string(testing::everyClassArea().recordOffset(2, 1) + 1) + " "},
  };
  for (const auto& [input, fatal] : cases) {
    SCOPED_TRACE(fatal);
    const std::map<std::string, std::string> files =
        testing::jobFiles(input, testing::jobText({"#,9", "poly", "rivr"}));
    KavRun check = runKav(files, "--check job");
    EXPECT_EQ(check.stdoutText,
              "job.DAT:1: warning: input file \"area.sc1\" cannot be used: the run ends with \"" +
                  fatal +
                  "\"\njob.DAT:9: warning: \"rivr\" is read as a comment; did you mean "
                  "\"river\"?\n");
    EXPECT_EQ(check.exitStatus, 1);
    KavRun run = runKav(files, "job");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_NE(run.stdoutText.find(fatal + "\n"), std::string::npos) << run.stdoutText;
  }
}

// `kav --check JOB SCENERY.SC1` checks the job against that scenery in place
// of its own input, as a batch run over many sceneries uses one job; macro
// files named after it are checked on their own as before.
TEST(SceneryCheckTest, AnotherSceneryInPlaceOfTheInput) {
  std::map<std::string, std::string> files = testing::jobFiles(
      testing::everyClassArea().build(), testing::jobText({"all", "road", "macro,place"}));
  files["scen/bare.SC1"] = bareArea();
  files["place.mac"] = testing::datLines({"#,2", "poly", "end"});
  KavRun own = runKav(files, "--check job");
  EXPECT_EQ(own.stdoutText, "");
  KavRun other = runKav(files, "--check job scen/bare.SC1 place");
  EXPECT_EQ(other.stdoutText,
            "job.DAT:8: warning: \"road\": class 4 is empty in scen/bare.SC1; the action changes "
            "nothing\n"
            "place.mac:2: warning: \"poly\": class 2 has no object 2 in scen/bare.SC1 (1 by this "
            "line at most); the run writes \"Instruction skipped (no such element)\"\n");
  EXPECT_EQ(other.exitStatus, 1);
  EXPECT_EQ(other.files, files);
  KavRun missing = runKav(files, "--check job gone.sc1");
  EXPECT_EQ(missing.stderrText,
            "kav: cannot open gone.sc1 (input file): No such file or directory\n");
  EXPECT_EQ(missing.exitStatus, 3);
}

// The example jobs check clean against their sceneries, and run with
// --strict they change something in every action: only the skip the night
// job shows on purpose (a line "taxi" has just deleted) makes it 6.
TEST(SceneryCheckTest, ExampleJobsCheckCleanAndChangeSomethingInEveryAction) {
  const std::map<std::string, std::string> files = testing::committedExampleFiles();
  for (const auto& [job, status] :
       {std::pair{"night", 6}, std::pair{"airfield", 0}, std::pair{"transfer", 0}}) {
    SCOPED_TRACE(job);
    KavRun check = runKav(files, std::string("--check ") + job);
    EXPECT_EQ(check.stdoutText, "");
    EXPECT_EQ(check.exitStatus, 0);
    KavRun run = runKav(files, std::string("--strict ") + job, "y\n");
    EXPECT_EQ(run.exitStatus, status) << run.stderrText;
  }
}

// Row by row, for every action that selects by number and every action on
// one object: the checker tells a missing object exactly where the run
// skips the instruction for it, whatever the class and number.
TEST(SceneryCheckTest, NumberFindingsMeetTheRunsSkipsForEveryAction) {
  const std::string input = testing::everyClassArea().build();
  // In process: some hundred runs and checks.
  auto agree = [&input](const std::vector<std::string>& body, const std::string& what) {
    testing::TempDir dir;
    for (const auto& [name, bytes] : testing::jobFiles(input, testing::jobText(body))) {
      dir.write(name, bytes);
    }
    const RunResult check = runInProcess({"--check job", dir.path(), ""});
    const RunResult run = runInProcess({"job", dir.path(), "y\ny\n"});
    ASSERT_NE(run.exitStatus, 3) << run.errorText;
    const std::string report = testing::readFile(dir.path() + "/job.RPT");
    const bool skipped = report.find("(no such element)") != std::string::npos ||
                         report.find("(no such object type)") != std::string::npos;
    EXPECT_EQ(check.consoleText.find(" has no object ") != std::string::npos ||
                  check.consoleText.find(" there is no class ") != std::string::npos,
              skipped)
        << what << "\n"
        << check.consoleText << report;
  };
  for (const KeywordRow& row : keywordTable()) {
    const KeywordFacts& facts = row.facts;
    const bool byNumber = std::find(facts.selections.begin(), facts.selections.end(),
                                    SelectionMode::kNumber) != facts.selections.end();
    if (byNumber) {
      EXPECT_NE(facts.selectsIn, 0) << row.name << " selects, but says not in which class";
      for (int n = 0; n <= 4; ++n) {
        agree({"#," + std::to_string(n), std::string(row.name)},
              std::string(row.name) + " #" + std::to_string(n));
      }
    }
    if (facts.classValue >= 0 && facts.adds == ObjectsAdded::kNone) {
      for (int k = 0; k <= 10; ++k) {
        for (int i = 0; i <= 3; ++i) {
          agree({"exact," + std::to_string(k) + "," + std::to_string(i),
                 // The values "exact" leaves to read.
                 row.name == "export"     ? "export,x.obj"
                 : row.name == "setrange" ? "setrange,100"
                                          : std::string(row.name)},
                std::string(row.name) + " " + std::to_string(k) + "," + std::to_string(i));
        }
      }
    }
  }
}

// An action whose run adds objects says so in its row, so that the checker
// counts them for the lines after it.
TEST(SceneryCheckTest, EveryActionThatAddsObjectsSaysSo) {
  const std::string input = testing::everyClassArea().build();
  for (const testing::ActionLines& action : testing::everyAction()) {
    if (action.action == "save" || action.action == "end") continue;
    SCOPED_TRACE(action.action);
    std::vector<std::string> body = action.lines;
    KavRun run = runKav(testing::jobFiles(input, testing::jobText(body)), "job", "y\n");
    const std::string summary = run.summary();
    ASSERT_FALSE(summary.empty()) << run.stderrText;
    const bool added = summary.find(" 0 added,") == std::string::npos;
    const KeywordRow* row = findKeyword(action.action);
    ASSERT_NE(row, nullptr);
    if (added) {
      EXPECT_NE(row->facts.adds, ObjectsAdded::kNone) << summary;
    }
  }
}

}  // namespace
}  // namespace kav
