#include "testing/test_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "store/replacement_store.h"

namespace kav::testing {

TestRun::TestRun() : out_(std::tmpfile()), in_(std::tmpfile()) {
  run_.console = Console(out_, in_);
  initRunTables(run_);
  resetInstructionParams(run_);
}

TestRun::~TestRun() {
  run_.files.report.Close();
  std::fclose(out_);
  std::fclose(in_);
}

void TestRun::OpenReport() {
  run_.settings.reportFileName = "t.RPT";
  ASSERT_TRUE(run_.files.report.Create(dir_.path() + "/t.RPT"));
}

int TestRun::AddObject(int k, const std::string& bytes) {
  if (!run_.files.temporary.IsOpen()) {
    run_.files.temporaryName = dir_.path() + "/kav.xxx";
    EXPECT_TRUE(run_.files.temporary.Create(run_.files.temporaryName));
  }
  run_.objectTable[k].emplace_back();
  int i = ++run_.classTable[k].objectCount;
  storeReplacement(run_, k, i, bytes);
  return i;
}

void TestRun::Feed(const std::string& text) {
  run_.files.mainSource = InstructionSource("t.DAT", text);
}

std::string TestRun::ConsoleText() {
  run_.console.Flush();
  std::string text;
  std::rewind(out_);
  for (int c; (c = std::fgetc(out_)) != EOF;) text.push_back(static_cast<char>(c));
  return text;
}

std::string TestRun::ReportText() {
  if (!run_.files.report.IsOpen()) return "";
  run_.files.report.Flush();
  std::ifstream in(dir_.path() + "/t.RPT", std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kav::testing
