// How many files, pipes and the like the test process holds open, for tests
// that a run leaves none behind.
#ifndef KAV_TESTS_TESTING_OPEN_HANDLES_H_
#define KAV_TESTS_TESTING_OPEN_HANDLES_H_

namespace kav::testing {

// The open descriptors (POSIX) or handles (Windows) of this process.
int openHandleCount();

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_OPEN_HANDLES_H_
