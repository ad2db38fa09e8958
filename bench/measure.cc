// Runs one command in a folder, with stdin, stdout and stderr on the null
// device, and prints its wall time in seconds, its peak resident memory in
// KiB, its exit status and its processor time (user and system) in seconds:
//
//   bench_measure DIR COMMAND [ARG...]   ->   0.001234 3456 0 0.000987
//
// The time runs from just before the fork to the end of the child, so every
// command pays the same start-up.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "testing/program_usage.h"

namespace {

constexpr char kUsage[] =
    "usage: bench_measure DIR COMMAND [ARG...]\n"
    "Runs COMMAND in DIR and prints its wall time (s), peak memory (KiB), exit\n"
    "status and processor time (s).\n";

}  // namespace

int main(int argc, char** argv) {
  if (const int status = kav::testing::checkProgramWords(argc, argv, kUsage, 2, -1); status >= 0) {
    return status;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 1;
  }
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    if (null < 0 || chdir(argv[1]) != 0) _exit(126);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    execvp(argv[2], argv + 2);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      std::perror("wait4");
      return 1;
    }
  }
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  std::printf("%.6f %ld %d %.6f\n", wall.count(), usage.ru_maxrss, exitStatus, cpu);
  return 0;
}
