// Reading items from the current instruction source. It sits below the
// driver because the handlers that read their own values (library, ils,
// gate, replace) read items too.
#ifndef KAV_RUN_INSTRUCTION_ITEMS_H_
#define KAV_RUN_INSTRUCTION_ITEMS_H_

#include <string>

#include "common/instruction_source.h"

namespace kav {

struct RunState;

// The next item of the current source (the macro file while one is active).
// Reading a source that has ended is an environment error.
std::string readInstructionItem(RunState& run);

// The current source: the macro file while macroActive, else the main file.
InstructionSource& currentSource(RunState& run);

}  // namespace kav

#endif  // KAV_RUN_INSTRUCTION_ITEMS_H_
