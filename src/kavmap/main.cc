// kavmap: draws a scenery file, or what a job changed in one, as an SVG map.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "common/process_guard.h"
#include "common/run_end.h"

#include "kavmap/kavmap_command.h"

int main(int argc, char** argv) {
  // Before anything opens a file: a signal removes a half-written map.
  if (!kav::openClosedStandardDescriptors()) return kav::kExitEnvironment;
  kav::installSignalHandlers();
  std::vector<std::string> words(argv + 1, argv + argc);
  try {
    return kav::runKavmap(words, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cout.flush();
    std::fprintf(stderr, "kavmap: internal error: %s\n", e.what());
    return kav::kExitInternalError;
  }
}
