/*
 * Runs one job that reads from in/ and saves into out/, then checks the console line, the saved
 * bytes and that no temporary file stays in the output folder.
 */
#include "driver/file_keywords.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kav
