#include "store/library_files.h"

#include "common/file_io.h"

#include "run/run_state.h"

namespace kav {

std::string libraryFilePath(const RunState& run, std::string_view name) {
  std::string path = run.settings.libDir + std::string(name);
  if (name.find('.') == std::string_view::npos) path += ".sc0";
  return path;
}

std::optional<Bytes> readLibraryFile(std::string_view path) {
  std::optional<Bytes> bytes = readExistingFile(path, kMaximumLibraryFileRead, "scenery file");
  // An empty file counts as missing.
  if (bytes && bytes->empty()) return std::nullopt;
  return bytes;
}

}  // namespace kav
