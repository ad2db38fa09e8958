// Library scenery files (.sc0): one ready-made object record and a patch
// table that says where the record takes values from the instruction
// parameters.
//
//   file   := T:s16 record[T - 2] table     (T: the table's file offset)
//   table  := entry* end
//   entry  := code:u8 target:s16            (target: a file offset; inside
//                                            the record, its offset + 2)
//   end    := 255                           (only the code byte is read)
#ifndef KAV_FORMAT_LIBRARY_FORMAT_H_
#define KAV_FORMAT_LIBRARY_FORMAT_H_

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/little_endian.h"

namespace kav {

constexpr uint8_t kPatchTableEnd = 255;
// The least T: the two leading bytes and a record of at least its own frame.
constexpr int kMinimumPatchTableOffset = 5;

struct PatchEntry {
  uint8_t code = 0;
  int16_t target = 0;
};

struct LibraryFile {
  // The file's first T + 1 bytes (the leading word, the record and the
  // table's first byte): the area the patches overwrite.
  Bytes image;
  // The entries before the ending one, in file order.
  std::vector<PatchEntry> patches;
};

// The image and patch table of a library file; nullopt when T lies outside
// 5..length - 1 or the table does not reach its ending entry inside the file.
std::optional<LibraryFile> parseLibraryFile(std::string_view file);

// Overwrites image bytes from `target` on, dropping every byte that would
// fall outside the image.
void writePatch(Bytes& image, int32_t target, std::string_view bytes);

// The object record of a (patched) image: bytes 2 to T - 1.
Bytes libraryRecord(const LibraryFile& library);

}  // namespace kav

#endif  // KAV_FORMAT_LIBRARY_FORMAT_H_
