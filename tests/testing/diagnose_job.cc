/*
 * Runs a complete kav job on the given area and returns its report from a fixed echo on, so that
 * tests can compare the trace of their own instructions.
 */
#include "testing/diagnose_job.h"

#include <gtest/gtest.h>

#include "testing/kav_runner.h"

namespace kav::testing {

std::string diagnoseTrace(const std::string& area,
                          std::initializer_list<std::string> instructions) {
  const std::string dat =
      datLines({"input", "area", "diagnose", "report"}) + datLines(instructions);
  KavRun run = runKav({{"area.sc1", area}, {"job.DAT", dat}}, "job");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string& report = run.file("job.RPT");
  size_t at = report.find(" Ref: 2 ");
  // If the echo is missing, the whole report is returned for the failure message to show.
  return at == std::string::npos ? report : report.substr(at);
}

}  // namespace kav::testing
