// kav: batch editor for scenery files. One command-line word names the job.
#include <cstdio>
#include <exception>
#include <string>

#include "driver/run.h"

int main(int argc, char** argv) {
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  try {
    return kav::startRun(tail);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "kav: internal error: %s\n", e.what());
    return 70;
  }
}
