// The file keywords and the directory and file-name texts they record
// (macro files: driver/macro_keywords.h).
#ifndef KAV_DRIVER_FILE_KEYWORDS_H_
#define KAV_DRIVER_FILE_KEYWORDS_H_

#include <string>
#include <string_view>

namespace kav {

struct RunState;

// The handlers of the file keywords: names and directories of the run's
// files.
void outdirInstruction(RunState& run);
void indirInstruction(RunState& run);
void libdirInstruction(RunState& run);
void outputInstruction(RunState& run);
void inputInstruction(RunState& run);

// The scenery file name "input" and "output" record for `value`: ".sc1"
// appended when it holds no ".".
std::string sceneryFileName(std::string_view value);

}  // namespace kav

#endif  // KAV_DRIVER_FILE_KEYWORDS_H_
