#include "driver/in_process_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/process_guard.h"
#include "common/run_end.h"

#include "driver/job_check.h"
#include "driver/start_run.h"

namespace kav {
namespace {

// A stream whose bytes end up in a string.
class CapturedStream {
 public:
  CapturedStream() : file_(open_memstream(&buffer_, &size_)) {}
  ~CapturedStream() {
    close();
    std::free(buffer_);
  }
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

  std::FILE* file() const { return file_; }
  std::string text() {
    close();
    return buffer_ == nullptr ? std::string() : std::string(buffer_, size_);
  }

 private:
  void close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
  }

  char* buffer_ = nullptr;
  size_t size_ = 0;
  std::FILE* file_;
};

// Enters a directory and goes back to where it was when it goes.
class DirectoryVisit {
 public:
  DirectoryVisit() : saved_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
  ~DirectoryVisit() {
    if (entered_ && fchdir(saved_) != 0) std::abort();  // the caller would work elsewhere
    if (saved_ >= 0) ::close(saved_);
  }
  DirectoryVisit(const DirectoryVisit&) = delete;
  DirectoryVisit& operator=(const DirectoryVisit&) = delete;

  // "" when the directory is entered, else the cause.
  std::string enter(const std::string& path) {
    if (saved_ < 0) return std::strerror(errno);
    if (chdir(path.c_str()) != 0) return std::strerror(errno);
    entered_ = true;
    return "";
  }

 private:
  int saved_;
  bool entered_ = false;
};

}  // namespace

RunResult runInProcess(const RunRequest& request) {
  RunResult result;
  CapturedStream out, err;
  std::string keyboard = request.stdinText;
  std::FILE* in = fmemopen(keyboard.data(), keyboard.size(), "r");
  if (out.file() == nullptr || err.file() == nullptr || in == nullptr) {
    if (in != nullptr) std::fclose(in);
    result.exitStatus = kExitEnvironment;
    result.errorText = "kav: cannot capture the console\n";
    return result;
  }
  {
    DirectoryVisit visit;
    std::string cause =
        request.workingDirectory.empty() ? "" : visit.enter(request.workingDirectory);
    Console console(out.file(), in, err.file());
    std::vector<std::string> words = splitCommandLine(request.commandTail, SIZE_MAX);
    if (cause.empty() && !words.empty() && words[0] == "--check") {
      result.exitStatus = runCheckOption({words.begin() + 1, words.end()}, console);
    } else if (cause.empty()) {
      result.exitStatus = startRun(request.commandTail, console);
    } else {
      console.errorLine("kav: cannot enter " + request.workingDirectory + ": " + cause);
      result.exitStatus = kExitEnvironment;
    }
    // A run that ended by an exception has left its file for removal named.
    clearFileRemovedOnSignal();
  }
  std::fclose(in);
  result.consoleText = out.text();
  result.errorText = err.text();
  return result;
}

}  // namespace kav
