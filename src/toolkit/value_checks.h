// The value checks of the actions: true when the value fits its field; a
// value that does not writes one report-only line and the action leaves its
// object alone. (The object checks of object_checks.h answer the other way:
// true there means skip.)
#ifndef KAV_TOOLKIT_VALUE_CHECKS_H_
#define KAV_TOOLKIT_VALUE_CHECKS_H_

#include <cstdint>

namespace kav {

struct RunState;

// True when 0 <= value <= 255; otherwise the report-only line
// "Error: value over 255 or under 0 [" + printed number + "]".
[[nodiscard]] bool checkByteValue(RunState& run, int32_t value);

// True when -32768 <= value <= 32767; otherwise the report-only line
// "Error: value over 32767 or under -32768 [" + printed number + "]".
[[nodiscard]] bool checkWordValue(RunState& run, int32_t value);

}  // namespace kav

#endif  // KAV_TOOLKIT_VALUE_CHECKS_H_
