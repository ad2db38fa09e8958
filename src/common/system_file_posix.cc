#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "common/system_file.h"

namespace kav::system {
namespace {

Status kindFailure(mode_t mode) {
  if (S_ISDIR(mode)) return Status::systemError(EISDIR);
  return Status::failure(FailureKind::kNotRegularFile);
}

FileKey keyOf(const struct stat& st) {
  return FileKey{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)};
}

int openFlags(OpenMode mode) {
  int flags = mode.access == Access::kRead    ? O_RDONLY
              : mode.access == Access::kWrite ? O_WRONLY
                                              : O_RDWR;
  switch (mode.disposition) {
    case Disposition::kExisting:
      break;
    case Disposition::kKeepOrCreate:
      flags |= O_CREAT;
      break;
    case Disposition::kEmptyOrCreate:
      // The emptying is part of the open, before lock() can be tried on the descriptor;
      // kKeepOrCreate followed by lock() and truncate() empties only after the lock is held.
      flags |= O_CREAT | O_TRUNC;
      break;
    case Disposition::kNew:
      // Together these flags make the existence test and the creation one step, so two processes
      // cannot both create the name.
      flags |= O_CREAT | O_EXCL;
      break;
  }
  // Only the last part of the path is tested; links among its directories are still followed.
  if (mode.refuseLink) flags |= O_NOFOLLOW;
  // O_NONBLOCK keeps a FIFO from blocking the open.
  return flags | O_NONBLOCK | O_CLOEXEC;
}

}  // namespace

FileKind fileKind(const std::string& path) {
  struct stat st;
  // Any stat failure reads as missing, including a dangling link or a directory that may not be
  // searched.
  if (stat(path.c_str(), &st) != 0) return FileKind::kMissing;
  if (S_ISREG(st.st_mode)) return FileKind::kRegular;
  if (S_ISDIR(st.st_mode)) return FileKind::kDirectory;
  return FileKind::kOther;
}

std::optional<std::vector<std::string>> directoryEntries(const std::string& dir) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return std::nullopt;
  // "." and ".." are among the names, and the order is whatever readdir gives.
  std::vector<std::string> names;
  while (dirent* entry = readdir(d)) names.emplace_back(entry->d_name);
  closedir(d);
  return names;
}

// The real path of the nearest folder that exists, then the rest as written
// (nothing of it exists, so no link can be in it, and its ".." are taken as
// written). "sub/up/.." is resolved by the system, not lexically: through a
// link, ".." is the parent of the link's target. The real path is read into a
// buffer on the stack: the clash checks call this many times per run.
std::string currentFolderPath() {
  char cwd[PATH_MAX];
  return getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) : std::string();
}

std::string absoluteNormalPath(const std::string& path, const std::string& currentFolder) {
  std::filesystem::path p(path);
  std::filesystem::path rest;
  // The last name is kept as written unless it is "." or "..": the file
  // itself may be a link, and its name is what is compared.
  std::filesystem::path folder = p;
  if (p.has_filename() && p.filename() != "." && p.filename() != "..") {
    rest = p.filename();
    folder = p.parent_path();
  }
  // A name in the current folder, whose real path the system gives as it is
  // (getcwd resolves every link), needs no lookup.
  if (folder.empty() && !currentFolder.empty()) {
    return (std::filesystem::path(currentFolder) / rest).lexically_normal().string();
  }
  char real[PATH_MAX];
  for (;;) {
    const std::string name = folder.empty() ? "." : folder.string();
    if (realpath(name.c_str(), real) != nullptr) {
      return (std::filesystem::path(real) / rest).lexically_normal().string();
    }
    if (!folder.has_relative_path() || folder == folder.parent_path()) break;
    rest = folder.filename() / rest;
    folder = folder.parent_path();
  }
  // Nothing of it can be resolved (the current folder is gone): as written.
  if (p.is_relative()) {
    const std::string cwd = currentFolder.empty() ? currentFolderPath() : currentFolder;
    if (!cwd.empty()) p = std::filesystem::path(cwd) / p;
  }
  return p.lexically_normal().string();
}

std::optional<FileKey> fileKey(const std::string& path, FileKind* kind) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (kind != nullptr) *kind = FileKind::kMissing;
    return std::nullopt;
  }
  if (kind != nullptr) {
    *kind = S_ISREG(st.st_mode)   ? FileKind::kRegular
            : S_ISDIR(st.st_mode) ? FileKind::kDirectory
                                  : FileKind::kOther;
  }
  return keyOf(st);
}

// The stat before the open refuses a FIFO or a device before anything can
// wait on it (a new file's O_EXCL open fails on any of them by itself); the
// fstat after it catches a name that changed in between, and its figures
// serve the file's identity and link count. A symbolic link refused by
// O_NOFOLLOW counts as no regular file.
Result<OpenedFile> openRegular(const std::string& path, OpenMode mode) {
  struct stat st;
  if (!mode.kindKnown && mode.disposition != Disposition::kNew && stat(path.c_str(), &st) == 0 &&
      !S_ISREG(st.st_mode)) {
    return kindFailure(st.st_mode);
  }
  int fd = open(path.c_str(), openFlags(mode), 0644);
  if (fd < 0) {
    if (errno == ELOOP && mode.refuseLink) return Status::failure(FailureKind::kNotRegularFile);
    return Status::fromErrno();
  }
  Status checked = fstat(fd, &st) != 0   ? Status::fromErrno()
                   : S_ISREG(st.st_mode) ? Status()
                                         : kindFailure(st.st_mode);
  if (!checked) {
    ::close(fd);
    return checked;
  }
  // O_NONBLOCK, which kept the open from waiting, stays: the reads and
  // writes of a regular file never wait on it.
  return OpenedFile{fd, keyOf(st), static_cast<uint64_t>(st.st_nlink)};
}

Status closeDescriptor(int fd) {
  if (::close(fd) == 0) return Status();
  return Status::fromErrno();
}

Result<size_t> readAt(int fd, char* out, size_t count, int64_t offset) {
  for (;;) {
    // A signal's interruption is retried, but a short count is returned as it is, so a caller that
    // needs all the bytes must loop.
    ssize_t n = pread(fd, out, count, offset);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return Status::fromErrno();
  }
}

Result<size_t> writeAt(int fd, const char* bytes, size_t count, int64_t offset) {
  for (;;) {
    ssize_t n = pwrite(fd, bytes, count, offset);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) return Status::fromErrno();
  }
}

Result<int64_t> fileSize(int fd) {
  struct stat st;
  if (fstat(fd, &st) != 0) return Status::fromErrno();
  return static_cast<int64_t>(st.st_size);
}

Status truncate(int fd) {
  if (ftruncate(fd, 0) == 0) return Status();
  return Status::fromErrno();
}

Status sync(int fd) {
  if (fsync(fd) == 0) return Status();
  return Status::fromErrno();
}

Status syncFolder(const std::string& dir) {
  int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return Status::fromErrno();
  Status synced = sync(fd);
  ::close(fd);
  return synced;
}

Status lock(int fd) {
  // The lock belongs to the open file, not the process, so a second open of the same file
  // conflicts even within this run.
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Status();
  if (errno == EWOULDBLOCK) return Status::failure(FailureKind::kInUse);
  return Status::fromErrno();
}

Status remove(const std::string& path) {
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return Status();
  return Status::fromErrno();
}

Status replace(const std::string& from, const std::string& to) {
  // Both names must be on one file system; otherwise rename fails with EXDEV.
  if (std::rename(from.c_str(), to.c_str()) == 0) return Status();
  return Status::fromErrno();
}

bool namesAreBytes() { return true; }

std::string utf8FromAnsi(std::string_view text) { return std::string(text); }

bool namesIgnoreCase() { return false; }

unsigned long processId() { return static_cast<unsigned long>(getpid()); }

}  // namespace kav::system
