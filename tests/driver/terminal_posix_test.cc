// A job from elsewhere must not drive the terminal that shows its run: text
// that comes from a file reaches a terminal with its control bytes shown as
// "?", and a file or a pipe with its bytes unchanged. kav's own line ends and
// clear-screen bytes go out as they are. The terminal here is a
// pseudo-terminal in raw mode, so what kav writes is what arrives.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "testing/kav_runner.h"
#include "testing/sample_scenery.h"

namespace kav {
namespace {

using testing::TempDir;

struct TerminalRun {
  int status = -1;
  std::string shown;  // stdout and stderr, as the terminal received them
};

// Runs kav in `dir` with stdout and stderr on a pseudo-terminal and stdin on
// the null device.
TerminalRun runOnTerminal(const TempDir& dir, const std::string& args) {
  TerminalRun run;
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return run;
  const std::string terminal = ptsname(master);
  std::vector<std::string> words = testing::kavCommand(args);
  const pid_t pid = fork();
  if (pid == 0) {
    setsid();
    const int slave = open(terminal.c_str(), O_RDWR);
    const int none = open("/dev/null", O_RDONLY);
    termios raw{};
    if (slave < 0 || none < 0 || tcgetattr(slave, &raw) != 0) _exit(127);
    cfmakeraw(&raw);
    if (tcsetattr(slave, TCSANOW, &raw) != 0 || dup2(none, 0) < 0 || dup2(slave, 1) < 0 ||
        dup2(slave, 2) < 0 || chdir(dir.path().c_str()) != 0) {
      _exit(127);
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    alarm(30);
    execv(argv[0], argv.data());
    _exit(127);
  }
  // Read until the run's end closes the terminal (EIO).
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n > 0) {
      run.shown.append(buffer, static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(master);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

TEST(TerminalTest, ControlBytesFromAJobAreShownAsQuestionMarks) {
  const char* wrapper = std::getenv("KAV_TEST_WRAPPER");
  if (wrapper != nullptr && *wrapper != '\0') GTEST_SKIP() << "kav runs through " << wrapper;
  // A comment that would retitle the window, one that would clear it and
  // ring, and a tab and a DOS letter (0x82) that stay.
  const std::string job =
      testing::datLines({"input,area", "output,out", "report", "sav\x1b]0;pwned\x07",
                         "\"x\x1b[2J\x7f\"", "tab\there \x82", "end"});
  TempDir dir;
  dir.write("area.sc1", testing::sampleScenery().build());
  dir.write("job.DAT", job);
  const TerminalRun run = runOnTerminal(dir, "job");
  ASSERT_EQ(run.status, 0) << run.shown;
  // kav's own clear-screen bytes come first.
  EXPECT_EQ(run.shown.rfind("\x1b[H\x1b[2J", 0), 0u) << run.shown;
  EXPECT_NE(run.shown.find("Comment: sav?]0;pwned?\n"), std::string::npos) << run.shown;
  EXPECT_NE(run.shown.find("Comment: x?[2J?\n"), std::string::npos) << run.shown;
  EXPECT_NE(run.shown.find("Comment: tab\there \x82\n"), std::string::npos) << run.shown;
  EXPECT_EQ(run.shown.find("\x1b]"), std::string::npos) << run.shown;
  EXPECT_EQ(run.shown.find('\a'), std::string::npos) << run.shown;

  // To a file the same run writes the bytes as they are.
  const testing::KavRun toFile = testing::runKavIn(dir, "job", "", false);
  EXPECT_NE(toFile.stdoutText.find("Comment: sav\x1b]0;pwned\x07\n"), std::string::npos);
  EXPECT_NE(toFile.stdoutText.find("Comment: x\x1b[2J\x7f\n"), std::string::npos);
}

}  // namespace
}  // namespace kav
