#include "common/process_guard.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/atomic_file.h"
#include "common/file_io.h"

#include "testing/kav_runner.h"

namespace kav {
namespace {

namespace fs = std::filesystem;

// In a child: the handlers installed (with `signal` ignored before, as nohup
// leaves SIGHUP, when `ignoredByCaller`), a sibling of `path` written, then
// `signal` raised. Returns the child's wait status.
int raiseWhileWriting(const std::string& path, int signal, bool ignoredByCaller = false) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    if (ignoredByCaller) std::signal(signal, SIG_IGN);
    installSignalHandlers();
    {
      AtomicFile file;
      if (!file.create(path) || !file.file().writeAt(0, "part")) _exit(101);
      raise(signal);
    }  // an ignored signal comes here; the sibling goes with the file
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

// A caught signal ends the process as it would have, after removing the file
// being written; an ignored one does nothing.
TEST(SignalHandlersTest, CaughtSignalsRemoveTheFileBeingWritten) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    testing::TempDir dir;
    int status = raiseWhileWriting(dir.path() + "/out.sc1", signal);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
  for (int signal : {SIGXFSZ, SIGPIPE}) {
    SCOPED_TRACE(signal);
    testing::TempDir dir;
    int status = raiseWhileWriting(dir.path() + "/out.sc1", signal);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
  // A signal the caller already ignores stays ignored: the run goes on.
  for (int signal : {SIGHUP, SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    testing::TempDir dir;
    int status = raiseWhileWriting(dir.path() + "/out.sc1", signal, /*ignoredByCaller=*/true);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(fs::is_empty(dir.path()));
  }
}

// A report's lines kept back in its buffer reach the file when a caught
// signal ends the run, after what was written out before them; a report
// not named to the handler keeps only what was written out.
TEST(SignalHandlersTest, CaughtSignalsWriteOutTheTextKeptBack) {
  for (const bool named : {true, false}) {
    SCOPED_TRACE(named ? "named" : "not named");
    testing::TempDir dir;
    const std::string path = dir.path() + "/job.RPT";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
      installSignalHandlers();
      TextFile report;
      if (!report.create(path)) _exit(101);
      if (named) report.writeOutOnSignal();
      if (!report.write("written out\n") || !report.flush()) _exit(102);
      // More than a buffer goes through; the line after it stays behind.
      const std::string longText(kTextFileBufferSize + 1, 'x');
      if (!report.write(longText) || !report.write("kept back\n")) _exit(103);
      raise(SIGTERM);
      _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    const std::string written = "written out\n" + std::string(kTextFileBufferSize + 1, 'x');
    EXPECT_EQ(testing::readFile(path), named ? written + "kept back\n" : written);
  }
}

TEST(AtomicFileTest, OutputAppearsWholeOrNotAtAll) {
  testing::TempDir dir;
  const std::string path = dir.path() + "/out.sc1";
  dir.write("out.sc1", "old");
  {
    AtomicFile file;
    ASSERT_TRUE(file.create(path));
    ASSERT_TRUE(file.file().writeAt(0, "new bytes"));
    EXPECT_TRUE(fs::exists(file.siblingPath()));
    EXPECT_EQ(fs::file_size(path), 3u);  // not yet
  }                                      // abandoned: the old file stays, the sibling goes
  EXPECT_EQ(fs::file_size(path), 3u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);

  AtomicFile file;
  ASSERT_TRUE(file.create(path));
  ASSERT_TRUE(file.file().writeAt(0, "new bytes"));
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(fs::file_size(path), 9u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// Closed standard descriptors come back on the null device, so the next file
// opened cannot become one of them.
TEST(StandardDescriptorsTest, ClosedOnesAreOpenedOnTheNullDevice) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(0);
    close(2);
    if (!openClosedStandardDescriptors()) _exit(101);
    int next = dup(1);
    char target[64] = {};
    ssize_t n = readlink("/proc/self/fd/0", target, sizeof target - 1);
    _exit(next > 2 && n > 0 && std::string(target) == "/dev/null" ? 0 : 102);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kav
