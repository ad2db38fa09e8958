// kav.exe started without some of its standard handles, as a program started
// from a service or a shortcut may be: it ends as with all three and leaves
// the same files.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "testing/kav_runner.h"
#include "testing/sample_scenery.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::RunOptions;
using testing::TempDir;

TEST(StandardHandlesTest, MissingHandlesChangeNoFile) {
  const std::map<std::string, std::string> files = {
      {"area.sc1", testing::sampleScenery().build()},
      {"job.DAT", datLines({"input", "area", "output", "out", "report", "save", "end"})},
      {"bad.DAT", datLines({"input", "missing", "report"})}};
  for (const char* job : {"job", "bad"}) {
    const KavRun expected = testing::runKav(files, job);
    for (int missing = 1; missing < 8; ++missing) {
      SCOPED_TRACE(std::string(job) + ", missing handles (bits 0-2): " + std::to_string(missing));
      RunOptions options;
      options.closeStdin = (missing & 1) != 0;
      options.closeStdout = (missing & 2) != 0;
      options.closeStderr = (missing & 4) != 0;
      TempDir dir;
      for (const auto& [name, bytes] : files) dir.write(name, bytes);
      KavRun run = testing::runKavIn(dir, job, "", true, options);
      EXPECT_EQ(run.exitStatus, expected.exitStatus);
      EXPECT_EQ(run.files, expected.files);
    }
  }
}

}  // namespace
}  // namespace kav
