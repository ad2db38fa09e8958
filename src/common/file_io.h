// File access on DOS-style names: "\" separates directories, files that must
// exist are found case-insensitively when the exact name is missing, binary
// files are read and written at byte offsets.
#ifndef KAV_COMMON_FILE_IO_H_
#define KAV_COMMON_FILE_IO_H_

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

// The name for the operating system: every "\" turned into "/", and a
// directory on the way that exists only in another letter case taken as
// found (the last component stays as written).
std::string OsPath(std::string_view name);

// The path of an existing regular file named `name`: the exact name when it
// exists, else the unique case-insensitive match, component by component.
// Anything that is not a regular file counts as missing. On failure errno is
// ENOENT (nothing, or several matches), EISDIR or EINVAL (not a regular file).
std::optional<std::string> FindExistingFile(std::string_view name);

// True when both names denote one file: the same device and inode when both
// exist, else equal normalised absolute paths.
bool SameFile(std::string_view a, std::string_view b);

// Removes the file; true when it is gone afterwards.
bool RemoveFile(std::string_view name);

// The text of the last failed system call (strerror of errno).
std::string SystemError();

// A binary file read and written at byte offsets. Closed by its destructor;
// Close() reports whether the close succeeded.
class BinaryFile {
 public:
  BinaryFile() = default;
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;
  BinaryFile(BinaryFile&& other) noexcept;
  BinaryFile& operator=(BinaryFile&& other) noexcept;
  ~BinaryFile();

  // Each takes an operating-system path and returns false on failure, with
  // errno set.
  bool OpenRead(const std::string& path);
  bool OpenReadWrite(const std::string& path);  // created when missing, kept when present
  bool Create(const std::string& path);         // created or emptied

  bool IsOpen() const { return fd_ >= 0; }
  // Up to `count` bytes at `offset`; fewer at the end of the file, none past
  // it. A read error gives std::nullopt.
  std::optional<Bytes> ReadAt(int64_t offset, size_t count) const;
  bool WriteAt(int64_t offset, std::string_view bytes);
  // The file's length, or -1 on error.
  int64_t Size() const;
  bool Close();

 private:
  int fd_ = -1;
};

// A text file written from its start, buffered. Every operation reports
// failure so that a full disk is never taken for success.
class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  bool Create(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  bool Write(std::string_view text);
  bool Flush();
  bool Close();

 private:
  std::FILE* file_ = nullptr;
};

// The whole of a small file, at most `maxBytes` of it; std::nullopt when it
// cannot be read.
std::optional<Bytes> ReadSmallFile(const std::string& path, size_t maxBytes);

}  // namespace kav

#endif  // KAV_COMMON_FILE_IO_H_
