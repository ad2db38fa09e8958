/*
 * Builds the path of a library file and reads it under a size cap.
 */
#include "store/library_files.h"

#include "common/file_io.h"
#include "common/file_names.h"

#include "run/run_state.h"

namespace kav {

std::string libraryFilePath(std::string_view libDir, std::string_view name) {
  // No separator is put between the parts, so libDir must already end in one.
  return std::string(libDir) + withDefaultExtension(name, ".sc0");
}

std::optional<Bytes> readLibraryFile(std::string_view path) {
  std::optional<Bytes> bytes = readExistingFile(path, kMaximumLibraryFileRead, "scenery file");
  // An empty file counts as missing.
  if (bytes && bytes->empty()) return std::nullopt;
  return bytes;
}

}  // namespace kav
