// Windows has no memory streams: temporary files that it deletes when they
// are closed stand in for them.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include "common/memory_stream.h"

namespace kav {

std::FILE* openScratchStream() {
  char folder[MAX_PATH + 1];
  char name[MAX_PATH + 1];
  DWORD length = GetTempPathA(sizeof folder, folder);
  if (length == 0 || length > MAX_PATH || GetTempFileNameA(folder, "kav", 0, name) == 0) {
    return nullptr;
  }
  // _O_TEMPORARY ties the file's life to this descriptor, so each later close, by _close or
  // fclose, also deletes it.
  int fd = _open(name, _O_RDWR | _O_BINARY | _O_TRUNC | _O_TEMPORARY | _O_SHORT_LIVED,
                 _S_IREAD | _S_IWRITE);
  if (fd < 0) {
    // GetTempFileNameA has already created the file when given 0, and with no descriptor open
    // nothing else would delete it.
    DeleteFileA(name);
    return nullptr;
  }
  std::FILE* file = _fdopen(fd, "w+b");
  if (file == nullptr) _close(fd);
  return file;
}

CapturedStream::CapturedStream() : file_(openScratchStream()) {}

CapturedStream::~CapturedStream() { close(); }

std::string CapturedStream::text() {
  if (file_ != nullptr) {
    // The position stands after the last write; rewinding flushes and lets the read start at the
    // first byte.
    std::rewind(file_);
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file_)) > 0) read_.append(chunk, n);
  }
  close();
  // read_ keeps the text, so a second call, with file_ now null, returns it again.
  return read_;
}

void CapturedStream::close() {
  if (file_ != nullptr) std::fclose(file_);
  file_ = nullptr;
}

std::FILE* openTextStream(std::string& text) {
  std::FILE* file = openScratchStream();
  if (file == nullptr) return nullptr;
  if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) {
    std::fclose(file);
    return nullptr;
  }
  // The reader must start at the first byte, not where the writing stopped.
  std::rewind(file);
  return file;
}

}  // namespace kav
