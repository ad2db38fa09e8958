// The example jobs of examples/ end to end against golden files: each job's
// console, report and a dump of the file it saves, run on the committed
// sceneries, library and macro files. A change to any line or byte of what
// kav writes for the jobs shows here as a text diff.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "driver/keyword_table.h"

#include "examples/example_files.h"
#include "testing/golden.h"
#include "testing/kav_runner.h"
#include "testing/scenery_dump.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

using testing::readFile;

using testing::committedExampleFiles;
using testing::countOf;

TEST(ExampleFilesTest, CommittedBinaryFilesAreWhatTheExampleCodeMakes) {
  const std::map<std::string, std::string> committed = committedExampleFiles();
  for (const auto& [name, bytes] : examples::exampleFiles()) {
    ASSERT_EQ(committed.count(name), 1u) << name << " is not in examples/";
    EXPECT_TRUE(committed.at(name) == bytes)
        << name << " differs from what make_examples writes (run build/examples/make_examples "
        << "examples and commit the result)";
  }
}

struct ExampleJob {
  const char* job;     // the command-line word
  const char* output;  // the file the job saves
  const char* answers;
  const char* golden;  // folder under tests/golden/
  // "Instruction skipped" lines the job shows on purpose.
  int skips;
  const char* summary;  // the line on stderr
};

class ExampleJobTest : public ::testing::TestWithParam<ExampleJob> {};

TEST_P(ExampleJobTest, ConsoleReportAndOutputMatchTheirGoldenFiles) {
  const ExampleJob& job = GetParam();
  testing::KavRun run = testing::runKav(committedExampleFiles(), job.job, job.answers);
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.stderrText, std::string(job.summary) + "\n");
  const std::string golden = std::string("tests/golden/") + job.golden + "/";
  const std::string report = run.file(std::string(job.job) + ".RPT");
  testing::expectMatchesGolden(run.stdoutText, golden + "console.txt");
  testing::expectMatchesGolden(report, golden + "report.txt");
  testing::expectMatchesGolden(testing::dumpScenery(run.file(job.output)), golden + "output.dump");
  // Every instruction of an example does what its comment says. (In the
  // night job "all" and "line" meet the line that "taxi" has just turned
  // into a taxiway and deleted.)
  EXPECT_EQ(countOf(report, "Instruction skipped"), job.skips);
  EXPECT_EQ(report.find("not found"), std::string::npos);
  EXPECT_EQ(report.find("Error:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleJobTest,
    ::testing::Values(
        ExampleJob{"night", "NIGHT.sc1", "", "example_job", 1,
                   "kav: night.DAT: 9 actions, 9 changed, 3 added, 1 deleted, 1 skipped"},
        ExampleJob{"airfield", "AIRFIELD.sc1", "", "example_airfield", 0,
                   "kav: airfield.DAT: 24 actions, 0 changed, 20 added, 5 deleted, 0 skipped"},
        ExampleJob{"transfer", "TRANSFER.sc1", "y\n", "example_transfer", 0,
                   "kav: transfer.DAT: 6 actions, 1 changed, 2 added, 1 deleted, 0 skipped"}),
    [](const ::testing::TestParamInfo<ExampleJob>& example) {
      return std::string(example.param.job);
    });

// The items of every job and macro file of examples/, trimmed and in lower
// case (quoted items are no keywords and may be split: it does not matter).
std::set<std::string> exampleItems() {
  std::set<std::string> items;
  for (auto [name, text] : committedExampleFiles()) {
    if (!name.ends_with(".DAT") && !name.ends_with(".mac")) continue;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
      text.replace(at, 2, ",");
    }
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
      item.erase(0, item.find_first_not_of(' '));
      item.erase(item.find_last_not_of(' ') + 1);
      for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      items.insert(item);
    }
  }
  return items;
}

// Between them the example jobs show every action (under one of its names)
// and both ways of calling a macro file.
TEST(ExampleFilesTest, JobsUseEveryAction) {
  const std::set<std::string> items = exampleItems();
  for (const KeywordRow& row : keywordTable()) {
    if (row.kind != KeywordKind::kAction && row.name != "macro" && row.name != "dir") continue;
    bool used = false;
    for (std::string_view name : namesOf(row)) used = used || items.count(std::string(name)) != 0;
    EXPECT_TRUE(used) << "no example job uses \"" << row.name << "\"";
  }
}

// The code blocks of a part of a Markdown text: the lines between a fence
// without a language and the next fence.
std::vector<std::string> plainBlocks(const std::string& text) {
  std::vector<std::string> blocks;
  for (size_t at = text.find("\n```\n"); at != std::string::npos;) {
    const size_t start = at + 5;
    const size_t end = text.find("\n```", start - 1);
    if (end == std::string::npos) break;
    blocks.push_back(text.substr(start, end + 1 - start));
    at = text.find("\n```\n", text.find('\n', end + 1));
  }
  return blocks;
}

// Whether `block`, cut at its lines " ..." into pieces, has each piece in
// `text`, one after the other.
bool showsPartsOf(const std::string& block, const std::string& text) {
  constexpr std::string_view kElided = " ...\n";
  size_t from = 0;
  for (size_t start = 0; start < block.size();) {
    size_t cut = block.find(kElided, start);
    while (cut != std::string::npos && cut > 0 && block[cut - 1] != '\n') {
      cut = block.find(kElided, cut + 1);
    }
    const std::string piece = block.substr(start, std::min(cut, block.size()) - start);
    const size_t found = text.find(piece, from);
    if (found == std::string::npos) return false;
    from = found + piece.size();
    start = cut == std::string::npos ? block.size() : cut + kElided.size();
  }
  return true;
}

// The guide's part on reading the report shows the night job: its job file,
// its report, its console and the listing of its output, as they are.
TEST(ExampleFilesTest, GuideShowsTheNightJobAsItRuns) {
  const std::string guide = readFile(fs::path(KAV_SOURCE_DIR) / "docs/guide.md");
  const size_t begin = guide.find("\n## Reading the report\n");
  const size_t end = guide.find("\n### Objects placed into another class\n");
  ASSERT_NE(begin, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  const std::vector<std::string> blocks = plainBlocks(guide.substr(begin, end - begin));
  ASSERT_GE(blocks.size(), 5u);

  const std::string golden = std::string(KAV_SOURCE_DIR) + "/tests/golden/example_job/";
  std::string job = readFile(fs::path(KAV_SOURCE_DIR) / "examples/night.DAT");
  std::erase(job, '\r');
  const testing::KavRun night = testing::runKav(committedExampleFiles(), "night");
  ASSERT_EQ(night.exitStatus, 0) << night.stderrText;
  const testing::KavRun listed = testing::runKav(
      {{"NIGHT.sc1", night.file("NIGHT.sc1")}, {"EZC.DAT", "end\r\n"}}, "NIGHT.sc1 /r");
  const std::string shown[] = {job, readFile(golden + "console.txt"),
                               readFile(golden + "report.txt"), listed.file("EZC.RPT")};
  for (const std::string& block : blocks) {
    EXPECT_TRUE(std::any_of(std::begin(shown), std::end(shown),
                            [&](const std::string& text) { return showsPartsOf(block, text); }))
        << "the guide shows what the night job does not give:\n"
        << block;
  }
}

// The guide's section on objects in another class quotes the listing of the
// transfer job's output, and its section on reading back gate numbers and
// ILS frequencies what the listing of FIELD.SC1 and an export of its first
// navaid show.
TEST(ExampleFilesTest, GuideShowsWhatAnotherClassAndTheReadBackGive) {
  const std::string guide = readFile(fs::path(KAV_SOURCE_DIR) / "docs/guide.md");
  const std::string listedGate = "   3     R:   80  N:16639.9844  E:16384.0000  Color: 0 \n";
  ASSERT_NE(guide.find("\n" + listedGate), std::string::npos)
      << "the guide no longer shows the runway listed as gate 3";
  std::map<std::string, std::string> files = committedExampleFiles();
  const testing::KavRun transfer = testing::runKav(files, "transfer", "y\n");
  ASSERT_EQ(transfer.exitStatus, 0) << transfer.stderrText;
  const testing::KavRun listed = testing::runKav(
      {{"TRANSFER.sc1", transfer.file("TRANSFER.sc1")}, {"EZC.DAT", "end\r\n"}}, "TRANSFER.sc1 /r");
  EXPECT_NE(listed.file("EZC.RPT").find("\n" + listedGate), std::string::npos)
      << listed.file("EZC.RPT");

  files["read.DAT"] = testing::datLines({"input,FIELD.SC1", "export,ils.obj,1,1", "end"});
  const testing::KavRun read = testing::runKav(files, "read");
  ASSERT_EQ(read.exitStatus, 0) << read.stderrText;
  const std::string& ils = read.file("ils.obj");
  ASSERT_EQ(ils.size(), 24u);
  EXPECT_EQ(ils.substr(10, 2), "\x35\x09");  // 109.35
  EXPECT_NE(guide.find("0000010 35 09: the ILS on 109.35"), std::string::npos);
  // The listing shows each class's objects before its heading line.
  const std::string report = read.file("read.RPT");
  const size_t gates = report.find(" Object class: gate");
  ASSERT_NE(gates, std::string::npos);
  const std::string lines = report.substr(0, gates);
  EXPECT_NE(lines.find("Color: 3 \n   2 "), std::string::npos) << lines;
  EXPECT_EQ(lines.substr(lines.rfind("Color:")), "Color: 4 \n -----------------\n");
  EXPECT_NE(guide.find("gate 1 shows\n  `Color: 3` and gate 2 `Color: 4`"), std::string::npos);
}

// The README shows the night job's console as it is.
TEST(ExampleFilesTest, ReadmeShowsTheNightJobConsole) {
  const std::string readme = readFile(fs::path(KAV_SOURCE_DIR) / "README.md");
  const std::string intro = "The night job's console";
  const size_t at = readme.find("```\n", readme.find(intro));
  ASSERT_NE(readme.find(intro), std::string::npos);
  ASSERT_NE(at, std::string::npos);
  const size_t start = at + 4;
  const size_t end = readme.find("```\n", start);
  ASSERT_NE(end, std::string::npos);
  // Compared with the golden file, never written to it: the job's own test
  // rewrites that file on request.
  EXPECT_EQ(readme.substr(start, end - start),
            readFile(fs::path(KAV_SOURCE_DIR) / "tests/golden/example_job/console.txt"))
      << "README.md does not show the night job's console as it is now";
}

}  // namespace
}  // namespace kav
