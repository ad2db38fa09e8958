// Writes the scenery file of the bundled example job (testing/example_area.h).
#include <cstdio>
#include <fstream>
#include <string>

#include "testing/example_area.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE.sc1\n", argv[0]);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  std::string bytes = kav::testing::exampleArea().build();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
