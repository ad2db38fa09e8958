// kav: batch editor for scenery files. One command-line word names the job.
#include <cstdio>
#include <exception>
#include <string>

#include "common/console.h"
#include "common/process_guard.h"
#include "common/run_end.h"

#include "driver/start_run.h"

int main(int argc, char** argv) {
  // Before anything opens a file or writes to the console.
  if (!kav::openClosedStandardDescriptors()) return kav::kExitEnvironment;
  kav::installSignalHandlers();
  std::string tail;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) tail += ' ';
    tail += argv[i];
  }
  try {
    return kav::startRun(tail, kav::Console());
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "kav: internal error: %s\n", e.what());
    return kav::kExitInternalError;
  }
}
