// Reading an instruction's values: each is the next item of the current
// source, converted by the leading-numeric rule.
#ifndef KAV_RUN_INSTRUCTION_VALUES_H_
#define KAV_RUN_INSTRUCTION_VALUES_H_

#include <cstdint>
#include <string>

namespace kav {

struct RunState;

// The next item as a number (0 when it holds none).
double readNumber(RunState& run);
// The next item as a 16-bit integer: rounded half to even, saturated.
int16_t readInteger(RunState& run);
// The next item trimmed of blanks and in lower case (A-Z only).
std::string readWord(RunState& run);
// The next item as the reader gives it.
std::string readText(RunState& run);

// A class and an object number: read from the next two items, or under
// "exact" taken from objectClass and objectNumber without reading.
void readAddress(RunState& run, int16_t& k, int16_t& i);

}  // namespace kav

#endif  // KAV_RUN_INSTRUCTION_VALUES_H_
