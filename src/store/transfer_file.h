// The files of "export" and "import": one object record each, named exactly
// as the instruction spells it. All their file access is here.
#ifndef KAV_STORE_TRANSFER_FILE_H_
#define KAV_STORE_TRANSFER_FILE_H_

#include <optional>
#include <string_view>

#include "common/little_endian.h"

#include "store/skip_lines.h"

namespace kav {

struct RunState;

// Announces the file, then makes `bytes` its whole contents: they are written
// beside the name and renamed over it, so an earlier file of that name (a
// symbolic link, not its target) is replaced only once they are complete.
// Refuses, writing nothing, a name that names no file, exists but is not a
// regular file, or cannot be created (kCannotCreateFile), and a name that is
// one of the run's files (kFileInUse). A failed write removes the partial
// file, leaves the earlier one, and is an environment error.
std::optional<SkipReason> writeExportFile(RunState& run, std::string_view name,
                                          std::string_view bytes);

// Announces the file, then its bytes, at most kMaximumImportRead of them;
// empty when it is missing, not a regular file or cannot be opened. A read
// error once it is open is an environment error.
Bytes readImportFile(RunState& run, std::string_view name);

// More than a record can hold, so that a longer file is still refused as too
// long.
constexpr size_t kMaximumImportRead = 65536;

}  // namespace kav

#endif  // KAV_STORE_TRANSFER_FILE_H_
