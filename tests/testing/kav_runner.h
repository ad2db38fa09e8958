// Runs the built kav binary in a fresh temporary directory, for end-to-end
// tests: given files in, stdout, exit status and the files left behind out.
#ifndef KAV_TESTS_TESTING_KAV_RUNNER_H_
#define KAV_TESTS_TESTING_KAV_RUNNER_H_

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "testing/temp_dir.h"

namespace kav::testing {

struct KavRun {
  std::string stdoutText;
  std::string stderrText;
  int exitStatus = -1;
  long maxResidentKb = 0;  // peak resident memory of the kav process
  // Every regular file in the directory after the run, by relative path
  // ("sub/x.sc1"), with its bytes.
  std::map<std::string, std::string> files;

  // The file's bytes, or "" with a test failure when it is missing.
  const std::string& file(const std::string& name) const;
  bool has(const std::string& name) const { return files.count(name) != 0; }
  // The last line of stderr when it is the summary line of a normal end
  // ("kav: job.DAT: 2 actions, ..."), else "".
  std::string summary() const;
  // stderr without that summary line: the warnings and errors of the run.
  std::string warnings() const;
};

// How the environment of a run is spoiled, for the tests of what kav does
// when it fails.
struct RunOptions {
  long fileSizeLimit = -1;  // bytes (RLIMIT_FSIZE), or -1 for none
  // Bytes of address space (RLIMIT_AS), or -1 for none: memory runs out there.
  long addressSpaceLimit = -1;
  // Descriptors 0, 1 and 2 closed at the start, as `kav job <&- >&-` does.
  bool closeStdin = false, closeStdout = false, closeStderr = false;
  // kav is killed with SIGALRM when it runs longer: a hang fails the test
  // (exit status 128 + 14) instead of stopping the suite.
  unsigned timeoutSeconds = 30;
};

// Runs kav with `args` (one shell-free argument list, split on blanks) in a
// new temporary directory holding `files`, with `stdinText` as its input.
KavRun runKav(const std::map<std::string, std::string>& files, const std::string& args,
              const std::string& stdinText = "");

// Runs kav in `dir` as it is. Without collectFiles, `files` stays empty and
// the test process reads nothing back (for runs on large files). The peak
// memory of the run includes that of the test process when it forks, so keep
// large inputs on disk, not in memory.
KavRun runKavIn(const TempDir& dir, const std::string& args, const std::string& stdinText,
                bool collectFiles, const RunOptions& options = {});

// Every regular file under `dir` by relative path, with its bytes, but for
// the captured standard streams.
std::map<std::string, std::string> filesIn(const std::string& dir);

// A kav run that goes on while the test acts: its standard input is a pipe
// the test writes answers to, its output is captured outside `dir`.
class KavProcess {
 public:
  // With `traced`, the run stops before its first instruction until
  // signalAtWrite lets it go.
  KavProcess(const TempDir& dir, const std::string& args, bool traced = false);
  ~KavProcess();  // kills the run if it is still going
  KavProcess(const KavProcess&) = delete;
  KavProcess& operator=(const KavProcess&) = delete;

  // Waits until the console shows `text` (kav flushes it before it reads an
  // answer); false when it has not within `timeoutSeconds`.
  bool waitForOutput(const std::string& text, int timeoutSeconds = 20);
  void send(const std::string& text);
  // Sends `signal` to the run (SIGSTOP, SIGTERM, SIGCONT...).
  void signal(int signal);
  // For a traced run: lets it go system call by system call and sends it
  // `signal` as it is about to make a positioned write (pwrite) while
  // `when()` holds; then lets it run on untraced. kNotCaught when the run
  // ended first, kUnsupported where tracing is not allowed or not built.
  enum class Caught { kCaught, kNotCaught, kUnsupported };
  Caught signalAtWrite(int signal, const std::function<bool()>& when);
  // Ends the input, waits for the end of the run and collects what it left.
  KavRun finish();

 private:
  const TempDir& dir_;
  TempDir capture_;
  int pid_ = -1;
  int input_ = -1;      // the write end of the stdin pipe
  int endStatus_ = -1;  // the wait status, once a traced run has ended
};

// The bytes of a file; "" when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// The files a user gets in examples/ (sceneries, jobs, macros, library
// files), by relative path, as committed; not what a run there leaves behind.
std::map<std::string, std::string> committedExampleFiles();

// The words that start kav with `args` (split on blanks): the program, and
// before it a wrapper when KAV_TEST_WRAPPER names one. KAV_TEST_BINARY, when
// set, names the kav run in place of the one built with the tests (kav.exe,
// run through wine).
std::vector<std::string> kavCommand(const std::string& args);

// How often `part` stands in `text`, overlapping places counted.
int countOf(std::string_view text, std::string_view part);

// Instruction-file text from lines: each line gets CR LF.
std::string datLines(std::initializer_list<std::string> lines);

// A text as Notepad saves "Unicode": the UTF-16 byte-order mark, then the
// units (little-endian unless `bigEndian`); the second form takes UTF-8.
std::string utf16File(std::u16string_view units, bool bigEndian = false);
std::string utf16File(std::string_view text, bool bigEndian = false);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_KAV_RUNNER_H_
