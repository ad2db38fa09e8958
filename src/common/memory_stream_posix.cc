/*
 * Captures and supplies stream bytes through the C library's own memory streams.
 */
#include <cstdlib>

#include "common/memory_stream.h"

namespace kav {

CapturedStream::CapturedStream() : file_(open_memstream(&buffer_, &size_)) {}

CapturedStream::~CapturedStream() {
  close();
  std::free(buffer_);
}

std::string CapturedStream::text() {
  // Closing flushes the stream and makes buffer_ and size_ final; the buffer outlives it until the
  // destructor frees it.
  close();
  return buffer_ == nullptr ? std::string() : std::string(buffer_, size_);
}

void CapturedStream::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

std::FILE* openTextStream(std::string& text) { return fmemopen(text.data(), text.size(), "r"); }

std::FILE* openScratchStream() { return std::tmpfile(); }

}  // namespace kav
