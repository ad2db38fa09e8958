// Prints a scenery file as the text the golden tests compare:
//   build/tests/scenery_dump FILE.sc1
#include <cstdio>
#include <fstream>
#include <sstream>

#include "testing/program_usage.h"
#include "testing/scenery_dump.h"

namespace {

constexpr char kUsage[] =
    "usage: scenery_dump FILE\n"
    "Prints the scenery file FILE as the text the golden tests compare.\n";

}  // namespace

int main(int argc, char** argv) {
  // A negative status lets the run go on; zero or more ends it here as the exit code, before
  // argv[1] is used.
  if (const int status = kav::testing::checkProgramWords(argc, argv, kUsage, 1, 1); status >= 0) {
    return status;
  }
  // Binary mode keeps line-end translation from altering the scenery's bytes.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // fputs adds no newline of its own, so the output ends just as the dump's text does.
  std::fputs(kav::testing::dumpScenery(bytes.str()).c_str(), stdout);
  return 0;
}
