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
std::string osPath(std::string_view name);

// The path of an existing regular file named `name`: the exact name when it
// exists, else the unique case-insensitive match, component by component.
// Anything that is not a regular file counts as missing. On failure errno is
// ENOENT (nothing, or several matches), EISDIR or EINVAL (not a regular file).
std::optional<std::string> findExistingFile(std::string_view name);

// True when both names denote one file: the same device and inode when both
// exist, else equal normalised absolute paths.
bool sameFile(std::string_view a, std::string_view b);

// Removes the file; true when it is gone afterwards.
bool removeFile(std::string_view name);

// The text of the last failed system call (strerror of errno).
std::string systemError();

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
  bool openRead(const std::string& path);
  bool openReadWrite(const std::string& path);  // created when missing, kept when present
  bool create(const std::string& path);         // created or emptied

  bool isOpen() const { return fd_ >= 0; }
  // Up to `count` bytes at `offset`; fewer at the end of the file, none past
  // it. A read error gives std::nullopt.
  std::optional<Bytes> readAt(int64_t offset, size_t count) const;
  bool writeAt(int64_t offset, std::string_view bytes);
  // The file's length, or -1 on error.
  int64_t size() const;
  bool close();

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

  bool create(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  bool write(std::string_view text);
  bool flush();
  bool close();

 private:
  std::FILE* file_ = nullptr;
};

// The whole of a small file, at most `maxBytes` of it; std::nullopt when it
// cannot be read.
std::optional<Bytes> readSmallFile(const std::string& path, size_t maxBytes);

}  // namespace kav

#endif  // KAV_COMMON_FILE_IO_H_
