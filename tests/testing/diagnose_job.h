// A job that shows the position parameters after every instruction: the
// report's diagnose line under each echo.
#ifndef KAV_TESTS_TESTING_DIAGNOSE_JOB_H_
#define KAV_TESTS_TESTING_DIAGNOSE_JOB_H_

#include <initializer_list>
#include <string>

namespace kav::testing {

// Runs "input", "area", "diagnose", "report" and then `instructions` on
// area.sc1 = `area`, and returns the report from the echo of "report" on.
std::string diagnoseTrace(const std::string& area, std::initializer_list<std::string> instructions);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_DIAGNOSE_JOB_H_
