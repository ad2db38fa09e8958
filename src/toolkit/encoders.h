// Value checks and the encoders that turn headings and distances into the
// scenery format's units and codes (coordinates: store/scenery_format.h).
#ifndef KAV_TOOLKIT_ENCODERS_H_
#define KAV_TOOLKIT_ENCODERS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

struct RunState;

// True when 0 <= value <= 255; otherwise the report-only line
// "Error: value over 255 or under 0 [" + printed number + "]".
[[nodiscard]] bool checkByteValue(RunState& run, int32_t value);

// True when -32768 <= value <= 32767; otherwise the report-only line
// "Error: value over 32767 or under -32768 [" + printed number + "]".
[[nodiscard]] bool checkWordValue(RunState& run, int32_t value);

// Whether a custom value was given: every reset leaves 0.5, and 0.4 to 0.6
// counts as "not set". Compared in single precision, as the values are held
// (a given 0.6 is not set).
bool customValueSet(float value);

// The 2-byte angle code of a heading in tenths of a degree (any value; it is
// reduced into 0-3599 first).
Bytes encodeAngle(int32_t tenths);

// The value of `count` characters of a frequency text from index `from`, by
// the rule for instruction values, rounded: 0 when `from` lies past the end.
int32_t digitsValue(std::string_view text, size_t from, size_t count);

// Two decimal digits as two 4-bit digits: 35 -> 0x35.
char packDecimal(int32_t x);

// value x unitsFactor, rounded half to even (the product is taken in double).
int32_t scaleByUnits(int32_t value, float unitsFactor);

}  // namespace kav

#endif  // KAV_TOOLKIT_ENCODERS_H_
