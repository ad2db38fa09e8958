#include "common/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "common/run_end.h"
#include "common/text_format.h"

namespace kav {
namespace {

bool isRegular(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The one entry of `dir` whose name equals `component` ignoring ASCII case.
std::optional<std::string> matchIgnoringCase(const std::string& dir, const std::string& component) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return std::nullopt;
  std::optional<std::string> found;
  int matches = 0;
  std::string wanted = lowerAscii(component);
  while (dirent* entry = readdir(d)) {
    if (lowerAscii(entry->d_name) == wanted) {
      found = entry->d_name;
      ++matches;
    }
  }
  closedir(d);
  if (matches != 1) return std::nullopt;
  return found;
}

std::string slashes(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

// `prefix` (empty, or ending in "/") with every directory that does not exist
// as written replaced by the unique entry matching it ignoring case;
// std::nullopt when a directory has no such entry.
std::optional<std::string> resolveDirectories(const std::string& prefix) {
  if (prefix.empty() || isDirectory(prefix)) return prefix;
  std::string built = prefix[0] == '/' ? "/" : "";
  size_t pos = built.size();
  while (pos < prefix.size()) {
    size_t slash = prefix.find('/', pos);
    std::string component = prefix.substr(pos, slash - pos);
    pos = slash + 1;
    if (component.empty()) continue;
    std::string exact = built + component;
    if (component == "." || component == ".." || isDirectory(exact)) {
      built = exact + "/";
      continue;
    }
    std::optional<std::string> match = matchIgnoringCase(built, component);
    if (!match || !isDirectory(built + *match)) return std::nullopt;
    built += *match + "/";
  }
  return built;
}

// Splits a "/" path after its last "/": the directories and the name.
std::pair<std::string, std::string> splitLast(const std::string& path) {
  size_t cut = path.rfind('/') + 1;  // 0 when there is none
  return {path.substr(0, cut), path.substr(cut)};
}

// Opens `path` with `flags` and makes sure it is a regular file. O_NONBLOCK
// keeps a FIFO from blocking the open; a symbolic link refused by O_NOFOLLOW
// counts as no regular file.
Result<int> openRegular(const std::string& path, int flags) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (S_ISDIR(st.st_mode)) return Status::systemError(EISDIR);
    return Status::failure(FailureKind::kNotRegularFile);
  }
  int fd = open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP && (flags & O_NOFOLLOW) != 0) {
      return Status::failure(FailureKind::kNotRegularFile);
    }
    return Status::fromErrno();
  }
  if (fstat(fd, &st) != 0) {
    Status failed = Status::fromErrno();
    ::close(fd);
    return failed;
  }
  if (!S_ISREG(st.st_mode)) {  // it changed since the stat above
    ::close(fd);
    if (S_ISDIR(st.st_mode)) return Status::systemError(EISDIR);
    return Status::failure(FailureKind::kNotRegularFile);
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

Status lockDescriptor(int fd) {
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Status();
  if (errno == EWOULDBLOCK) return Status::failure(FailureKind::kInUse);
  return Status::fromErrno();
}

// The current directory is read into a buffer on the stack: the clash checks
// call this many times per run, and std::filesystem::absolute allocates a
// path-sized buffer each time.
std::string normalised(std::string_view name) {
  std::filesystem::path p(osPath(name));
  if (p.is_relative()) {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) != nullptr) p = std::filesystem::path(cwd) / p;
  }
  return p.lexically_normal().string();
}

FileIdentity identityFromStat(const struct stat& st, std::string_view name) {
  return FileIdentity(static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                      normalised(name));
}

// Names compared as the DOS and Windows file systems do: A-Z as a-z.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return lowerAscii(a) == lowerAscii(b);
}

}  // namespace

std::string osPath(std::string_view name) {
  std::string path = slashes(name);
  auto [prefix, last] = splitLast(path);
  std::optional<std::string> dir = resolveDirectories(prefix);
  return dir ? *dir + last : path;
}

Result<std::string> findExistingFile(std::string_view name) {
  std::string path = slashes(name);
  if (isRegular(path)) return path;
  // The directories as found, then the name as written or the unique
  // case-insensitive match.
  auto [prefix, last] = splitLast(path);
  std::optional<std::string> dir = resolveDirectories(prefix);
  std::string candidate = dir ? *dir + last : path;
  if (dir && !last.empty() && last != "." && last != ".." && !isRegular(candidate)) {
    if (std::optional<std::string> match = matchIgnoringCase(*dir, last)) {
      candidate = *dir + *match;
    }
  }
  if (dir && isRegular(candidate)) return candidate;
  struct stat st;
  if (!dir || path.empty() || stat(candidate.c_str(), &st) != 0) {
    return Status::systemError(ENOENT);
  }
  if (S_ISDIR(st.st_mode)) return Status::systemError(EISDIR);
  return Status::failure(FailureKind::kNotRegularFile);
}

FileIdentity identityOf(std::string_view name) {
  struct stat st;
  if (stat(osPath(name).c_str(), &st) != 0) return FileIdentity();
  return identityFromStat(st, name);
}

bool sameFile(std::string_view a, std::string_view b) {
  return identityOf(a) == identityOf(b) || sameIgnoringCase(normalised(a), normalised(b));
}

bool namesFile(std::string_view name, const FileIdentity& file) {
  if (!file.known()) return false;
  return identityOf(name) == file || sameIgnoringCase(normalised(name), file.path());
}

Status removeFile(std::string_view name) {
  std::string path = osPath(name);
  if (unlink(path.c_str()) == 0 || errno == ENOENT) return Status();
  return Status::fromErrno();
}

Status replaceFile(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) == 0) return Status();
  return Status::fromErrno();
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    static_cast<void>(close());
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

BinaryFile::~BinaryFile() { static_cast<void>(close()); }

Status BinaryFile::openRead(const std::string& path) {
  static_cast<void>(close());
  Result<int> fd = openRegular(path, O_RDONLY);
  if (!fd) return fd.status();
  fd_ = *fd;
  return Status();
}

Status BinaryFile::openReadWrite(const std::string& path) {
  static_cast<void>(close());
  Result<int> fd = openRegular(path, O_RDWR | O_CREAT | O_NOFOLLOW);
  if (!fd) return fd.status();
  fd_ = *fd;
  return Status();
}

Status BinaryFile::create(const std::string& path) {
  static_cast<void>(close());
  Result<int> fd = openRegular(path, O_RDWR | O_CREAT | O_TRUNC);
  if (!fd) return fd.status();
  fd_ = *fd;
  return Status();
}

Status BinaryFile::createNew(const std::string& path) {
  static_cast<void>(close());
  Result<int> fd = openRegular(path, O_RDWR | O_CREAT | O_EXCL);
  if (!fd) return fd.status();
  fd_ = *fd;
  return Status();
}

FileIdentity BinaryFile::identity(const std::string& path) const {
  struct stat st;
  if (fd_ < 0 || fstat(fd_, &st) != 0) return FileIdentity();
  return identityFromStat(st, path);
}

Status BinaryFile::lock() { return lockDescriptor(fd_); }

Result<Bytes> BinaryFile::readAt(int64_t offset, size_t count) const {
  Bytes out(count, '\0');
  size_t done = 0;
  if (offset < 0) return Bytes();
  while (done < count) {
    ssize_t n = pread(fd_, out.data() + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::fromErrno();
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return out;
}

Result<Bytes> BinaryFile::readExactly(int64_t offset, size_t count) const {
  Result<Bytes> bytes = readAt(offset, count);
  if (bytes && bytes->size() != count) return Status::failure(FailureKind::kShortRead);
  return bytes;
}

Status BinaryFile::writeAt(int64_t offset, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n =
        pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return Status::fromErrno();
    }
    done += static_cast<size_t>(n);
  }
  return Status();
}

Result<int64_t> BinaryFile::size() const {
  struct stat st;
  if (fstat(fd_, &st) != 0) return Status::fromErrno();
  return static_cast<int64_t>(st.st_size);
}

Status BinaryFile::close() {
  if (fd_ < 0) return Status();
  int fd = std::exchange(fd_, -1);
  if (::close(fd) == 0) return Status();
  return Status::fromErrno();
}

TextFile::~TextFile() { static_cast<void>(close()); }

Status TextFile::openKept(const std::string& path) {
  static_cast<void>(close());
  created_ = false;
  // Told apart only to know whether the open made the file; a dangling link
  // (which O_EXCL refuses) is opened as before.
  Result<int> fd = openRegular(path, O_WRONLY);
  if (!fd && fd.status().errorNumber() == ENOENT) {
    fd = openRegular(path, O_WRONLY | O_CREAT | O_EXCL);
    created_ = fd.ok();
    if (!fd && fd.status().errorNumber() == EEXIST) fd = openRegular(path, O_WRONLY | O_CREAT);
  }
  if (!fd) return fd.status();
  file_ = fdopen(*fd, "wb");
  if (file_ == nullptr) {
    Status failed = Status::fromErrno();
    ::close(*fd);
    return failed;
  }
  return Status();
}

Status TextFile::lock() { return lockDescriptor(fileno(file_)); }

Status TextFile::truncate() {
  if (ftruncate(fileno(file_), 0) == 0) return Status();
  return Status::fromErrno();
}

Status TextFile::create(const std::string& path) {
  Status opened = openKept(path);
  if (!opened) return opened;
  return truncate();
}

Status TextFile::write(std::string_view text) {
  if (std::fwrite(text.data(), 1, text.size(), file_) == text.size()) return Status();
  return Status::fromErrno();
}

Status TextFile::flush() {
  if (file_ == nullptr || std::fflush(file_) == 0) return Status();
  return Status::fromErrno();
}

Status TextFile::close() {
  if (file_ == nullptr) return Status();
  std::FILE* f = std::exchange(file_, nullptr);
  if (std::fclose(f) == 0) return Status();
  return Status::fromErrno();
}

namespace {

// The first `maxBytes` of an open file, or all of a shorter one.
Result<Bytes> readFirstBytes(const BinaryFile& file, size_t maxBytes) {
  Result<int64_t> size = file.size();
  if (!size) return size.status();
  return file.readAt(0, std::min(maxBytes, static_cast<size_t>(*size)));
}

}  // namespace

Result<Bytes> readSmallFile(const std::string& path, size_t maxBytes) {
  BinaryFile file;
  if (Status opened = file.openRead(path); !opened) return opened;
  return readFirstBytes(file, maxBytes);
}

std::optional<Bytes> readExistingFile(std::string_view name, size_t maxBytes,
                                      std::string_view role) {
  Result<std::string> path = findExistingFile(name);
  BinaryFile file;
  if (!path || !file.openRead(*path).ok()) return std::nullopt;
  Result<Bytes> bytes = readFirstBytes(file, maxBytes);
  if (!bytes) failFileAccess("read", name, role, bytes.status());
  return std::move(*bytes);
}

}  // namespace kav
