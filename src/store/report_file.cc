/*
 * Writes each report line as text, then newline; the newline is tried only if the text succeeded,
 * so the failure passed on is the first one.
 */
#include "store/report_file.h"

#include "common/run_end.h"

#include "store/run_state.h"

namespace kav {

void reportLine(RunState& run, std::string_view text) {
  if (!run.files.report.isOpen()) return;
  Status written = run.files.report.write(text);
  if (written) written = run.files.report.write("\n");
  if (!written) failFileAccess("write", run.settings.reportFileName, "report file", written);
}

void consoleAndReport(RunState& run, std::string_view text) {
  run.console.line(text);
  reportLine(run, text);
}

}  // namespace kav
