// Prints a scenery file as the text the golden tests compare:
//   build/tests/scenery_dump FILE.sc1
#include <cstdio>
#include <fstream>
#include <sstream>

#include "testing/scenery_dump.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "cannot open %s\n", argv[1]);
    return 1;
  }
  std::ostringstream bytes;
  bytes << in.rdbuf();
  std::fputs(kav::testing::dumpScenery(bytes.str()).c_str(), stdout);
  return 0;
}
