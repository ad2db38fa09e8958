#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "common/process_guard.h"
#include "common/removed_on_signal.h"

namespace kav {
namespace {

constexpr int kCaughtSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The mask before the outermost CaughtSignalsBlocked, and how deep they nest.
sigset_t maskBeforeBlocking;
int blockingDepth = 0;

// While the handlers are installed, a signal is only noted: until its
// handler's installation has told what the signal did before, it is not
// known whether the caller ignores it (nohup).
volatile sig_atomic_t installing = 0;
volatile sig_atomic_t arrivedWhileInstalling[3] = {0, 0, 0};

// Async-signal-safe: pwrite, unlink and raise only. SA_RESETHAND has
// restored the default action, so the raised signal ends the process as it
// would have.
void onCaughtSignal(int signal) {
  if (installing != 0) {
    for (int i = 0; i < 3; ++i) {
      if (kCaughtSignals[i] == signal) arrivedWhileInstalling[i] = 1;
    }
    return;
  }
  if (const TextKeptBack* text = textWrittenOnSignal()) {
    writeOutKeptBack(*text, [](int fd, const char* bytes, size_t count, int64_t offset) {
      return static_cast<long long>(pwrite(fd, bytes, count, offset));
    });
  }
  if (const char* removed = fileRemovedOnSignal()) unlink(removed);
  raise(signal);
}

sigset_t caughtSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : kCaughtSignals) sigaddset(&set, s);
  return set;
}

}  // namespace

std::vector<std::string> commandArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool openClosedStandardDescriptors() {
  // One look at the three: a closed one reads as POLLNVAL.
  struct pollfd standard[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  const bool polled = poll(standard, 3, 0) >= 0;
  for (int fd = 0; fd <= 2; ++fd) {
    const bool closed = polled ? (standard[fd].revents & POLLNVAL) != 0
                               : fcntl(fd, F_GETFD) == -1 && errno == EBADF;
    if (!closed) continue;
    // The lowest free descriptor is fd itself, as those below it are open.
    int opened = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened < 0) return false;
    if (opened != fd) {
      if (dup2(opened, fd) < 0) return false;
      close(opened);
    }
  }
  return true;
}

void installSignalHandlers() {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  sigaction(SIGXFSZ, &ignore, nullptr);

  struct sigaction caught {};
  caught.sa_handler = onCaughtSignal;
  caught.sa_mask = caughtSet();
  caught.sa_flags = SA_RESETHAND;
  // One call per signal installs the handler and tells what it replaced; a
  // signal the caller ignores (nohup) is given back to being ignored, and
  // one that arrived meanwhile is acted on once all is known.
  installing = 1;
  bool ignoredBefore[3] = {false, false, false};
  for (int i = 0; i < 3; ++i) {
    struct sigaction before {};
    if (sigaction(kCaughtSignals[i], &caught, &before) == 0 && before.sa_handler == SIG_IGN) {
      ignoredBefore[i] = true;
      sigaction(kCaughtSignals[i], &ignore, nullptr);
    }
  }
  installing = 0;
  for (int i = 0; i < 3; ++i) {
    if (arrivedWhileInstalling[i] != 0 && !ignoredBefore[i]) raise(kCaughtSignals[i]);
  }
}

CaughtSignalsBlocked::CaughtSignalsBlocked() {
  if (blockingDepth++ > 0) return;
  sigset_t set = caughtSet();
  sigprocmask(SIG_BLOCK, &set, &maskBeforeBlocking);
}

CaughtSignalsBlocked::~CaughtSignalsBlocked() {
  if (--blockingDepth == 0) sigprocmask(SIG_SETMASK, &maskBeforeBlocking, nullptr);
}

}  // namespace kav
