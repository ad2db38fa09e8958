#include <fcntl.h>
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

// Async-signal-safe: pwrite, unlink and raise only. SA_RESETHAND has
// restored the default action, so the raised signal ends the process as it
// would have.
void onCaughtSignal(int signal) {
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
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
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
  for (int s : kCaughtSignals) {
    struct sigaction before {};
    // A signal the caller ignores (nohup) stays ignored.
    if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(s, &caught, nullptr);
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
