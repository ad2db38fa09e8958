// kav.exe started with CreateProcess, its standard handles on files in the
// run's directory. KavProcess, the file-size limit and signals have no
// counterpart here: the tests that use them are POSIX-only.
// psapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <psapi.h>
// clang-format on
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/unicode_text.h"

#include "testing/kav_runner_system.h"

namespace kav::testing {
namespace {

// A UTF-8 text as Windows calls take it.
std::wstring wide(const std::string& text) {
  const std::u16string units = utf16FromUtf8(text);
  return std::wstring(units.begin(), units.end());
}

// An inheritable handle on a file of the run's directory, closed when it
// goes; none when `wanted` is false (a standard handle kav starts without).
class StandardHandle {
 public:
  StandardHandle(const std::string& path, bool forWriting, bool wanted) {
    if (!wanted) return;
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    handle_ =
        CreateFileW(wide(path).c_str(), forWriting ? GENERIC_WRITE : GENERIC_READ,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                    forWriting ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_ == INVALID_HANDLE_VALUE) handle_ = nullptr;
  }
  ~StandardHandle() {
    if (handle_ != nullptr) CloseHandle(handle_);
  }
  StandardHandle(const StandardHandle&) = delete;
  StandardHandle& operator=(const StandardHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

// The command line of `words`, each quoted (none holds a quote).
std::string commandLine(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    line += '"' + word + '"';
  }
  return line;
}

// Starts the command in `dir`. Wine on a busy machine now and then fails a
// start with an internal error that the next attempt does not meet.
bool startProcess(const std::string& line, const std::string& dir, STARTUPINFOW& startup,
                  PROCESS_INFORMATION& process) {
  std::wstring command = wide(line);
  for (int attempt = 0; attempt < 5; ++attempt) {
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       wide(dir).c_str(), &startup, &process) != 0) {
      return true;
    }
    if (GetLastError() != ERROR_INTERNAL_ERROR) return false;
    Sleep(100);
  }
  return false;
}

// The run's exit code once it has ended, or 128 + 14 for one ended after
// `timeoutSeconds`, as the POSIX runner's alarm reports it.
int waitForExit(HANDLE process, unsigned timeoutSeconds) {
  if (WaitForSingleObject(process, timeoutSeconds * 1000) != WAIT_OBJECT_0) {
    TerminateProcess(process, 128 + 14);
    WaitForSingleObject(process, INFINITE);
  }
  DWORD code = 0;
  GetExitCodeProcess(process, &code);
  return static_cast<int>(code);
}

}  // namespace

std::optional<EndedRun> runInDirectory(const std::string& dir,
                                       const std::vector<std::string>& words,
                                       const RunOptions& options) {
  if (options.fileSizeLimit >= 0 || options.addressSpaceLimit >= 0) {
    ADD_FAILURE() << "no file-size or memory limit on Windows";
    return std::nullopt;
  }
  std::string line = commandLine(words);
  StandardHandle in(dir + "/.stdin", false, !options.closeStdin);
  StandardHandle out(dir + "/.stdout", true, !options.closeStdout);
  StandardHandle err(dir + "/.stderr", true, !options.closeStderr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = in.get();
  startup.hStdOutput = out.get();
  startup.hStdError = err.get();
  PROCESS_INFORMATION process{};
  if (!startProcess(line, dir, startup, process)) {
    ADD_FAILURE() << "cannot start " << line << ": error " << GetLastError();
    return std::nullopt;
  }
  EndedRun ended;
  ended.exitStatus = waitForExit(process.hProcess, options.timeoutSeconds);
  PROCESS_MEMORY_COUNTERS memory{};
  if (K32GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory) != 0) {
    ended.maxResidentKb = static_cast<long>(memory.PeakWorkingSetSize / 1024);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return ended;
}

}  // namespace kav::testing
