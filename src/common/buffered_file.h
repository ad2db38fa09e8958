// A fixed-size buffer in front of a BinaryFile, for the passes that walk a
// file from start to end: the index scan reads the input record by record,
// the save writes the output record by record. The buffer's size does not
// depend on the file's: a reader's holds a whole scenery file of the default
// size limit, so that a pass over one makes one read.
#ifndef KAV_COMMON_BUFFERED_FILE_H_
#define KAV_COMMON_BUFFERED_FILE_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "common/file_io.h"
#include "common/little_endian.h"
#include "common/status.h"

namespace kav {

inline constexpr size_t kFileBufferSize = 64 * 1024;
// What is written goes out in pieces of a quarter of that: the bytes kept
// back for a write grow with the file, and peak memory should not.
inline constexpr size_t kWriteBufferSize = 16 * 1024;

// Reads at byte offsets like BinaryFile, filling its buffer from the offset
// asked for whenever the bytes asked for are not all in it. Assumes the file
// does not change while it holds bytes; drop() forgets them, keeping the
// buffer for the next reads.
class BufferedReader {
 public:
  explicit BufferedReader(const BinaryFile& file, size_t capacity = kFileBufferSize);
  BufferedReader(const BufferedReader&) = delete;
  BufferedReader& operator=(const BufferedReader&) = delete;

  // As BinaryFile::readAt: up to `count` bytes at `offset`, fewer at the end
  // of the file, none past it. The view lives until the next call.
  Result<std::string_view> viewAt(int64_t offset, size_t count) {
    if (holds(offset, count)) return heldView(offset, count);
    return viewAtFromFile(offset, count);
  }
  // As BinaryFile::readExactly: a file that ends before them fails.
  Result<std::string_view> viewExactly(int64_t offset, size_t count) {
    if (holds(offset, count)) return heldView(offset, count);
    return viewExactlyFromFile(offset, count);
  }
  // The same bytes as copies.
  Result<Bytes> readAt(int64_t offset, size_t count);
  Result<Bytes> readExactly(int64_t offset, size_t count);
  void drop();

 private:
  // True when the buffer holds all `count` bytes at `offset`, starting before
  // its end: the views of the buffer are answered here, inline.
  bool holds(int64_t offset, size_t count) const {
    if (offset < start_) return false;
    const auto from = static_cast<uint64_t>(offset - start_);
    return from < held_ && count <= held_ - from;
  }
  std::string_view heldView(int64_t offset, size_t count) const {
    return {buffer_.get() + (offset - start_), count};
  }
  // The views where the buffer does not hold the bytes: reads the file.
  Result<std::string_view> viewAtFromFile(int64_t offset, size_t count);
  Result<std::string_view> viewExactlyFromFile(int64_t offset, size_t count);

  const BinaryFile& file_;
  size_t capacity_;
  // capacity_ bytes, made at the first fill and never cleared: the file's
  // from start_ on, held_ of them.
  std::unique_ptr<char[]> buffer_;
  size_t held_ = 0;
  Bytes large_;  // a read larger than the buffer
  int64_t start_ = 0;
  bool reaches_end_ = false;  // buffer_ holds everything up to the file's end
};

// Writes bytes one after the other from a start offset, in pieces of the
// buffer's size. The first failure is kept: every later call returns it, and
// nothing more is written. Bytes not yet flushed when the writer goes are
// dropped, never written, so an interrupted pass is not completed by a
// destructor.
class BufferedWriter {
 public:
  BufferedWriter(BinaryFile& file, int64_t offset, size_t capacity = kWriteBufferSize);
  BufferedWriter(const BufferedWriter&) = delete;
  BufferedWriter& operator=(const BufferedWriter&) = delete;

  Status append(std::string_view bytes) {
    // The usual case, inline: the bytes fit beside what the buffer holds.
    if (status_ && bytes.size() <= capacity_ - buffer_.size() && bytes.size() < capacity_) {
      buffer_.append(bytes);
      return Status();
    }
    return appendToFile(bytes);
  }
  // Writes what the buffer holds.
  Status flush();

 private:
  // append where the bytes do not fit the buffer (or a failure is kept).
  Status appendToFile(std::string_view bytes);

  BinaryFile& file_;
  size_t capacity_;
  Bytes buffer_;
  int64_t offset_;  // file offset of buffer_[0]
  Status status_;
};

}  // namespace kav

#endif  // KAV_COMMON_BUFFERED_FILE_H_
