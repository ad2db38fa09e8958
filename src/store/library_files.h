// Finding and reading a library scenery file (.sc0); its layout is in
// format/library_format.h.
#ifndef KAV_STORE_LIBRARY_FILES_H_
#define KAV_STORE_LIBRARY_FILES_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

struct RunState;

// Library files are small; kav reads no more than this of one.
constexpr size_t kMaximumLibraryFileRead = 64 * 1024;

// libDir + name, with ".sc0" appended when the name holds no "." (the
// instruction checker finds the file by it too).
std::string libraryFilePath(std::string_view libDir, std::string_view name);

// The bytes of the library file (at most kMaximumLibraryFileRead); nullopt
// when it is missing, not a regular file, cannot be opened or is empty. A
// read error once it is open is an environment error.
std::optional<Bytes> readLibraryFile(std::string_view path);

}  // namespace kav

#endif  // KAV_STORE_LIBRARY_FILES_H_
