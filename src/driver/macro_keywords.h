// Macro files: "macro" and "dir" switch the instruction source to a second
// file, whose headings and bearings count from the heading at the call; at
// its end the position of the call comes back.
#ifndef KAV_DRIVER_MACRO_KEYWORDS_H_
#define KAV_DRIVER_MACRO_KEYWORDS_H_

#include <string>
#include <string_view>

namespace kav {

struct RunState;

// "macro" opens the macro file its value names, "dir" the file "dir.mac";
// inside a macro file both do nothing (macro files do not nest).
void macroInstruction(RunState& run);
void dirInstruction(RunState& run);

// Called by the instruction loop when the macro file ends: the position of
// the call comes back and the parameters are reset.
void closeMacroFile(RunState& run);

// The file a macro name opens: ".mac" appended when it holds no ".".
std::string macroFileName(std::string_view name);

}  // namespace kav

#endif  // KAV_DRIVER_MACRO_KEYWORDS_H_
