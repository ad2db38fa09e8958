// The file keywords and the directory and file-name texts they record.
#ifndef KAV_DRIVER_FILE_KEYWORDS_H_
#define KAV_DRIVER_FILE_KEYWORDS_H_

namespace kav {

struct RunState;

// The handlers of the file keywords: names and directories of the run's
// files, and macro files.
void macroInstruction(RunState& run);
void dirInstruction(RunState& run);
void outdirInstruction(RunState& run);
void indirInstruction(RunState& run);
void libdirInstruction(RunState& run);
void outputInstruction(RunState& run);
void inputInstruction(RunState& run);
// Called by the instruction loop when the macro file ends.
void closeMacroFile(RunState& run);

}  // namespace kav

#endif  // KAV_DRIVER_FILE_KEYWORDS_H_
