/*
 * Writes report lines, alone or paired with the console, and treats a failed write as the end of
 * the matter for the caller.
 */
#include "run/report_file.h"

#include "common/console.h"
#include "common/run_end.h"

#include "run/run_state.h"

namespace kav {

void reportLine(RunState& run, std::string_view text) {
  if (!run.files.report.isOpen()) return;
  Status written = run.files.report.write(text);
  // Skipped when the text failed, so written still holds the first error for the message.
  if (written) written = run.files.report.write("\n");
  if (!written) failFileAccess("write", run.settings.reportFileName, "report file", written);
}

void consoleAndReport(RunState& run, std::string_view text) {
  run.console.line(text);
  reportLine(run, text);
}

bool confirmProceedReported(RunState& run, std::string_view question) {
  if (run.files.report.isOpen()) {
    // Buffered lines must go out before the question starts waiting.
    if (Status flushed = run.files.report.flush(); !flushed) {
      failFileAccess("write", run.settings.reportFileName, "report file", flushed);
    }
  }
  return confirmProceed(run.console, question);
}

}  // namespace kav
