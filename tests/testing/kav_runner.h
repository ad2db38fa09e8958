// Runs the built kav binary in a fresh temporary directory, for end-to-end
// tests: given files in, stdout, exit status and the files left behind out.
#ifndef KAV_TESTS_TESTING_KAV_RUNNER_H_
#define KAV_TESTS_TESTING_KAV_RUNNER_H_

#include <map>
#include <string>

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
};

// A directory that is removed with everything in it when it goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes a file (creating folders on its relative path).
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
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
                bool collectFiles);

// Instruction-file text from lines: each line gets CR LF.
std::string datLines(std::initializer_list<std::string> lines);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_KAV_RUNNER_H_
