// Lines of the report file, alone or after the same line on the console.
#ifndef KAV_STORE_REPORT_FILE_H_
#define KAV_STORE_REPORT_FILE_H_

#include <string_view>

namespace kav {

struct RunState;

// Writes `text` to the report file and ends it with a line end. Does nothing
// while the report is not open; a write failure is an environment error.
void reportLine(RunState& run, std::string_view text);

// Console line, then the same line in the report.
void consoleAndReport(RunState& run, std::string_view text);

}  // namespace kav

#endif  // KAV_STORE_REPORT_FILE_H_
