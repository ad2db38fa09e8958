/*
 * Splits a library file into an overwritable image and its patch list, then cuts the finished
 * record out again once patches are written.
 */
#include "format/library_format.h"

namespace kav {

std::optional<LibraryFile> parseLibraryFile(std::string_view file) {
  const int64_t n = static_cast<int64_t>(file.size());
  const int16_t t = signedWordAt(file, 0);
  // Also turns away negative offsets, since the word is signed. With T = 10 the image is 11 bytes
  // and the record its bytes 2 to 9.
  if (t < kMinimumPatchTableOffset || t >= n) return std::nullopt;
  LibraryFile library;
  library.image = Bytes(file.substr(0, static_cast<size_t>(t) + 1));
  for (int64_t p = t;; p += 3) {
    if (p >= n) return std::nullopt;
    const uint8_t code = byteAt(file, static_cast<size_t>(p));
    if (code == kPatchTableEnd) return library;
    if (p + 2 >= n) return std::nullopt;
    library.patches.push_back({code, signedWordAt(file, static_cast<size_t>(p) + 1)});
  }
}

void writePatch(Bytes& image, int32_t target, std::string_view bytes) {
  for (size_t j = 0; j < bytes.size(); ++j) {
    // The 64-bit sum cannot overflow, and a negative target loses only the bytes before the image.
    const int64_t at = int64_t{target} + static_cast<int64_t>(j);
    if (at >= 0 && at < static_cast<int64_t>(image.size())) {
      image[static_cast<size_t>(at)] = bytes[j];
    }
  }
}

Bytes libraryRecord(const LibraryFile& library) {
  // The image ends with the table's first byte, which is not the record's.
  return library.image.substr(2, library.image.size() - 3);
}

}  // namespace kav
