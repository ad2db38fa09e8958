#include "common/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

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

std::string normalised(std::string_view name) {
  std::error_code ec;
  std::filesystem::path p = std::filesystem::absolute(osPath(name), ec);
  return p.lexically_normal().string();
}

}  // namespace

std::string osPath(std::string_view name) {
  std::string path = slashes(name);
  auto [prefix, last] = splitLast(path);
  std::optional<std::string> dir = resolveDirectories(prefix);
  return dir ? *dir + last : path;
}

std::optional<std::string> findExistingFile(std::string_view name) {
  std::string path = slashes(name);
  if (isRegular(path)) return path;
  // The directories as found, then the name as written or the unique
  // case-insensitive match. errno tells why nothing was found.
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
    errno = ENOENT;
  } else {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
  }
  return std::nullopt;
}

bool sameFile(std::string_view a, std::string_view b) {
  struct stat sa, sb;
  if (stat(osPath(a).c_str(), &sa) == 0 && stat(osPath(b).c_str(), &sb) == 0) {
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
  }
  return normalised(a) == normalised(b);
}

bool removeFile(std::string_view name) {
  std::string path = osPath(name);
  if (unlink(path.c_str()) == 0) return true;
  return errno == ENOENT;
}

std::string systemError() { return std::strerror(errno); }

BinaryFile::BinaryFile(BinaryFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

BinaryFile::~BinaryFile() { close(); }

bool BinaryFile::openRead(const std::string& path) {
  close();
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) {
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  return fd_ >= 0;
}

bool BinaryFile::openReadWrite(const std::string& path) {
  close();
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

bool BinaryFile::create(const std::string& path) {
  close();
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  return fd_ >= 0;
}

std::optional<Bytes> BinaryFile::readAt(int64_t offset, size_t count) const {
  Bytes out(count, '\0');
  size_t done = 0;
  if (offset < 0) return Bytes();
  while (done < count) {
    ssize_t n = pread(fd_, out.data() + done, count - done, offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  out.resize(done);
  return out;
}

bool BinaryFile::writeAt(int64_t offset, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n =
        pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

int64_t BinaryFile::size() const {
  struct stat st;
  if (fstat(fd_, &st) != 0) return -1;
  return st.st_size;
}

bool BinaryFile::close() {
  if (fd_ < 0) return true;
  int fd = std::exchange(fd_, -1);
  return ::close(fd) == 0;
}

TextFile::~TextFile() { close(); }

bool TextFile::create(const std::string& path) {
  close();
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

bool TextFile::write(std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool TextFile::flush() { return file_ == nullptr || std::fflush(file_) == 0; }

bool TextFile::close() {
  if (file_ == nullptr) return true;
  std::FILE* f = std::exchange(file_, nullptr);
  return std::fclose(f) == 0;
}

std::optional<Bytes> readSmallFile(const std::string& path, size_t maxBytes) {
  BinaryFile file;
  if (!file.openRead(path)) return std::nullopt;
  int64_t size = file.size();
  if (size < 0) return std::nullopt;
  return file.readAt(0, std::min(maxBytes, static_cast<size_t>(size)));
}

}  // namespace kav
