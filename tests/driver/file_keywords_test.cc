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

TEST(DirectoryNamesTest, TrailingSeparatorAndDefaultExtension) {
  EXPECT_EQ(ensureTrailingBackslash("c:\\out"), "c:\\out\\");
  EXPECT_EQ(ensureTrailingBackslash("c:\\out\\"), "c:\\out\\");
  EXPECT_EQ(ensureTrailingBackslash("scen/"), "scen/");
  EXPECT_EQ(ensureTrailingBackslash(""), "\\");
  EXPECT_EQ(withDefaultExtension("area", ".sc1"), "area.sc1");
  EXPECT_EQ(withDefaultExtension("area.old", ".sc1"), "area.old");
  EXPECT_EQ(withDefaultExtension("tower.dat", ".mac"), "tower.dat");
  EXPECT_EQ(withDefaultExtension("..\\tower", ".mac"), "..\\tower");  // any "." counts
}

TEST(FileInstructionsTest, DirectoriesPrefixTheNamesWhenTheFilesOpen) {
  testing::KavRun run =
      runKav({{"in/area.old", area()},
              {"out/.keep", ""},
              {"job.DAT", datLines({"indir", "in", "outdir", "out/", "input", "area.old", "output",
                                    "res", "save", "end"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.stdoutText.find(" Source file... in\\area.old\n"), std::string::npos);
  EXPECT_EQ(run.file("out/res.sc1"), area());
  EXPECT_FALSE(run.has("out/kav.xxx"));
}

}  // namespace
}  // namespace kav
