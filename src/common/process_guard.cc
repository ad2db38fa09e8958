// The naming of the file a caught signal removes, alike on every system; the
// handlers and the holding off of signals are in process_guard_posix.cc and
// process_guard_windows.cc.
#include "common/process_guard.h"

#include <csignal>
#include <cstring>

#include "common/removed_on_signal.h"

namespace kav {
namespace {

// Written only with the caught signals held off, read only by the handler.
char removedOnSignal[4096];
volatile std::sig_atomic_t removalPending = 0;
std::atomic<const TextKeptBack*> keptBackText{nullptr};

}  // namespace

const char* fileRemovedOnSignal() { return removalPending != 0 ? removedOnSignal : nullptr; }

const TextKeptBack* textWrittenOnSignal() { return keptBackText.load(); }

void setTextWrittenOnSignal(const TextKeptBack* text) { keptBackText.store(text); }

void setFileRemovedOnSignal(const std::string& path) {
  CaughtSignalsBlocked blocked;
  removalPending = 0;
  if (path.empty() || path.size() >= sizeof removedOnSignal) return;
  std::memcpy(removedOnSignal, path.c_str(), path.size() + 1);
  removalPending = 1;
}

void clearFileRemovedOnSignal() {
  CaughtSignalsBlocked blocked;
  removalPending = 0;
}

}  // namespace kav
