#include "common/run_end.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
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

void FailFileAccess(std::string_view verb, std::string_view name, std::string_view role) {
  const std::string cause = std::strerror(errno);
  FailFileAccess(verb, name, role, cause);
}

void FailFileAccess(std::string_view verb, std::string_view name, std::string_view role,
                    std::string_view cause) {
  FailEnvironment("cannot " + std::string(verb) + " " + std::string(name) + " (" +
                  std::string(role) + "): " + std::string(cause));
}

}  // namespace kav
