/*
 * Ends a run by throwing RunEnded. failFileAccess only words the message and leaves prefix and
 * exit status to failEnvironment, so both are set in one place.
 */
#include "common/run_end.h"

#include <string>

namespace kav {

void throwRunEnded(int exitCode) { throw RunEnded{exitCode, ""}; }

void failEnvironment(std::string_view message) {
  throw RunEnded{kExitEnvironment, "kav: " + std::string(message)};
}

void failFileAccess(std::string_view verb, std::string_view name, std::string_view role,
                    const Status& cause) {
  failEnvironment("cannot " + std::string(verb) + " " + std::string(name) + " (" +
                  std::string(role) + "): " + cause.cause());
}

}  // namespace kav
