// The bundled example job end to end against golden files: its console, its
// report and a dump of the file it saves. A change to any line or byte of
// what kav writes for a whole night-lighting job shows here as a text diff.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "testing/example_area.h"
#include "testing/golden.h"
#include "testing/kav_runner.h"
#include "testing/scenery_dump.h"

namespace kav {
namespace {

std::string exampleJob() {
  std::ifstream in(std::string(KAV_SOURCE_DIR) + "/examples/night.DAT", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(ExampleJobTest, ConsoleReportAndOutputMatchTheirGoldenFiles) {
  const std::string job = exampleJob();
  ASSERT_FALSE(job.empty());
  testing::KavRun run =
      testing::runKav({{"AREA.SC1", testing::exampleArea().build()}, {"night.DAT", job}}, "night");
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  testing::expectMatchesGolden(run.stdoutText, "tests/golden/example_job/console.txt");
  testing::expectMatchesGolden(run.file("night.RPT"), "tests/golden/example_job/report.txt");
  testing::expectMatchesGolden(testing::dumpScenery(run.file("NIGHT.sc1")),
                               "tests/golden/example_job/output.dump");
}

}  // namespace
}  // namespace kav
