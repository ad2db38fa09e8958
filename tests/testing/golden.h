// Compares a test's text output with a golden file committed under tests/.
//
//   expectMatchesGolden(dumpScenery(output), "tests/golden/example_job/output.dump");
//
// The path is relative to the source tree. On a mismatch the test fails with
// the first differing line number and both lines. With the environment
// variable KAV_UPDATE_GOLDEN=1 the file is rewritten with the actual text
// instead (a line on stdout says so); review the diff before committing.
#ifndef KAV_TESTS_TESTING_GOLDEN_H_
#define KAV_TESTS_TESTING_GOLDEN_H_

#include <string>
#include <string_view>

namespace kav::testing {

void expectMatchesGolden(std::string_view actual, const std::string& golden_path);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_GOLDEN_H_
