// The operating system's side of file access, one implementation per system
// (system_file_posix.cc, system_file_windows.cc). Paths are operating-system
// paths ("/" between directories); failures carry errno values, so that the
// causes read alike on every system. Only file_io.cc and atomic_file.cc use
// this.
#ifndef KAV_COMMON_SYSTEM_FILE_H_
#define KAV_COMMON_SYSTEM_FILE_H_

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/status.h"

namespace kav::system {

enum class FileKind { kMissing, kRegular, kDirectory, kOther };

// What the name denotes, a symbolic link followed.
FileKind fileKind(const std::string& path);

// The names in a directory ("" is the current one), or nullopt when it
// cannot be read.
std::optional<std::vector<std::string>> directoryEntries(const std::string& dir);

// The real path of the current folder as absoluteNormalPath takes it, so
// that a caller can look it up once; "" when it cannot be had, and where
// absoluteNormalPath does not need it (Windows, whose full-path call knows
// the folder without asking the system).
std::string currentFolderPath();

// The absolute form of `path` with "." and ".." resolved and "/" between
// its parts, for comparing names. Where the system has symbolic links, the
// nearest folder on the path that exists is taken by its real path: through
// a link to "..", sub/up/area.sc1 is the area.sc1 beside sub. `currentFolder`
// is currentFolderPath(), or "" to have it looked up when it is needed.
std::string absoluteNormalPath(const std::string& path, const std::string& currentFolder);

// What tells one file from another on its system: device and inode, or
// volume serial number and file index.
struct FileKey {
  uint64_t volume = 0;
  uint64_t index = 0;
};
// The key of the file the name denotes now; nullopt when there is none.
// `kind`, when given, receives what fileKind would say, from the same look.
std::optional<FileKey> fileKey(const std::string& path, FileKind* kind = nullptr);

// How a file is opened: what may be done with it, and what happens when it
// exists or not.
enum class Access { kRead, kWrite, kReadWrite };
enum class Disposition {
  kExisting,       // must exist
  kKeepOrCreate,   // created when missing, kept when present
  kEmptyOrCreate,  // created when missing, emptied when present
  kNew,            // must not exist, not even as a dangling link
};
struct OpenMode {
  Access access;
  Disposition disposition;
  // A symbolic link is refused as not a regular file.
  bool refuseLink = false;
  // The caller has just found the name a regular file or missing: the look
  // before the open is left out (the check of the open file still catches a
  // name that changed in between).
  bool kindKnown = false;
};

// An open regular file and what its open found out about it.
struct OpenedFile {
  int fd = -1;
  FileKey key;
  uint64_t links = 0;  // how many names (hard links) it had
};

// A descriptor of a regular file; anything else (a directory, a FIFO, a
// device) is refused without waiting on it. Not inherited by children.
Result<OpenedFile> openRegular(const std::string& path, OpenMode mode);
Status closeDescriptor(int fd);
// One read or write at `offset`: the count done (0 at the end of the file).
Result<size_t> readAt(int fd, char* out, size_t count, int64_t offset);
Result<size_t> writeAt(int fd, const char* bytes, size_t count, int64_t offset);
Result<int64_t> fileSize(int fd);
Status truncate(int fd);
// Makes what was written to the file durable: on the disk, not only in the
// system's cache.
Status sync(int fd);
// The same for a folder's entries ("" is the current folder), so that a
// rename in it survives a power loss; nothing where folders are not synced.
Status syncFolder(const std::string& dir);
// An exclusive lock held until the close; fails at once with kInUse when
// another open file holds it.
Status lock(int fd);
// Succeeds when the name is gone afterwards; a symbolic link is removed, not
// its target.
Status remove(const std::string& path);
// Renames `from` over `to`, which is replaced in one step.
Status replace(const std::string& from, const std::string& to);

// True where names go to the system as the bytes they are (POSIX systems);
// false on Windows, where the bytes are read as UTF-8 or in the ANSI code
// page (wide_text_windows.h).
bool namesAreBytes();
// Text in the ANSI code page as UTF-8 (Windows); elsewhere, where there is
// no such code page, unchanged.
std::string utf8FromAnsi(std::string_view text);

// True where the file system takes names in any letter case and "\" is
// the folder separator (Windows).
bool namesIgnoreCase();

// This process's number, for names that no other run uses at the same time.
unsigned long processId();

}  // namespace kav::system

#endif  // KAV_COMMON_SYSTEM_FILE_H_
