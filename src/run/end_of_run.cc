#include "run/end_of_run.h"

#include "common/file_io.h"
#include "common/run_end.h"

#include "run/run_state.h"
#include "run/run_summary.h"

namespace kav {

void closeAllFiles(RunState& run) {
  run.console.flush();
  static_cast<void>(run.files.report.close());
  static_cast<void>(run.files.temporary.close());
  static_cast<void>(run.files.input.close());
}

void endRun(RunState& run) {
  // The banner comes only once nothing can fail any more: an environment
  // error shows none.
  if (Status closed = run.files.report.close(); !closed) {
    failFileAccess("write", run.settings.reportFileName, "report file", closed);
  }
  closeAllFiles(run);
  // A name that now denotes another file (the input renamed to kav.xxx
  // during a question) is left alone.
  if (!run.files.temporaryName.empty() &&
      denotes(run.files.temporaryName, run.files.temporaryIdentity)) {
    if (Status removed = removeFile(run.files.temporaryName); !removed) {
      failFileAccess("delete", run.files.temporaryName, "temporary file", removed);
    }
  }
  run.console.line("");
  run.console.line(kBanner);
  run.console.errorLine(summaryLine(run));
  if (run.sizeLimitEnded || run.lastSaveWroteNothing) throwRunEnded(kExitIncomplete);
  throwRunEnded(run.settings.strict && jobMissedSomething(run) ? kExitNothingDone : kExitNormal);
}

void endRunAbnormally(RunState& run, int exitCode) {
  closeAllFiles(run);
  throwRunEnded(exitCode);
}

void endRunFatally(RunState& run, std::string_view message) {
  run.console.bell();
  run.console.line(message);
  endRunAbnormally(run, kExitBadScenery);
}

void endRunAborted(RunState& run) {
  run.console.line(" KAV aborted by user...");
  endRunAbnormally(run, kExitAborted);
}

}  // namespace kav
