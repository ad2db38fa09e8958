// A RunState for unit tests: the console goes to a buffer, the report file
// to a temporary directory, and instruction items come from a given text.
#ifndef KAV_TESTS_TESTING_TEST_RUN_H_
#define KAV_TESTS_TESTING_TEST_RUN_H_

#include <cstdio>
#include <string>

#include "store/run_state.h"

#include "testing/kav_runner.h"

namespace kav::testing {

class TestRun {
 public:
  TestRun();
  ~TestRun();
  TestRun(const TestRun&) = delete;
  TestRun& operator=(const TestRun&) = delete;

  RunState& run() { return run_; }
  // Creates the report file, as the working files would.
  void OpenReport();
  // Appends an object to class k, its bytes held as a replacement record as
  // for an object added during a run; returns its object number.
  int AddObject(int k, const std::string& bytes);
  // The main instruction source becomes `text` (items as in a file).
  void Feed(const std::string& text);
  // Everything written so far.
  std::string ConsoleText();
  std::string ReportText();

 private:
  TempDir dir_;
  std::FILE* out_;
  std::FILE* in_;
  RunState run_;
};

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_TEST_RUN_H_
