// The command line of the developers' programs (the example maker, the dump,
// the bench): "-h" or "--help" as the only word prints the usage; any other
// first word that begins with "-", or a wrong number of words, is refused
// with the usage on stderr and status 2, so that an option is never taken
// for a file or folder name. Words after the first are the program's own
// (bench_measure passes them to the command it runs).
#ifndef KAV_TESTS_TESTING_PROGRAM_USAGE_H_
#define KAV_TESTS_TESTING_PROGRAM_USAGE_H_

#include <cstdio>
#include <cstring>

namespace kav::testing {

// The status to exit with at once, or -1 when the words are the program's
// own: from `fewest` to `most` words after the program name (most < 0: no
// upper limit).
inline int checkProgramWords(int argc, char** argv, const char* usage, int fewest, int most) {
  const int words = argc - 1;
  if (words == 1 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0)) {
    std::fputs(usage, stdout);
    return 0;
  }
  if (words < fewest || (most >= 0 && words > most) || (words > 0 && argv[1][0] == '-')) {
    std::fputs(usage, stderr);
    return 2;
  }
  return -1;
}

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_PROGRAM_USAGE_H_
