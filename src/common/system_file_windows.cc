// Win32 calls on names as UTF-16 (wide_text_windows.h tells how the bytes
// are read), of any length. Every open shares reading, writing and deletion,
// as files are shared on POSIX systems: a caught Ctrl-C can then remove a
// sibling that is still open.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
#include <limits>

#include "common/system_file.h"
#include "common/wide_text_windows.h"

namespace kav::system {
namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The errno value whose text tells the cause as the POSIX build does.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_PATHNAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
      return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILENAME_EXCED_RANGE:
      return ENAMETOOLONG;
    case ERROR_TOO_MANY_OPEN_FILES:
      return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return ENOMEM;
    case ERROR_DIR_NOT_EMPTY:
      return ENOTEMPTY;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return EPIPE;
    default:
      return EIO;
  }
}

Status lastError() { return Status::systemError(errnoOf(GetLastError())); }

HANDLE handleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// A handle that only asks about a file, closed when it goes.
class QueryHandle {
 public:
  explicit QueryHandle(const std::string& path)
      : handle_(CreateFileW(systemPath(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
  ~QueryHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  QueryHandle(const QueryHandle&) = delete;
  QueryHandle& operator=(const QueryHandle&) = delete;

  bool isDisk() const {
    return handle_ != INVALID_HANDLE_VALUE && GetFileType(handle_) == FILE_TYPE_DISK;
  }
  bool information(BY_HANDLE_FILE_INFORMATION& info) const {
    return isDisk() && GetFileInformationByHandle(handle_, &info) != 0;
  }

 private:
  HANDLE handle_;
};

// The volume serial number and the file index: what device and inode are
// on POSIX systems.
FileKey keyOf(const BY_HANDLE_FILE_INFORMATION& info) {
  return FileKey{info.dwVolumeSerialNumber,
                 (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
}

DWORD desiredAccess(Access access) {
  switch (access) {
    case Access::kRead:
      return GENERIC_READ;
    case Access::kWrite:
      return GENERIC_WRITE;
    case Access::kReadWrite:
      break;
  }
  return GENERIC_READ | GENERIC_WRITE;
}

DWORD creationDisposition(Disposition disposition) {
  switch (disposition) {
    case Disposition::kExisting:
      return OPEN_EXISTING;
    case Disposition::kKeepOrCreate:
      return OPEN_ALWAYS;
    case Disposition::kEmptyOrCreate:
      return CREATE_ALWAYS;
    case Disposition::kNew:
      break;
  }
  return CREATE_NEW;
}

// Refuses what the open handle shows not to be a regular file.
Status checkRegular(HANDLE handle, bool refuseLink, BY_HANDLE_FILE_INFORMATION& info) {
  if (GetFileType(handle) != FILE_TYPE_DISK) return Status::failure(FailureKind::kNotRegularFile);
  if (GetFileInformationByHandle(handle, &info) == 0) return lastError();
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Status::systemError(EISDIR);
  if (refuseLink && (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
    return Status::failure(FailureKind::kNotRegularFile);
  }
  return Status();
}

OVERLAPPED at(int64_t offset) {
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(static_cast<uint64_t>(offset));
  position.OffsetHigh = static_cast<DWORD>(static_cast<uint64_t>(offset) >> 32);
  return position;
}

// One call moves at most this much.
DWORD chunk(size_t count) { return static_cast<DWORD>(std::min<size_t>(count, 1u << 30)); }

}  // namespace

FileKind fileKind(const std::string& path) {
  QueryHandle query(path);
  BY_HANDLE_FILE_INFORMATION info;
  if (!query.information(info)) {
    return GetFileAttributesW(systemPath(path).c_str()) == INVALID_FILE_ATTRIBUTES
               ? FileKind::kMissing
               : FileKind::kOther;
  }
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return FileKind::kDirectory;
  return FileKind::kRegular;
}

std::optional<std::vector<std::string>> directoryEntries(const std::string& dir) {
  std::wstring pattern = dir.empty() ? L"" : systemPath(dir);
  if (!pattern.empty() && pattern.back() != L'/' && pattern.back() != L'\\' &&
      pattern.back() != L':') {
    pattern += L'\\';
  }
  pattern += L'*';
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(pattern.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return std::nullopt;
  std::vector<std::string> names;
  do {
    names.push_back(utf8FromWide(found.cFileName));
  } while (FindNextFileW(search, &found) != 0);
  FindClose(search);
  return names;
}

std::string currentFolderPath() { return std::string(); }

std::string absoluteNormalPath(const std::string& path, const std::string&) {
  const std::wstring wide = wideName(path);
  std::wstring buffer(GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length = buffer.empty()
                           ? 0
                           : GetFullPathNameW(wide.c_str(), static_cast<DWORD>(buffer.size()),
                                              buffer.data(), nullptr);
  std::string full = length == 0 || length >= buffer.size()
                         ? path
                         : utf8FromWide(std::wstring_view(buffer.data(), length));
  for (char& c : full) {
    if (c == '\\') c = '/';
  }
  return full;
}

std::optional<FileKey> fileKey(const std::string& path, FileKind* kind) {
  QueryHandle query(path);
  BY_HANDLE_FILE_INFORMATION info;
  if (!query.information(info)) {
    // A device or a pipe has no file information, but may exist.
    if (kind != nullptr) *kind = fileKind(path);
    return std::nullopt;
  }
  if (kind != nullptr) {
    *kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? FileKind::kDirectory
                                                                    : FileKind::kRegular;
  }
  return keyOf(info);
}

// A directory is refused before the open, which would fail on it as access
// denied; a device or a pipe is refused by its handle's type, as the open
// itself does not wait on either.
Result<OpenedFile> openRegular(const std::string& path, OpenMode mode) {
  const std::wstring name = systemPath(path);
  if (!mode.kindKnown) {
    DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
      return Status::systemError(EISDIR);
    }
  }
  DWORD flags = FILE_ATTRIBUTE_NORMAL | (mode.refuseLink ? FILE_FLAG_OPEN_REPARSE_POINT : 0);
  HANDLE handle = CreateFileW(name.c_str(), desiredAccess(mode.access), kShareAll, nullptr,
                              creationDisposition(mode.disposition), flags, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return lastError();
  BY_HANDLE_FILE_INFORMATION info;
  if (Status regular = checkRegular(handle, mode.refuseLink, info); !regular) {
    CloseHandle(handle);
    return regular;
  }
  int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle),
                           _O_BINARY | (mode.access == Access::kRead ? _O_RDONLY : 0));
  if (fd < 0) {
    Status failed = Status::fromErrno();
    CloseHandle(handle);
    return failed;
  }
  return OpenedFile{fd, keyOf(info), static_cast<uint64_t>(info.nNumberOfLinks)};
}

Status closeDescriptor(int fd) {
  if (_close(fd) == 0) return Status();
  return Status::fromErrno();
}

Result<size_t> readAt(int fd, char* out, size_t count, int64_t offset) {
  OVERLAPPED position = at(offset);
  DWORD done = 0;
  if (ReadFile(handleOf(fd), out, chunk(count), &done, &position) != 0) return size_t{done};
  if (GetLastError() == ERROR_HANDLE_EOF) return size_t{0};
  return lastError();
}

Result<size_t> writeAt(int fd, const char* bytes, size_t count, int64_t offset) {
  OVERLAPPED position = at(offset);
  DWORD done = 0;
  if (WriteFile(handleOf(fd), bytes, chunk(count), &done, &position) != 0) return size_t{done};
  return lastError();
}

Result<int64_t> fileSize(int fd) {
  LARGE_INTEGER size;
  if (GetFileSizeEx(handleOf(fd), &size) == 0) return lastError();
  return static_cast<int64_t>(size.QuadPart);
}

Status truncate(int fd) {
  LARGE_INTEGER start{};
  HANDLE handle = handleOf(fd);
  if (SetFilePointerEx(handle, start, nullptr, FILE_BEGIN) != 0 && SetEndOfFile(handle) != 0) {
    return Status();
  }
  return lastError();
}

Status sync(int fd) {
  if (FlushFileBuffers(handleOf(fd)) != 0) return Status();
  return lastError();
}

// A rename made with MOVEFILE_WRITE_THROUGH is on the disk when it returns.
Status syncFolder(const std::string&) { return Status(); }

// Windows locks keep other handles from reading and writing the bytes they
// cover: the lock is on one byte far past any end the file can reach, so
// that a viewer can still read the report while the run goes on.
Status lock(int fd) {
  OVERLAPPED position = at(std::numeric_limits<int64_t>::max() - 1);
  if (LockFileEx(handleOf(fd), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &position) != 0) {
    return Status();
  }
  DWORD error = GetLastError();
  if (error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING) {
    return Status::failure(FailureKind::kInUse);
  }
  return Status::systemError(errnoOf(error));
}

Status remove(const std::string& path) {
  if (DeleteFileW(systemPath(path).c_str()) != 0) return Status();
  DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return Status();
  return Status::systemError(errnoOf(error));
}

Status replace(const std::string& from, const std::string& to) {
  if (MoveFileExW(systemPath(from).c_str(), systemPath(to).c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    return Status();
  }
  return lastError();
}

bool namesAreBytes() { return false; }

bool namesIgnoreCase() { return true; }

unsigned long processId() { return GetCurrentProcessId(); }

}  // namespace kav::system
