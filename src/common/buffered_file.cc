/*
 * Serves reads from one window of the file held in memory and gathers small writes into larger
 * ones. The reader's inline calls come here only when the window does not hold all the bytes
 * wanted; it is then refilled, or passed over for a read larger than itself. The writer keeps the
 * file's order by flushing what it holds before a large piece goes straight out.
 */
#include "common/buffered_file.h"

#include <algorithm>
#include <utility>

namespace kav {

BufferedReader::BufferedReader(const BinaryFile& file, size_t capacity)
    : file_(file), capacity_(std::max<size_t>(capacity, 1)) {}

Result<std::string_view> BufferedReader::viewAtFromFile(int64_t offset, size_t count) {
  if (offset < 0) return std::string_view();
  // Uses large_ and leaves the window as it is, so the small reads around a large one can still be
  // answered from it.
  if (count > capacity_) {
    large_.resize(count);
    Result<size_t> got = file_.readInto(offset, large_.data(), count);
    if (!got) return got.status();
    return std::string_view(large_.data(), *got);
  }
  const int64_t bufferEnd = start_ + static_cast<int64_t>(held_);
  const int64_t wantedEnd = offset + static_cast<int64_t>(count);
  // With a 40-byte file held whole in a buffer of 100, 10 bytes asked for at 35 end at 45, past
  // the window; reaches_end_ still answers with the last 5, without another read.
  const bool held = held_ > 0 && offset >= start_ && (wantedEnd <= bufferEnd || reaches_end_);
  if (!held) {
    if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
    // Emptied before the read, which may overwrite part of the buffer and then fail.
    held_ = 0;
    // From the file's start while that reaches the bytes asked for: a file
    // that fits the buffer is then read once, whatever the order of reads.
    const int64_t from = wantedEnd <= static_cast<int64_t>(capacity_) ? 0 : offset;
    Result<size_t> got = file_.readInto(from, buffer_.get(), capacity_);
    if (!got) return got.status();
    held_ = *got;
    start_ = from;
    reaches_end_ = held_ < capacity_;
  }
  const size_t from = static_cast<size_t>(offset - start_);
  if (from >= held_) return std::string_view();
  return std::string_view(buffer_.get() + from, std::min(count, held_ - from));
}

Result<std::string_view> BufferedReader::viewExactlyFromFile(int64_t offset, size_t count) {
  Result<std::string_view> bytes = viewAtFromFile(offset, count);
  if (bytes && bytes->size() != count) return Status::failure(FailureKind::kShortRead);
  return bytes;
}

Result<Bytes> BufferedReader::readAt(int64_t offset, size_t count) {
  Result<std::string_view> bytes = viewAt(offset, count);
  if (!bytes) return bytes.status();
  return Bytes(*bytes);
}

Result<Bytes> BufferedReader::readExactly(int64_t offset, size_t count) {
  Result<std::string_view> bytes = viewExactly(offset, count);
  if (!bytes) return bytes.status();
  return Bytes(*bytes);
}

void BufferedReader::drop() {
  held_ = 0;
  reaches_end_ = false;
}

BufferedWriter::BufferedWriter(BinaryFile& file, int64_t offset, size_t capacity)
    : file_(file), capacity_(std::max<size_t>(capacity, 1)), offset_(offset) {
  buffer_.reserve(capacity_);
}

Status BufferedWriter::appendToFile(std::string_view bytes) {
  if (!status_) return status_;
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
  // On a failure the bytes and the offset stay, but status_ stops any second try.
  if (status_) {
    offset_ += static_cast<int64_t>(buffer_.size());
    buffer_.clear();
  }
  return status_;
}

}  // namespace kav
