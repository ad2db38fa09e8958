/*
 * Holds the starting directory open as a descriptor and returns through it with fchdir, which
 * works even if that directory has been renamed in the meantime.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "common/directory_visit.h"

namespace kav {

DirectoryVisit::DirectoryVisit() : saved_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

DirectoryVisit::~DirectoryVisit() {
  if (entered_ && fchdir(saved_) != 0) std::abort();
  if (saved_ >= 0) ::close(saved_);
}

std::string DirectoryVisit::enter(const std::string& path) {
  if (saved_ < 0) return std::strerror(errno);
  if (chdir(path.c_str()) != 0) return std::strerror(errno);
  entered_ = true;
  return "";
}

}  // namespace kav
