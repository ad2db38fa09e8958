/*
 * Copies the stored bytes of one object to a transfer file. The parameter reset comes only after a
 * successful write: a stopped element check or a refused write returns before it.
 */
#include <optional>

#include "run/parameter_reset.h"
#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/replacement_store.h"
#include "store/transfer_file.h"

#include "toolkit/object_checks.h"

#include "actions/transfer.h"

namespace kav {

void exportObject(RunState& run) {
  const WorkingValues& w = run.work;
  if (checkObjectElement(run, w.transferClass, w.transferObject)) return;
  const Bytes bytes = readObjectBytes(run, w.transferClass, w.transferObject);
  if (std::optional<SkipReason> refused = writeExportFile(run, w.transferFileName, bytes)) {
    reportSkip(run, *refused);
    return;
  }
  resetInstructionParams(run);
}

}  // namespace kav
