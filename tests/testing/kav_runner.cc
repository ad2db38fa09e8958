#include "testing/kav_runner.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace kav::testing {
namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

const std::string& KavRun::file(const std::string& name) const {
  static const std::string kMissing;
  auto it = files.find(name);
  if (it == files.end()) {
    ADD_FAILURE() << "no file " << name << " after the run";
    return kMissing;
  }
  return it->second;
}

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "kav-test-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  char* made = mkdtemp(buf.data());
  if (made == nullptr) std::abort();
  path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  fs::path p = fs::path(path_) / name;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

KavRun runKav(const std::map<std::string, std::string>& files, const std::string& args,
              const std::string& stdinText) {
  TempDir dir;
  for (const auto& [name, bytes] : files) dir.write(name, bytes);
  return runKavIn(dir, args, stdinText, /*collectFiles=*/true);
}

KavRun runKavIn(const TempDir& dir, const std::string& args, const std::string& stdinText,
                bool collectFiles) {
  dir.write(".stdin", stdinText);
  std::vector<std::string> words;
  std::istringstream split(args);
  for (std::string w; split >> w;) words.push_back(w);

  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.path().c_str()) != 0) _exit(127);
    if (!freopen(".stdin", "rb", stdin) || !freopen(".stdout", "wb", stdout) ||
        !freopen(".stderr", "wb", stderr)) {
      _exit(127);
    }
    std::vector<char*> argv;
    std::string binary = KAV_BINARY;
    argv.push_back(binary.data());
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  KavRun run;
  int status = 0;
  struct rusage usage {};
  wait4(pid, &status, 0, &usage);
  run.maxResidentKb = usage.ru_maxrss;
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  fs::path root(dir.path());
  run.stdoutText = readAll(root / ".stdout");
  run.stderrText = readAll(root / ".stderr");
  if (!collectFiles) return run;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string rel = fs::relative(entry.path(), root).string();
    if (rel == ".stdin" || rel == ".stdout" || rel == ".stderr") continue;
    run.files[rel] = readAll(entry.path());
  }
  return run;
}

std::string datLines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

}  // namespace kav::testing
