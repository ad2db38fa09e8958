/*
 * Remembers the starting directory as a path and returns to it by that path; while savedPath_ is
 * empty, enter() refuses to move.
 */
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/directory_visit.h"

namespace kav {

DirectoryVisit::DirectoryVisit() {
  char path[MAX_PATH * 4];
  DWORD length = GetCurrentDirectoryA(sizeof path, path);
  // For a buffer that is too small the call returns the size needed, hence the upper check.
  if (length > 0 && length < sizeof path) savedPath_.assign(path, length);
}

DirectoryVisit::~DirectoryVisit() {
  if (entered_ && SetCurrentDirectoryA(savedPath_.c_str()) == 0) std::abort();
}

std::string DirectoryVisit::enter(const std::string& path) {
  if (savedPath_.empty()) return std::strerror(ENAMETOOLONG);
  if (SetCurrentDirectoryA(path.c_str()) == 0) return std::strerror(ENOENT);
  entered_ = true;
  return "";
}

}  // namespace kav
