// No file kav writes may be a file it reads or already writes, whatever the
// spelling: a file kav reads is the file it opened, and names that differ
// only in letter case are one file, as on the file systems the names come
// from. Each case on the real binary, in a folder that keeps letter case.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/text_format.h"

#include "testing/kav_runner.h"
#include "testing/sample_scenery.h"

namespace kav {
namespace {

using testing::countOf;
using testing::datLines;
using testing::KavRun;
using testing::runKav;
using testing::sampleScenery;

// True when two of the names differ in letter case alone.
bool hasCaseTwins(const std::map<std::string, std::string>& files) {
  std::set<std::string> folded;
  for (const auto& entry : files) {
    if (!folded.insert(lowerAscii(entry.first)).second) return true;
  }
  return false;
}

struct SpellingCase {
  const char* name;
  std::string args;
  std::map<std::string, std::string> files;  // besides AREA.SC1, the input
  int status;
  std::string line;  // on the console, `count` times
  int count;
  std::vector<std::string> absent;                // names no file may have after the run
  std::map<std::string, std::string> links = {};  // symbolic links made first: name, target
};

TEST(FileClashTest, NoSpellingReachesAFileTheRunUses) {
  const std::string input = sampleScenery().build();
  const std::string kInput = "Output file cannot be the same as input, please correct.\n";
  const std::string kInUse = "  Instruction skipped (file in use)\n";
  const SpellingCase cases[] = {
      {"a case twin of the input as the output, at the opening",
       "job",
       {{"job.DAT", datLines({"input", "area.sc1", "output", "area.sc1", "report", "end"})}},
       1,
       "\a" + kInput,
       1,
       {"area.sc1"}},
      {"the input in two spellings as the output of later saves",
       "job",
       {{"job.DAT", datLines({"input", "area.sc1", "output", "out", "report", "output", "area.sc1",
                              "save", "output", "AREA.SC1", "save", "end"})}},
       5,
       "\a" + kInput,
       2,
       {"area.sc1", "out.sc1"}},
      {"a case twin of the input that exists as a file of its own",
       "job",
       {{"area.sc1", "other"},
        {"job.DAT", datLines({"input", "AREA.SC1", "output", "area.sc1", "report", "end"})}},
       1,
       "\a" + kInput,
       1,
       {}},
      {"the instruction file in two spellings",
       "J",
       {{"J.DAT", datLines({"input", "AREA.SC1", "output", "out", "report", "output", "j.DAT",
                            "save", "output", "J.DAT", "save", "end"})}},
       5,
       "\aOutput file cannot be the same as DAT file, please correct.\n",
       2,
       {"j.DAT", "out.sc1"}},
      {"the input in two spellings as an export",
       "job",
       {{"job.DAT", datLines({"input", "area.sc1", "output", "out", "export", "area.sc1", "9", "1",
                              "export", "AREA.SC1", "9", "1", "save", "end"})}},
       0,
       kInUse,
       2,
       {"area.sc1"}},
      {"the running macro file in two spellings as an export",
       "job",
       {{"M.mac", datLines({"export", "m.mac", "9", "1", "export", "M.mac", "9", "1", "end"})},
        {"job.DAT", datLines({"input", "AREA.SC1", "output", "out", "macro", "m", "save", "end"})}},
       0,
       kInUse,
       2,
       {"m.mac"}},
#ifndef _WIN32
      {"the input through a linked folder, in another case, as the output",
       "job",
       {{"job.DAT", datLines({"input", "AREA.SC1", "output", "SUB/UP/area.sc1", "report", "end"})},
        {"sub/note", ""}},
       1,
       "\a" + kInput,
       1,
       {"area.sc1"},
       {{"sub/up", ".."}}},
#endif
      {"a case twin of the report as an export",
       "job",
       {{"job.DAT",
         datLines({"input", "AREA.SC1", "output", "out", "export", "JOB.rpt", "9", "1", "end"})}},
       0,
       kInUse,
       1,
       {"JOB.rpt"}},
  };
  for (const SpellingCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> files = c.files;
    files["AREA.SC1"] = input;
    // Case twins can be two files only where the file system keeps them apart.
    if (hasCaseTwins(files) && !testing::tempFolderKeepsLetterCase()) continue;
    testing::TempDir dir;
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    for (const auto& [name, target] : c.links) {
      std::filesystem::create_directory_symlink(target, dir.path() + "/" + name);
    }
    KavRun run = testing::runKavIn(dir, c.args, "", true);
    EXPECT_EQ(run.exitStatus, c.status) << run.stdoutText << run.stderrText;
    EXPECT_EQ(countOf(run.stdoutText, c.line), c.count) << run.stdoutText;
    // Every file the run was given is as it was.
    for (const auto& [name, bytes] : files) {
      EXPECT_TRUE(run.has(name) && run.file(name) == bytes) << name << " changed";
    }
    for (const std::string& name : c.absent) EXPECT_FALSE(run.has(name)) << name;
  }
}

}  // namespace
}  // namespace kav
