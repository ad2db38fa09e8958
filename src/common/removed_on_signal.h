// The file a caught signal (or, on Windows, a console event) removes, named
// by setFileRemovedOnSignal of process_guard.h. Only the two sides of the
// process guard use this.
#ifndef KAV_COMMON_REMOVED_ON_SIGNAL_H_
#define KAV_COMMON_REMOVED_ON_SIGNAL_H_

namespace kav {

// The operating-system path to remove, or nullptr when none is named. Safe
// in a signal handler: it reads two variables and calls nothing.
const char* fileRemovedOnSignal();

}  // namespace kav

#endif  // KAV_COMMON_REMOVED_ON_SIGNAL_H_
