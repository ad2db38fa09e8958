// Reading instruction items from the current source (the macro file while
// one is active) and an instruction's values from them, each converted by
// the leading-numeric rule. Every handler reads its instruction's values
// through it, in the order its row in the keyword table gives.
#ifndef KAV_RUN_INSTRUCTION_READER_H_
#define KAV_RUN_INSTRUCTION_READER_H_

#include <cstdint>
#include <string>

#include "common/instruction_source.h"

namespace kav {

struct RunState;

// The next item of the current source (the macro file while one is active).
// Reading a source that has ended is an environment error.
std::string readInstructionItem(RunState& run);

// The current source: the macro file while macroActive, else the main file.
InstructionSource& currentSource(RunState& run);

// The next item as a number (0 when it holds none).
double readNumber(RunState& run);
// The next item as a 16-bit integer: rounded half to even, saturated.
int16_t readInteger(RunState& run);
// The next item trimmed of blanks and in lower case (A-Z only).
std::string readWord(RunState& run);
// The next item as the reader gives it.
std::string readText(RunState& run);
// The next item as a file or directory name, read as the file that holds it
// reads names (InstructionSource::fileName).
std::string readFileName(RunState& run);

// A class and an object number: read from the next two items, or under
// "exact" taken from objectClass and selectOperand without reading.
void readAddress(RunState& run, int16_t& k, int16_t& i);

}  // namespace kav

#endif  // KAV_RUN_INSTRUCTION_READER_H_
