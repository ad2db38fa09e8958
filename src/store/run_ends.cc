/*
 * Ends a run in its different ways: each writes its last console lines, closes the files and
 * leaves through throwRunEnded with an exit code.
 */
#include "store/run_ends.h"

#include "common/file_io.h"
#include "common/run_end.h"

#include "store/run_state.h"

namespace kav {

void closeAllFiles(RunState& run) {
  run.console.flush();
  run.files.report.close();
  run.files.temporary.close();
  run.files.input.close();
  run.files.output.close();
}

void endRun(RunState& run) {
  run.console.line("");
  run.console.line(kBanner);
  run.console.flush();
  // The report and the output are closed here first because closeAllFiles ignores the results, and
  // a failed close must not pass as a normal end.
  if (!run.files.report.close()) {
    failFileAccess("write", run.settings.reportFileName, "report file");
  }
  if (!run.files.output.close()) {
    failFileAccess("write", run.settings.outputName, "output file");
  }
  closeAllFiles(run);
  // Removed only after it is closed; the abnormal ends below do not remove it.
  if (!run.files.temporaryName.empty()) removeFile(run.files.temporaryName);
  throwRunEnded(kExitNormal);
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
