// The end-to-end job most element tests run: area.sc1 in, the given
// instructions, then "save" to out.sc1 and "end"; and the checks made on it.
#ifndef KAV_TESTS_TESTING_SAVE_JOB_H_
#define KAV_TESTS_TESTING_SAVE_JOB_H_

#include <string>
#include <vector>

#include "testing/kav_runner.h"

namespace kav::testing {

// Runs job.DAT: "input", "area", "output", "out", the instructions, "save",
// "end", with area.sc1 = `input` and `answers` on the keyboard.
KavRun runSaveJob(const std::string& input, const std::vector<std::string>& instructions,
                  const std::string& answers = "");

// The saved out.sc1 equals `expected` byte for byte; a difference shows as
// the scenery dump of both.
void expectSavedScenery(const KavRun& run, const std::string& expected);

// The report from the first occurrence of `first` on (all of it when absent).
std::string reportFrom(const KavRun& run, const std::string& first);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_SAVE_JOB_H_
