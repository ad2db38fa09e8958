// File access on DOS-style names: "\" separates directories, files that must
// exist are found case-insensitively when the exact name is missing, binary
// files are read and written at byte offsets.
#ifndef KAV_COMMON_FILE_IO_H_
#define KAV_COMMON_FILE_IO_H_

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/little_endian.h"
#include "common/process_guard.h"
#include "common/status.h"

namespace kav {

namespace system {
struct OpenMode;
}

// The name for the operating system: every "\" turned into "/", and a
// directory on the way that exists only in another letter case taken as
// found (the last component stays as written).
std::string osPath(std::string_view name);

// A name read from a text file, in the form the rest of file access takes.
// Where names go to the system as bytes (POSIX systems) it is `name` itself.
// On Windows a name's parts are read as UTF-8 when they are valid UTF-8 and
// in the ANSI code page otherwise; `textIsUtf8` (asked only for a name that
// is not plain ASCII) says how the file that holds it was decided, and the
// parts are made to read that way: from a UTF-8 file an invalid sequence
// becomes "?", from an ANSI file a part that would pass for UTF-8 is turned
// into UTF-8 from the code page.
std::string nameFromText(std::string name, const std::function<bool()>& textIsUtf8);

// A file's name as messages show it for an editor to open, from the name as
// written and the path it was found under: that path on POSIX systems, where
// letter case tells files apart ("sub/row.mac" for "SUB\ROW.MAC"); on
// Windows, whose names ignore case, the name as written with "\" between its
// folders ("SUB\ROW.MAC").
std::string editorName(std::string_view written, const std::string& found);

// The path of an existing regular file named `name`: the exact name when it
// exists, else the unique case-insensitive match, component by component.
// Anything that is not a regular file counts as missing. The failure says
// ENOENT, several matches, EISDIR, or not a regular file.
Result<std::string> findExistingFile(std::string_view name);

// What a file is apart from its names: the device and file number it had
// when it was opened, and the absolute path it was opened under. Two
// identities are equal when they are one file on disk; no identity equals
// the empty one.
class FileIdentity {
 public:
  FileIdentity() = default;  // no file
  FileIdentity(uint64_t device, uint64_t number, std::string path)
      : known_(true), device_(device), number_(number), path_(std::move(path)) {}
  bool known() const { return known_; }
  const std::string& path() const { return path_; }
  friend bool operator==(const FileIdentity& a, const FileIdentity& b) {
    return a.known_ && b.known_ && a.device_ == b.device_ && a.number_ == b.number_;
  }

 private:
  bool known_ = false;
  uint64_t device_ = 0;
  uint64_t number_ = 0;
  std::string path_;
};

// The current folder's real path, looked up the first time it is needed and
// kept: a run never changes its folder. One belongs to each run, so that
// runs made one after the other in different folders (in one process) each
// have their own.
class CurrentFolder {
 public:
  const std::string& path() const;

 private:
  mutable std::optional<std::string> path_;
};

// True when `name` exists and is no regular file: a directory, a device, a
// FIFO.
bool existsAsNonRegularFile(std::string_view name);

// True when `name` (as written, with the directories as osPath finds them)
// denotes `file` now: the same file on disk, whatever the paths.
bool denotes(std::string_view name, const FileIdentity& file);

// True when both names denote one file: they name the same file on disk, or
// their normalised absolute paths ("\" as "/", "." and ".." resolved) are
// equal ignoring letter case, as on the file systems the names come from:
// case twins are one file, even before either exists.
bool sameFile(std::string_view a, std::string_view b);

// The same for a name and a file opened earlier: `name` denotes that file
// now, or its path is the file's path ignoring letter case. The file is
// never looked up again by its own name.
bool namesFile(std::string_view name, const FileIdentity& file);

// A name looked up once, for comparing it with several others as the two
// above do: the file it denotes now (the empty identity when none) and its
// normalised absolute path; and, from the same look, what
// existsAsNonRegularFile would say of it.
struct ComparedName {
  FileIdentity file;
  std::string path;
  bool existsAsNonRegular = false;
};
ComparedName comparedName(std::string_view name, const CurrentFolder& folder = CurrentFolder());
bool sameFile(const ComparedName& a, std::string_view b,
              const CurrentFolder& folder = CurrentFolder());
bool namesFile(const ComparedName& name, const FileIdentity& file);

// Removes the file (a symbolic link itself, not its target); succeeds when
// the name is gone afterwards.
Status removeFile(std::string_view name);

// Renames `from` over `to` in one step: `to` holds its old file or the new
// one, never a part. Both are operating-system paths.
Status replaceFile(const std::string& from, const std::string& to);

// A binary file read and written at byte offsets. Closed by its destructor;
// close() reports whether the close succeeded. Every open refuses a name that
// is no regular file (a FIFO, a device) without waiting on it.
class BinaryFile {
 public:
  BinaryFile() = default;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  ~BinaryFile();

  // Each takes an operating-system path.
  Status openRead(const std::string& path);
  // The same for a path that findExistingFile has just found, which is not
  // looked at again before the open (the open file is still checked).
  Status openFound(const std::string& path);
  // Created when missing, kept when present. A symbolic link is refused as
  // not a regular file: what kav creates through one it could not remove.
  // `kindChecked`: the caller has just found that the name is no directory,
  // FIFO or device (existsAsNonRegularFile).
  Status openReadWrite(const std::string& path, bool kindChecked = false);
  Status create(const std::string& path);  // created or emptied
  // A new file; fails when anything (even a dangling link) has the name.
  Status createNew(const std::string& path);

  bool isOpen() const { return fd_ >= 0; }
  // The identity of the open file, with `path` (an operating-system path,
  // as opened) made absolute from `folder`; the empty identity when it is
  // not open.
  FileIdentity identity(const std::string& path,
                        const CurrentFolder& folder = CurrentFolder()) const;
  // True when `path` (an operating-system path) denotes the open file now.
  bool isNamed(const std::string& path) const;
  // An exclusive lock held until the close; fails at once, as in use, when
  // another open file holds it.
  Status lock();
  // Up to `count` bytes at `offset`; fewer at the end of the file, none past
  // it.
  Result<Bytes> readAt(int64_t offset, size_t count) const;
  // The same into `out`, which has room for `count` bytes: the count read.
  Result<size_t> readInto(int64_t offset, char* out, size_t count) const;
  // Exactly `count` bytes at `offset`: a file that ends before them fails as
  // a short read.
  Result<Bytes> readExactly(int64_t offset, size_t count) const;
  Status writeAt(int64_t offset, std::string_view bytes);
  Result<int64_t> size() const;
  // The size the open found.
  int64_t sizeAtOpen() const { return size_at_open_; }
  // How many names (hard links) the file had when it was opened.
  uint64_t linkCount() const { return links_; }
  // What was written is on the disk when this succeeds.
  Status sync();
  Status close();

 private:
  // The one open of the four above, with the mode that tells them apart.
  Status open(const std::string& path, system::OpenMode mode);

  int fd_ = -1;
  // What the open found: device and file number, and the count of names.
  uint64_t device_ = 0;
  uint64_t number_ = 0;
  uint64_t links_ = 0;
  int64_t size_at_open_ = 0;
};

// A text file written from its start, through a buffer of
// kTextFileBufferSize bytes that goes out in one write when it fills, at
// flush() and at the close. Every operation reports failure so that a full
// disk is never taken for success.
inline constexpr size_t kTextFileBufferSize = 16 * 1024;
class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  // Opens for writing without emptying it, so that it can be locked first:
  // created when missing (createdByOpen() then tells so), kept when present.
  // A name that is no regular file is refused without waiting on it;
  // `kindChecked` as for BinaryFile::openReadWrite.
  Status openKept(const std::string& path, bool kindChecked = false);
  bool createdByOpen() const { return created_; }
  // An exclusive lock held until the close; fails at once, as in use, when
  // another open file holds it.
  Status lock();
  // How many names (hard links) the file had when it was opened.
  uint64_t linkCount() const { return links_; }
  Status truncate();                       // to no bytes; before the first write
  Status create(const std::string& path);  // openKept, then truncate
  bool isOpen() const { return fd_ >= 0; }
  // As BinaryFile::identity.
  FileIdentity identity(const std::string& path,
                        const CurrentFolder& folder = CurrentFolder()) const;
  // A caught signal writes out what the buffer holds before the process
  // ends, from now until the close.
  void writeOutOnSignal();
  Status write(std::string_view text);
  // `text` and a line end.
  Status writeLine(std::string_view text);
  Status flush();
  Status close();

 private:
  // Straight to the file, after the buffer: text longer than the buffer.
  Status writeThrough(std::string_view text);

  int fd_ = -1;
  uint64_t device_ = 0;
  uint64_t number_ = 0;
  uint64_t links_ = 0;
  bool created_ = false;
  bool named_ = false;  // to the signal handler
  // kTextFileBufferSize bytes from the first open on; what keptBack_ counts
  // of them is not written yet.
  std::unique_ptr<char[]> buffer_;
  TextKeptBack keptBack_;
};

// The whole of a small file, at most `maxBytes` of it.
Result<Bytes> readSmallFile(const std::string& path, size_t maxBytes);

// The first `maxBytes` of a file that must exist (looked up as
// findExistingFile does), for files kav reads only as far as it needs
// (library and import files). nullopt when it is missing, no regular file or
// cannot be opened; a read error once it is open is an environment error
// naming `role`.
std::optional<Bytes> readExistingFile(std::string_view name, size_t maxBytes,
                                      std::string_view role);

}  // namespace kav

#endif  // KAV_COMMON_FILE_IO_H_
