/*
 * Asks Windows how many handles this process holds open.
 */
#include <windows.h>

#include "testing/open_handles.h"

namespace kav::testing {

int openHandleCount() {
  DWORD count = 0;
  GetProcessHandleCount(GetCurrentProcess(), &count);
  return static_cast<int>(count);
}

}  // namespace kav::testing
