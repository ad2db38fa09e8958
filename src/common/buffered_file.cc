/*
 * Serves small sequential reads and writes from one block of memory so that few of them reach the
 * file. The reader holds a window beginning at start_ and refills it on a miss. The writer
 * collects pieces until the next would not fit, and offset_ moves on only after a successful
 * write.
 */
#include "common/buffered_file.h"

#include <algorithm>
#include <utility>

namespace kav {

BufferedReader::BufferedReader(const BinaryFile& file, size_t capacity)
    : file_(file), capacity_(std::max<size_t>(capacity, 1)) {}

Result<Bytes> BufferedReader::readAt(int64_t offset, size_t count) {
  if (offset < 0) return Bytes();
  if (count > capacity_) return file_.readAt(offset, count);
  const int64_t bufferEnd = start_ + static_cast<int64_t>(buffer_.size());
  const int64_t wantedEnd = offset + static_cast<int64_t>(count);
  // With 4096 bytes held from 0, a read of 100 at 4050 ends at 4150 and refills; had the file
  // ended at 4090, reaches_end_ would let the buffer answer with 40 bytes.
  const bool held = offset >= start_ && (wantedEnd <= bufferEnd || reaches_end_);
  if (!held) {
    Result<Bytes> filled = file_.readAt(offset, capacity_);
    if (!filled) return filled;
    buffer_ = std::move(*filled);
    start_ = offset;
    reaches_end_ = buffer_.size() < capacity_;
  }
  const size_t from = static_cast<size_t>(offset - start_);
  if (from >= buffer_.size()) return Bytes();
  return buffer_.substr(from, count);
}

Result<Bytes> BufferedReader::readExactly(int64_t offset, size_t count) {
  Result<Bytes> bytes = readAt(offset, count);
  if (bytes && bytes->size() != count) return Status::failure(FailureKind::kShortRead);
  return bytes;
}

BufferedWriter::BufferedWriter(BinaryFile& file, int64_t offset, size_t capacity)
    : file_(file), capacity_(std::max<size_t>(capacity, 1)), offset_(offset) {
  buffer_.reserve(capacity_);
}

Status BufferedWriter::append(std::string_view bytes) {
  if (!status_) return status_;
  // Held bytes go out first, so the file keeps the order of the calls even when a large piece
  // bypasses the buffer.
  if (buffer_.size() + bytes.size() > capacity_ && !flush()) return status_;
  if (bytes.size() >= capacity_) {
    // Too big for the buffer, which is empty now: straight to the file.
    status_ = file_.writeAt(offset_, bytes);
    if (status_) offset_ += static_cast<int64_t>(bytes.size());
    return status_;
  }
  buffer_.append(bytes);
  return status_;
}

Status BufferedWriter::flush() {
  if (!status_ || buffer_.empty()) return status_;
  status_ = file_.writeAt(offset_, buffer_);
  if (status_) {
    offset_ += static_cast<int64_t>(buffer_.size());
    buffer_.clear();
  }
  return status_;
}

}  // namespace kav
