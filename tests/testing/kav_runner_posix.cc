/*
 * Starts kav with fork and exec, in two ways. runInDirectory puts the standard streams on files,
 * sets the limits and blocks until the run has ended. KavProcess returns at once, with a pipe as
 * kav's input and the output in a directory of its own, so that the test can answer and signal
 * until finish collects the result. A traced run stands still until signalAtWrite, which has to
 * come before any wait for output.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "testing/kav_runner.h"
#include "testing/kav_runner_system.h"

namespace kav::testing {
namespace {

namespace fs = std::filesystem;

// An end by signal is reported as a shell does it: SIGALRM (14) gives 142.
int exitStatusOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the child: runs `words`; SIGALRM ends it after `timeoutSeconds`, as the
// alarm outlives the exec.
[[noreturn]] void execKav(std::vector<std::string> words, unsigned timeoutSeconds) {
  // The pointers lead into `words`, a copy of this function's own, which stays alive up to the
  // exec.
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  alarm(timeoutSeconds);
  // execv does not search PATH, and the callers have changed directory by now, so a relative
  // program name is looked up from the run's directory.
  execv(argv[0], argv.data());
  // Reached when the exec fails. _exit skips the exit handlers and stream buffers inherited from
  // the test process.
  _exit(127);
}

}  // namespace

std::optional<EndedRun> runInDirectory(const std::string& dir,
                                       const std::vector<std::string>& words,
                                       const RunOptions& options) {
  pid_t pid = fork();
  if (pid == 0) {
    // Comes first, as the stream names below are relative to `dir`.
    if (chdir(dir.c_str()) != 0) _exit(127);
    if (!freopen(".stdin", "rb", stdin) || !freopen(".stdout", "wb", stdout) ||
        !freopen(".stderr", "wb", stderr)) {
      _exit(127);
    }
    if (options.fileSizeLimit >= 0) {
      struct rlimit limit {};
      // The hard limit is lowered too, so an unprivileged kav cannot raise it again. The limit
      // also holds for the captured stdout and stderr.
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(options.fileSizeLimit);
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(127);
    }
    if (options.addressSpaceLimit >= 0) {
      struct rlimit limit {};
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(options.addressSpaceLimit);
      if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(127);
    }
    // Closed after the redirection, so these descriptors are still free when kav starts.
    if (options.closeStdin) close(0);
    if (options.closeStdout) close(1);
    if (options.closeStderr) close(2);
    execKav(words, options.timeoutSeconds);
  }
  int status = 0;
  struct rusage usage {};
  // wait4 gives the usage of this one child, where getrusage would give the peak over all children
  // waited for.
  wait4(pid, &status, 0, &usage);
  return EndedRun{exitStatusOf(status), usage.ru_maxrss};
}

KavProcess::KavProcess(const TempDir& dir, const std::string& args, bool traced) : dir_(dir) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) std::abort();
  const std::string out = capture_.path() + "/stdout";
  const std::string err = capture_.path() + "/stderr";
  pid_ = fork();
  if (pid_ == 0) {
    // If the child kept this write end, its own input would not end when the test closes the other
    // copy.
    close(pipeEnds[1]);
    if (dup2(pipeEnds[0], 0) < 0 || chdir(dir.path().c_str()) != 0 ||
        !freopen(out.c_str(), "wb", stdout) || !freopen(err.c_str(), "wb", stderr)) {
      _exit(127);
    }
    close(pipeEnds[0]);
    // Exit status 126 tells the test that tracing is not allowed here.
    if (traced && ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    execKav(kavCommand(args), 60);
  }
  close(pipeEnds[0]);
  input_ = pipeEnds[1];
}

KavProcess::~KavProcess() {
  if (input_ >= 0) close(input_);
  // finish sets pid_ to -1, so a collected run is not killed here. SIGKILL also ends a stopped
  // run, so the wait returns.
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool KavProcess::waitForOutput(const std::string& text, int timeoutSeconds) {
  // 100 looks a second, 10 ms apart. Each reads the whole output, so text shown before the call
  // counts as well.
  for (int waited = 0; waited < timeoutSeconds * 100; ++waited) {
    if (readFile(fs::path(capture_.path()) / "stdout").find(text) != std::string::npos) return true;
    usleep(10000);
  }
  return false;
}

void KavProcess::send(const std::string& text) {
  if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    ADD_FAILURE() << "could not send the answer";
  }
}

void KavProcess::signal(int signal) {
  if (kill(pid_, signal) != 0) ADD_FAILURE() << "could not send signal " << signal;
}

KavProcess::Caught KavProcess::signalAtWrite(int signal, const std::function<bool()>& when) {
#if defined(__x86_64__)
  int status = 0;
  // The stop at exec, or the end of a child that could not be traced.
  if (waitpid(pid_, &status, 0) != pid_ || !WIFSTOPPED(status)) {
    // The child has been waited for here, so its status is kept for finish, which could not get it
    // a second time.
    endStatus_ = status;
    return Caught::kUnsupported;
  }
  // TRACESYSGOOD adds 0x80 to the signal of a system call stop, which tells it from a plain
  // SIGTRAP. EXITKILL ends the run if the test process dies.
  ptrace(PTRACE_SETOPTIONS, pid_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
  // System call stops come in pairs, entry then exit. Signal stops skip the flip at the loop's
  // end, or the two would be mixed up.
  bool entering = true;
  int deliver = 0;
  for (;;) {
    ptrace(PTRACE_SYSCALL, pid_, nullptr, deliver);
    deliver = 0;
    if (waitpid(pid_, &status, 0) != pid_) return Caught::kUnsupported;
    if (WIFEXITED(status) || WIFSIGNALED(status)) {
      endStatus_ = status;
      return Caught::kNotCaught;
    }
    if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
      deliver = WSTOPSIG(status);  // a signal of the run's own, passed on
      continue;
    }
    if (entering) {
      user_regs_struct regs{};
      ptrace(PTRACE_GETREGS, pid_, nullptr, &regs);
      // kav stands still while `when` looks at its files.
      if (regs.orig_rax == SYS_pwrite64 && when()) {
        // Pending while the write goes on; handled as the call returns.
        kill(pid_, signal);
        ptrace(PTRACE_DETACH, pid_, nullptr, 0);
        return Caught::kCaught;
      }
    }
    entering = !entering;
  }
#else
  (void)signal;
  (void)when;
  return Caught::kUnsupported;
#endif
}

KavRun KavProcess::finish() {
  // Closed before the wait: a kav that reads on gets end of file instead of blocking both sides.
  close(input_);
  input_ = -1;
  KavRun run;
  int status = endStatus_;
  // -1 means that signalAtWrite has not already collected the end.
  if (status == -1) waitpid(pid_, &status, 0);
  pid_ = -1;
  run.exitStatus = exitStatusOf(status);
  run.stdoutText = readFile(fs::path(capture_.path()) / "stdout");
  run.stderrText = readFile(fs::path(capture_.path()) / "stderr");
  run.files = filesIn(dir_.path());
  return run;
}

}  // namespace kav::testing
