// The encoders that turn headings, distances and frequency digits into the
// scenery format's units and codes (coordinates: format/scenery_format.h).
// Pure functions over values; the checks that report a bad value are in
// toolkit/value_checks.h.
#ifndef KAV_FORMAT_ENCODERS_H_
#define KAV_FORMAT_ENCODERS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

// Whether a custom value was given: every reset leaves 0.5, and 0.4 to 0.6
// counts as "not set". Compared in single precision, as the values are held
// (a given 0.6 is not set).
bool customValueGiven(float value);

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

// A frequency text as "freq" keeps it: trimmed, ".00" appended to a text of
// exactly 3 characters, then "00" appended ("109" -> "109.0000").
std::string padFrequencyText(std::string_view text);

// The two packed-decimal bytes an ILS holds for a padded frequency text:
// the digits after the point (characters 5-6), then those before it without
// the leading 1 (characters 2-3). "109.3500" -> 0x35 0x09.
Bytes ilsFrequencyCode(std::string_view frequencyText);

}  // namespace kav

#endif  // KAV_FORMAT_ENCODERS_H_
