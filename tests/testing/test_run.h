// A RunState for unit tests, in a fresh temporary directory: the console goes
// to a buffer, keyboard answers and instruction items come from given texts,
// and the working files can be opened on a given scenery file.
#ifndef KAV_TESTS_TESTING_TEST_RUN_H_
#define KAV_TESTS_TESTING_TEST_RUN_H_

#include <cstdio>
#include <string>

#include "run/run_state.h"

#include "testing/kav_runner.h"

namespace kav::testing {

class TestRun {
 public:
  // Writes `scenery` as DIR/in.sc1 and an instruction file DIR/job.DAT, and
  // names the report DIR/job.RPT and the output DIR/out.sc1. `answers` is
  // what the keyboard will type.
  explicit TestRun(const std::string& scenery = "", const std::string& answers = "");
  ~TestRun();
  TestRun(const TestRun&) = delete;
  TestRun& operator=(const TestRun&) = delete;

  RunState& run() { return run_; }
  const std::string& dir() const { return dir_.path(); }

  // openWorkingFiles; a fatal end propagates as RunEnded.
  void open();
  // Creates only the report file, for code that writes report lines.
  void openReport();
  // Appends an object to class k, its bytes held as a replacement record as
  // for an object added during a run; returns its object number.
  int addObject(int k, const std::string& bytes);
  // The main instruction source becomes `text` (items as in a file).
  void feed(const std::string& text);

  // Everything written to the console so far.
  std::string consoleText();
  // The report as written so far.
  std::string reportText();
  // A file of the directory ("out.sc1"), or "" when it is missing.
  std::string fileText(const std::string& name) const;
  bool exists(const std::string& name) const;

 private:
  TempDir dir_;
  std::FILE* out_;
  std::FILE* in_;
  RunState run_;
};

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_TEST_RUN_H_
