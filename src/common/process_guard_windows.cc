// Windows has no signals to block: a console event (Ctrl-C, Ctrl-Break,
// closing the console window) runs its handler on a thread of its own. A
// lock stands in for the blocked signals: the run holds it while it names or
// renames the file, the handler takes it and never gives it back.
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <mutex>

#include "common/process_guard.h"
#include "common/removed_on_signal.h"
#include "common/terminal.h"
#include "common/wide_text_windows.h"

namespace kav {
namespace {

// The exit status of a process ended by Ctrl-C.
constexpr UINT kControlCExit = 0xC000013A;

std::recursive_mutex removalLock;

// The process ends here, with the lock held: a run about to rename the file
// waits on it until the end comes.
BOOL WINAPI onConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT && event != CTRL_CLOSE_EVENT) {
    return FALSE;
  }
  removalLock.lock();
  if (const TextKeptBack* text = textWrittenOnSignal()) {
    writeOutKeptBack(*text, [](int fd, const char* bytes, size_t count, int64_t offset) {
      OVERLAPPED position{};
      position.Offset = static_cast<DWORD>(static_cast<uint64_t>(offset) & 0xFFFFFFFFu);
      position.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(offset) >> 32);
      DWORD done = 0;
      const DWORD asked = count > 0x40000000u ? 0x40000000u : static_cast<DWORD>(count);
      const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
      return WriteFile(handle, bytes, asked, &done, &position) != 0 ? static_cast<long long>(done)
                                                                    : -1LL;
    });
  }
  if (const char* removed = fileRemovedOnSignal()) DeleteFileW(system::systemPath(removed).c_str());
  TerminateProcess(GetCurrentProcess(), kControlCExit);
  return TRUE;
}

bool isOpen(int fd) {
  intptr_t handle = _get_osfhandle(fd);
  return handle != -1 && handle != -2;  // -2: started without a console
}

}  // namespace

std::vector<std::string> commandArguments(int argc, char** argv) {
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(system::utf8FromWide(words[i]));
  LocalFree(words);
  return arguments;
}

bool openClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (isOpen(fd)) continue;
    int opened = _open("NUL", (fd == 0 ? _O_RDONLY : _O_WRONLY) | _O_BINARY);
    if (opened < 0) return false;
    if (opened != fd) {
      if (_dup2(opened, fd) != 0) return false;
      _close(opened);
    }
  }
  terminal::useBinaryStandardStreams();
  return true;
}

// A closed pipe or a full disk is a failed write already: nothing to ignore.
void installSignalHandlers() { SetConsoleCtrlHandler(onConsoleEvent, TRUE); }

CaughtSignalsBlocked::CaughtSignalsBlocked() { removalLock.lock(); }

CaughtSignalsBlocked::~CaughtSignalsBlocked() { removalLock.unlock(); }

}  // namespace kav
