// A RunState whose working files are opened on a scenery file in a fresh
// temporary directory, for unit tests of the store and of the handlers that
// build on it: the console goes to a buffer, keyboard answers come from a
// given text.
#ifndef KAV_TESTS_TESTING_OPENED_RUN_H_
#define KAV_TESTS_TESTING_OPENED_RUN_H_

#include <cstdio>
#include <string>

#include "store/run_state.h"

#include "testing/kav_runner.h"

namespace kav::testing {

class OpenedRun {
 public:
  // Writes `scenery` as DIR/in.sc1 and an instruction file DIR/job.DAT, and
  // names the report DIR/job.RPT and the output DIR/out.sc1. `answers` is
  // what the keyboard will type.
  explicit OpenedRun(const std::string& scenery, const std::string& answers = "");
  ~OpenedRun();
  OpenedRun(const OpenedRun&) = delete;
  OpenedRun& operator=(const OpenedRun&) = delete;

  // openWorkingFiles; a fatal end propagates as RunEnded.
  void Open();

  RunState& run() { return run_; }
  const std::string& dir() const { return dir_.path(); }
  // Everything written to the console so far.
  std::string ConsoleText();
  // The report as written so far.
  std::string ReportText();
  // A file of the directory ("out.sc1"), or "" when it is missing.
  std::string FileText(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  TempDir dir_;
  std::FILE* out_;
  std::FILE* in_;
  RunState run_;
};

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_OPENED_RUN_H_
