/*
 * Writes the report's lines and pushes them out before the run opens a file or waits for an
 * answer. A report that is not open is passed over silently, while a failed write or flush ends
 * the run through failFileAccess.
 */
#include "run/report_file.h"

#include "common/console.h"
#include "common/run_end.h"

#include "run/run_state.h"

namespace kav {

void reportLine(RunState& run, std::string_view text) {
  if (!run.files.report.isOpen()) return;
  if (Status written = run.files.report.writeLine(text); !written)
    failFileAccess("write", run.settings.reportFileName, "report file", written);
}

void reportText(RunState& run, std::string_view lines) {
  if (!run.files.report.isOpen()) return;
  if (Status written = run.files.report.write(lines); !written) {
    failFileAccess("write", run.settings.reportFileName, "report file", written);
  }
}

void consoleAndReport(RunState& run, std::string_view text) {
  // The console comes first, so the line is shown even when the report is closed or writing to it
  // fails.
  run.console.line(text);
  reportLine(run, text);
}

namespace {

void writeOutReport(RunState& run) {
  if (!run.files.report.isOpen()) return;
  if (Status flushed = run.files.report.flush(); !flushed) {
    failFileAccess("write", run.settings.reportFileName, "report file", flushed);
  }
}

}  // namespace

void announceFileOpening(RunState& run, std::string_view name, std::string_view role) {
  writeOutReport(run);
  announceOpening(run.console, name, role);
}

bool confirmProceedReported(RunState& run, std::string_view question) {
  // A failed flush ends the run here, before the question is asked.
  writeOutReport(run);
  return confirmProceed(run.console, question);
}

}  // namespace kav
