#include "common/run_end.h"

#include <cstdio>
#include <string>

namespace kav {

void ThrowRunEnded(int exitCode) { throw RunEnded{exitCode}; }

void FailEnvironment(std::string_view message) {
  std::fflush(stdout);
  std::string line = "kav: " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  ThrowRunEnded(kExitEnvironment);
}

}  // namespace kav
