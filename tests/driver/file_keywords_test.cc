#include "driver/file_keywords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testing/kav_runner.h"
#include "testing/sample_scenery.h"

namespace kav {
namespace {

using testing::datLines;
using testing::runKav;

std::string area() { return testing::sampleScenery().build(); }

TEST(FileInstructionsTest, DirectoriesPrefixTheNamesWhenTheFilesOpen) {
  testing::KavRun run =
      runKav({{"in/area.old", area()},
              {"out/.keep", ""},
              {"job.DAT", datLines({"indir", "in", "outdir", "out/", "input", "area.old", "output",
                                    "res", "save", "end"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0);
  // The console joins folder and name with a backslash, though the file on disk is in/area.old.
  EXPECT_NE(run.stdoutText.find(" Source file... in\\area.old\n"), std::string::npos);
  EXPECT_EQ(run.file("out/res.sc1"), area());
  EXPECT_FALSE(run.has("out/kav.xxx"));
}

// Names in any script, as Notepad saves a job: UTF-8 (its default, no mark),
// UTF-8 with its mark, and "Unicode" (UTF-16) both ways round. Each finds the
// folder and the input and writes the output under the name as written, and
// the console shows the name in UTF-8.
TEST(FileInstructionsTest, NamesInAnyScriptFindTheirFiles) {
  const std::string job = datLines({"indir", "Ünter", "input", "Zürich", "output", "Zürich-Nacht",
                                    "macro", "Straße", "save", "end"});
  const std::string macro = datLines({"north,100", "end"});
  const struct {
    const char* what;
    std::string dat;
    std::string mac;
  } cases[] = {
      {"UTF-8", job, macro},
      {"UTF-8 with its mark", "\xEF\xBB\xBF" + job, macro},
      {"UTF-16", testing::utf16File(job), testing::utf16File(macro)},
      {"UTF-16 big-endian", testing::utf16File(job, true), macro},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::KavRun run =
        runKav({{"Ünter/Zürich.sc1", area()}, {"Straße.mac", c.mac}, {"job.DAT", c.dat}}, "job");
    EXPECT_EQ(run.exitStatus, 0) << run.stdoutText << run.stderrText;
    EXPECT_NE(run.stdoutText.find(" Source file... Ünter\\Zürich.sc1\n"), std::string::npos)
        << run.stdoutText;
    EXPECT_NE(run.stdoutText.find("  Attempting to open Straße (MACro file)\n"), std::string::npos);
    EXPECT_EQ(run.file("Zürich-Nacht.sc1"), area());
  }
  // The job word itself, from the command line.
  testing::KavRun named = runKav({{"Zürich.sc1", area()}, {"Zürich.DAT", job}}, "Zürich");
  EXPECT_NE(named.stdoutText.find("  Attempting to open zürich.DAT (DAT file)\n"),
            std::string::npos)
      << named.stdoutText;
}

// Paths past the 260 characters of old Windows programs, and an output name
// of 250, which NTFS allows: read, written and named as on any other path.
TEST(FileInstructionsTest, LongPathsWork) {
  const std::string folder = "in-" + std::string(120, 'a') + "/" + std::string(120, 'b');
  const std::string output(250, 'n');
  testing::TempDir dir;
  dir.write(folder + "/area.sc1", area());
  dir.write("job.DAT", datLines({"indir", folder, "outdir", folder, "input", "area", "output",
                                 output + ".sc1", "report", "save", "end"}));
  // Read back file by file: the test's own directory walk stops at the limit.
  testing::KavRun run = testing::runKavIn(dir, "job", "", /*collectFiles=*/false);
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string path = dir.path() + "/" + folder + "/";
  EXPECT_EQ(testing::readFile(path + output + ".sc1"), area());
  EXPECT_NE(
      testing::readFile(dir.path() + "/job.RPT").find(" Source file... " + folder + "\\area.sc1\n"),
      std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path + "kav.xxx"));
}

}  // namespace
}  // namespace kav
