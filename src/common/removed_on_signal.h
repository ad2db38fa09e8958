// The file a caught signal (or, on Windows, a console event) removes, named
// by setFileRemovedOnSignal of process_guard.h. Only the two sides of the
// process guard use this.
#ifndef KAV_COMMON_REMOVED_ON_SIGNAL_H_
#define KAV_COMMON_REMOVED_ON_SIGNAL_H_

#include <cstddef>
#include <cstdint>

#include "common/process_guard.h"

namespace kav {

// The operating-system path to remove, or nullptr when none is named. Safe
// in a signal handler: it reads two variables and calls nothing.
const char* fileRemovedOnSignal();

// The text named by setTextWrittenOnSignal, or nullptr; and the write of it
// with `writeAt`, the system's positioned write, safe in a signal handler.
// The offset is read on both sides of the length: a writer on another
// thread (Windows) that moves on in between is waited out.
const TextKeptBack* textWrittenOnSignal();
template <typename WriteAt>
void writeOutKeptBack(const TextKeptBack& text, WriteAt writeAt) {
  for (;;) {
    const int64_t offset = text.offset.load();
    const size_t length = text.length.load();
    if (text.offset.load() != offset) continue;
    size_t done = 0;
    while (done < length) {
      const long long n =
          writeAt(text.fd, text.bytes + done, length - done, offset + static_cast<int64_t>(done));
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
    return;
  }
}

}  // namespace kav

#endif  // KAV_COMMON_REMOVED_ON_SIGNAL_H_
