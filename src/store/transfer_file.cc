#include "store/transfer_file.h"

#include <string>

#include "common/atomic_file.h"
#include "common/console.h"
#include "common/file_io.h"
#include "common/run_end.h"

#include "run/report_file.h"
#include "run/run_state.h"

#include "store/file_clash.h"
#include "store/working_files.h"

namespace kav {
namespace {

constexpr char kRole[] = "Export file";

// One of the files the run reads or writes, which an export must never
// replace.
bool isRunFile(const RunState& run, std::string_view name) {
  return findClash(run, name, run.settings.inputName,
                   {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro, FileRole::kReport,
                    FileRole::kTemporary, FileRole::kOutput})
      .has_value();
}

}  // namespace

std::optional<SkipReason> writeExportFile(RunState& run, std::string_view name,
                                          std::string_view bytes) {
  announceFileOpening(run, name, kRole);
  if (existsAsNonRegularFile(name)) return SkipReason::kCannotCreateFile;
  if (isRunFile(run, name)) return SkipReason::kFileInUse;
  // Written beside the name and renamed over it: an export that fails
  // leaves the earlier file of that name whole, and a link at the name is
  // replaced, its target left alone.
  AtomicFile file;
  if (outputNameIsEmpty(name) || !file.create(osPath(name)).ok()) {
    return SkipReason::kCannotCreateFile;
  }
  Status written = file.file().writeAt(0, bytes);
  if (written.ok()) written = file.commit();
  if (!written) failFileAccess("write", name, kRole, written);
  return std::nullopt;
}

Bytes readImportFile(RunState& run, std::string_view name) {
  announceFileOpening(run, name, kRole);
  return readExistingFile(name, kMaximumImportRead, kRole).value_or(Bytes());
}

}  // namespace kav
