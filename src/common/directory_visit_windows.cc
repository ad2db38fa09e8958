/*
 * Keeps the current directory's path from construction and sets it again on destruction, if
 * enter() moved the process.
 */
#include <windows.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/directory_visit.h"
#include "common/wide_text_windows.h"

namespace kav {

using system::utf8FromWide;
using system::wideName;

DirectoryVisit::DirectoryVisit() {
  wchar_t path[MAX_PATH * 4];
  DWORD length = GetCurrentDirectoryW(MAX_PATH * 4, path);
  // A length of the buffer's size or more means the path did not fit; savedPath_ then stays empty
  // and enter() refuses to move.
  if (length > 0 && length < MAX_PATH * 4)
    savedPath_ = utf8FromWide(std::wstring_view(path, length));
}

DirectoryVisit::~DirectoryVisit() {
  if (entered_ && SetCurrentDirectoryW(wideName(savedPath_).c_str()) == 0) std::abort();
}

std::string DirectoryVisit::enter(const std::string& path) {
  if (savedPath_.empty()) return std::strerror(ENAMETOOLONG);
  if (SetCurrentDirectoryW(wideName(path).c_str()) == 0) return std::strerror(ENOENT);
  entered_ = true;
  return "";
}

}  // namespace kav
