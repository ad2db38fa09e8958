// Streams over bytes in memory, for a run inside the calling process: its
// console captured into a string, its keyboard read from one. On systems
// without memory streams a temporary file that goes with its close stands in.
#ifndef KAV_COMMON_MEMORY_STREAM_H_
#define KAV_COMMON_MEMORY_STREAM_H_

#include <cstdio>
#include <string>

namespace kav {

// A stream for writing whose bytes end up in a string.
class CapturedStream {
 public:
  CapturedStream();
  ~CapturedStream();
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;

  std::FILE* file() const { return file_; }  // nullptr when it could not be made
  // Closes the stream: what was written to it.
  std::string text();

 private:
  void close();

  char* buffer_ = nullptr;
  size_t size_ = 0;
  std::string read_;
  std::FILE* file_;
};

// A stream for reading `text`, which must outlive it; nullptr when it cannot
// be made. Closed with fclose.
std::FILE* openTextStream(std::string& text);

// A stream for reading and writing over a file that goes with its close,
// as std::tmpfile makes; on Windows in the user's temporary folder, where
// std::tmpfile would write to the root of the drive. nullptr when it cannot
// be made.
std::FILE* openScratchStream();

}  // namespace kav

#endif  // KAV_COMMON_MEMORY_STREAM_H_
