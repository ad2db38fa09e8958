// What the process needs before a run, so that the environment failing loses
// nothing: standard descriptors that exist, signals that cannot cut a write
// short, and a caught signal that removes a half-written file.
#ifndef KAV_COMMON_PROCESS_GUARD_H_
#define KAV_COMMON_PROCESS_GUARD_H_

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kav {

// Opens the null device onto any of descriptors 0, 1 and 2 that is closed, so
// that no file kav opens later becomes stdin, stdout or stderr, and makes
// all three carry bytes unchanged where the system would translate line ends
// (Windows). False when that fails (the process cannot run safely).
bool openClosedStandardDescriptors();

// The words of the command line after the program's name, from `argv` as
// main gets it. On Windows they come from the UTF-16 command line instead,
// as UTF-8, so that a name in any script reaches the files as typed.
std::vector<std::string> commandArguments(int argc, char** argv);

// Ignores SIGPIPE and SIGXFSZ (a closed pipe or a file-size limit is then a
// failed write that the run reports), and lets SIGTERM, SIGINT and SIGHUP
// remove the file set below before they end the process as they would have.
// On Windows, Ctrl-C, Ctrl-Break and closing the console do the same.
void installSignalHandlers();

// Names the one file a caught signal removes (an operating-system path), or
// none. Each call replaces the name, with the signals held off meanwhile.
void setFileRemovedOnSignal(const std::string& path);
void clearFileRemovedOnSignal();

// Text kept back in memory that a caught signal writes out before the end:
// `length` bytes from `bytes` belong at `offset` of the descriptor `fd`. The
// buffer never moves while it is named. Its writer stores the bytes before
// the length that counts them, and after writing them out sets the length
// to 0 before it moves the offset on; so a write made at any moment puts the
// bytes where they belong, once or twice.
struct TextKeptBack {
  int fd = -1;
  const char* bytes = nullptr;
  std::atomic<size_t> length{0};
  std::atomic<int64_t> offset{0};
};

// Names the text a caught signal writes out (nullptr: none). The text must
// live until it is named no more.
void setTextWrittenOnSignal(const TextKeptBack* text);

// Holds off the caught signals while it lives, so that a step and the naming
// of its file for removal happen together. May be nested.
class CaughtSignalsBlocked {
 public:
  CaughtSignalsBlocked();
  ~CaughtSignalsBlocked();
  CaughtSignalsBlocked(const CaughtSignalsBlocked&) = delete;
  CaughtSignalsBlocked& operator=(const CaughtSignalsBlocked&) = delete;
};

}  // namespace kav

#endif  // KAV_COMMON_PROCESS_GUARD_H_
