// The side of runKavIn that differs between systems (kav_runner_posix.cc,
// kav_runner_windows.cc); kav_runner.cc holds the rest.
#ifndef KAV_TESTS_TESTING_KAV_RUNNER_SYSTEM_H_
#define KAV_TESTS_TESTING_KAV_RUNNER_SYSTEM_H_

#include <optional>
#include <string>
#include <vector>

#include "testing/kav_runner.h"

namespace kav::testing {

struct EndedRun {
  int exitStatus = -1;
  long maxResidentKb = 0;
};

// Runs `words` in `dir` with its standard streams on dir's .stdin, .stdout
// and .stderr, the environment spoiled as `options` says, and waits for its
// end; nullopt, with a test failure, when it cannot be started so.
std::optional<EndedRun> runInDirectory(const std::string& dir,
                                       const std::vector<std::string>& words,
                                       const RunOptions& options);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_KAV_RUNNER_SYSTEM_H_
