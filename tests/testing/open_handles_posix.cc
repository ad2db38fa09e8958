/*
 * Counts this process's open descriptors by listing /proc/self/fd.
 */
#include <filesystem>

#include "testing/open_handles.h"

namespace kav::testing {

int openHandleCount() {
  int count = 0;
  // The listing's own descriptor is counted as well.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    static_cast<void>(entry);
    ++count;
  }
  return count;
}

}  // namespace kav::testing
