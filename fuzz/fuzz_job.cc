#include "fuzz/fuzz_job.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "driver/in_process_run.h"

namespace kav::fuzz {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;

// An instruction file may name any path, "\" alone being the root: run as
// root, a fuzzed job could write anywhere. So a root process becomes nobody
// (still dumpable, so that the leak checker can attach); its corpus and
// artifact folders must then be writable by nobody.
void leaveRoot() {
  if (geteuid() != 0) return;
  if (setgid(kNobody) != 0 || setuid(kNobody) != 0) {
    std::perror("kav fuzz: cannot leave root");
    std::abort();
  }
  prctl(PR_SET_DUMPABLE, 1);
}

// The folder of this process's job folders, on tmpfs when there is a
// writable one, removed when the process ends. kav compares absolute paths,
// so a fuzzed job learns this folder's name; what it writes beside its own
// folder then still lands in here.
const std::string& jobRoot() {
  // Never destroyed: the exit handler below still needs it.
  static const std::string& root = *new std::string([] {
    std::string base = access("/dev/shm", W_OK | X_OK) == 0 ? std::string("/dev/shm")
                                                            : fs::temp_directory_path().string();
    std::string made = base + "/kav-fuzz-" + std::to_string(getpid());
    if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
      std::perror(made.c_str());
      std::abort();
    }
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(jobRoot(), ec);
    });
    return made;
  }());
  return root;
}

// Plain descriptors rather than streams: a stream allocates a buffer for
// every file, and these run several times per execution.
bool readFile(const fs::path& path, std::string& bytes) {
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bytes.clear();
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  close(fd);
  return n == 0;
}

void writeFile(const fs::path& path, const std::string& bytes) {
  if (path.has_parent_path()) mkdir(path.parent_path().c_str(), 0700);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool written =
      fd >= 0 && write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  if (fd >= 0) close(fd);
  if (!written) {
    std::perror(path.c_str());
    std::abort();
  }
}

[[noreturn]] void fail(const std::string& what, const RunResult& result) {
  std::fprintf(stderr, "kav fuzz: %s (exit status %d)\n--- console\n%s--- stderr\n%s---\n",
               what.c_str(), result.exitStatus, result.consoleText.c_str(),
               result.errorText.c_str());
  std::abort();
}

}  // namespace

// A smaller quarantine than the default 256 MB: a run allocates far less, so
// a freed block is still held back for the accesses that follow, and the
// allocator touches fewer fresh pages.
// NOLINTNEXTLINE(bugprone-reserved-identifier,readability-identifier-naming): ASan's hook
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=32"; }

// Before libFuzzer writes anything, so that the corpus, the artifacts and the
// fuzzed runs all belong to the same user.
// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  leaveRoot();
  return 0;
}

void runJob(const std::vector<JobFile>& files, std::initializer_list<int> statuses, Script script) {
  std::string pattern = jobRoot() + "/job-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("kav fuzz: mkdtemp");
    std::abort();
  }
  const fs::path dir(pattern);
  for (const JobFile& f : files) writeFile(dir / f.name, f.bytes);

  RunResult result = runInProcess({"job", dir.string(), "y\ny\ny\ny\n"});

  bool allowed = false;
  for (int s : statuses) allowed = allowed || s == result.exitStatus;
  if (!allowed) fail("unexpected exit status", result);
  std::string after;
  for (const JobFile& f : files) {
    if (f.readOnly && (!readFile(dir / f.name, after) || after != f.bytes)) {
      fail(f.name + " changed", result);
    }
  }
  // A fuzzed job may name its own files anything, even like the save's
  // sibling file OUTPUT.kav-PID.
  std::error_code ec;
  if (script == Script::kFixed) {
    const std::string sibling = ".kav-" + std::to_string(getpid());
    for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
      const std::string name = entry.path().filename().string();
      if (name.find(sibling) != std::string::npos) fail("half-written " + name + " left", result);
    }
    const bool normalEnd = result.exitStatus == 0 || result.exitStatus == 5;
    if (normalEnd && fs::exists(dir / "kav.xxx")) {
      fail("kav.xxx left by a normal end", result);
    }
  }
  fs::remove_all(dir, ec);
}

}  // namespace kav::fuzz
