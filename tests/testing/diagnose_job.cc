#include "testing/diagnose_job.h"

#include <gtest/gtest.h>

#include <vector>

#include "testing/kav_runner.h"

namespace kav::testing {

std::string diagnoseTrace(const std::string& area,
                          std::initializer_list<std::string> instructions) {
  std::vector<std::string> lines = {"input", "area", "diagnose", "report"};
  lines.insert(lines.end(), instructions.begin(), instructions.end());
  std::string dat;
  for (const std::string& l : lines) dat += l + "\r\n";
  KavRun run = runKav({{"area.sc1", area}, {"job.DAT", dat}}, "job");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string& report = run.file("job.RPT");
  size_t at = report.find(" Ref: 2 ");
  return at == std::string::npos ? report : report.substr(at);
}

}  // namespace kav::testing
