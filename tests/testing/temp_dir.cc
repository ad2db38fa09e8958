#include "testing/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace kav::testing {

namespace fs = std::filesystem;

// A new directory under the system's temporary folder with a random name,
// made only when nothing has that name; its path has "/" between its parts on
// every system, as the tests build names from it.
TempDir::TempDir() {
  std::random_device seed;
  std::mt19937_64 pick(seed());
  const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = "kav-test-";
    for (int i = 0; i < 8; ++i) name += digits[pick() % (sizeof digits - 1)];
    fs::path candidate = fs::temp_directory_path() / name;
    std::error_code ec;
    if (fs::create_directory(candidate, ec)) {
      path_ = candidate.generic_string();
      return;
    }
  }
  std::abort();
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

bool TempDir::makeFifo(const std::string& name) const {
#ifdef _WIN32
  static_cast<void>(name);
  return false;
#else
  return mkfifo((path_ + "/" + name).c_str(), 0600) == 0;
#endif
}

void TempDir::write(const std::string& name, const std::string& bytes) const {
  fs::path p = fs::path(path_) / utf8Path(name);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path utf8Path(std::string_view name) {
  return fs::path(std::u8string(name.begin(), name.end()));
}

std::string utf8Name(const fs::path& path) {
  const std::u8string name = path.generic_u8string();
  return std::string(name.begin(), name.end());
}

bool tempFolderKeepsLetterCase() {
  TempDir probe;
  probe.write("a", "");
  return !fs::exists(fs::path(probe.path()) / "A");
}

}  // namespace kav::testing
