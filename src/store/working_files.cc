// Placeholder until the index is built: opens the report only.
#include "store/working_files.h"

#include "common/run_end.h"

#include "store/run_state.h"

namespace kav {

void openWorkingFiles(RunState& run) {
  if (run.files.filesOpen) return;
  run.files.filesOpen = true;
  run.console.Line("  Attempting to open " + run.settings.reportFileName + " (report file)");
  if (!run.files.report.Create(OsPath(run.settings.reportFileName))) {
    FailEnvironment("cannot create " + run.settings.reportFileName +
                    " (report file): " + SystemError());
  }
}

}  // namespace kav
