// Lines of the report file, alone or after the same line on the console.
#ifndef KAV_RUN_REPORT_FILE_H_
#define KAV_RUN_REPORT_FILE_H_

#include <string_view>

namespace kav {

struct RunState;

// Writes `text` to the report file and ends it with a line end. Does nothing
// while the report is not open; a write failure is an environment error.
void reportLine(RunState& run, std::string_view text);

// Writes `lines` to the report as they are, each already ended; the same
// conditions as reportLine.
void reportText(RunState& run, std::string_view lines);

// Console line, then the same line in the report.
void consoleAndReport(RunState& run, std::string_view text);

// announceOpening, with the report written out first: a run that ends at
// the open, or is killed there, keeps the report as far as it got.
void announceFileOpening(RunState& run, std::string_view name, std::string_view role);

// confirmProceed, with the report written out first: a run that is killed
// while it waits for the answer keeps the report as far as it got.
bool confirmProceedReported(RunState& run, std::string_view question);

}  // namespace kav

#endif  // KAV_RUN_REPORT_FILE_H_
