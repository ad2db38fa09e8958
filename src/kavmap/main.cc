// kavmap: draws a scenery file, or what a job changed in one, as an SVG map.
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/process_guard.h"
#include "common/run_end.h"

#include "kavmap/kavmap_command.h"

int main(int argc, char** argv) {
  // Before anything opens a file: a signal removes a half-written map.
  if (!kav::openClosedStandardDescriptors()) return kav::kExitEnvironment;
  kav::installSignalHandlers();
  const std::vector<std::string> words = kav::commandArguments(argc, argv);
  // The few lines kavmap writes are gathered, then written as the console
  // writes text: a name shows on a Windows console as it was typed.
  std::ostringstream out, err;
  int status;
  try {
    status = kav::runKavmap(words, out, err);
  } catch (const std::exception& e) {
    err << "kavmap: internal error: " << e.what() << '\n';
    status = kav::kExitInternalError;
  }
  kav::writeStandardText(stdout, out.str());
  std::fflush(stdout);
  kav::writeStandardText(stderr, err.str());
  return status;
}
