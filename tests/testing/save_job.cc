/*
 * Wraps a test's instructions in a complete kav job and checks the outcome. The KavRun from
 * runSaveJob goes to expectSavedScenery and reportFrom, which take out.sc1 and job.RPT from it.
 */
#include "testing/save_job.h"

#include <gtest/gtest.h>

#include "testing/scenery_dump.h"

namespace kav::testing {

KavRun runSaveJob(const std::string& input, const std::vector<std::string>& instructions,
                  const std::string& answers) {
  std::string text = "input\r\narea\r\noutput\r\nout\r\n";
  for (const std::string& item : instructions) text += item + "\r\n";
  text += "save\r\nend\r\n";
  return runKav({{"area.sc1", input}, {"job.DAT", text}}, "job", answers);
}

void expectSavedScenery(const KavRun& run, const std::string& expected) {
  const std::string& out = run.file("out.sc1");
  EXPECT_EQ(dumpScenery(out), dumpScenery(expected));
  // Catches differences the dumps do not show; EXPECT_TRUE keeps the raw bytes out of the failure
  // message.
  EXPECT_TRUE(out == expected);
}

std::string reportFrom(const KavRun& run, const std::string& first) {
  const std::string& report = run.file("job.RPT");
  size_t at = report.find(first);
  return at == std::string::npos ? report : report.substr(at);
}

}  // namespace kav::testing
