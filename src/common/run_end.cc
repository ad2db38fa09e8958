#include "common/run_end.h"

#include <cstdio>
#include <string>

namespace kav {

void throwRunEnded(int exitCode) { throw RunEnded{exitCode}; }

void failEnvironment(std::string_view message) {
  std::fflush(stdout);
  std::string line = "kav: " + std::string(message) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
  throwRunEnded(kExitEnvironment);
}

void failFileAccess(std::string_view verb, std::string_view name, std::string_view role,
                    const Status& cause) {
  failEnvironment("cannot " + std::string(verb) + " " + std::string(name) + " (" +
                  std::string(role) + "): " + cause.cause());
}

}  // namespace kav
