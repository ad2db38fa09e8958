/*
 * Copies one object's record to the transfer file, once the element check lets it through.
 */
#include <optional>

#include "store/parameter_reset.h"
#include "store/replacement_store.h"
#include "store/run_state.h"
#include "store/skip_lines.h"
#include "store/transfer_file.h"

#include "objects/import_export.h"
#include "objects/object_checks.h"

namespace kav {

void exportObject(RunState& run) {
  const WorkingValues& w = run.work;
  if (checkObjectElement(run, w.transferClass, w.transferObject)) return;
  const Bytes bytes = readObjectBytes(run, w.transferClass, w.transferObject);
  if (std::optional<SkipReason> refused = writeExportFile(run, w.transferFileName, bytes)) {
    reportSkip(run, *refused);
    return;
  }
  // Reached only when the write was not refused; both early returns skip this reset.
  resetInstructionParams(run);
}

}  // namespace kav
