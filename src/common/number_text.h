// Numbers from instruction values: the leading-numeric rule, rounding half to
// even and the narrowing to 16 and 32 bits. Never depends on the locale.
#ifndef KAV_COMMON_NUMBER_TEXT_H_
#define KAV_COMMON_NUMBER_TEXT_H_

#include <cstdint>
#include <string_view>

namespace kav {

// The number a value text holds: blanks, tabs and LFs anywhere are ignored;
// "&H" hex, "&O" or "&" octal; otherwise the longest leading decimal part
// (sign, digits, point, exponent with E or D). No number, or a value that is
// not finite, gives 0.
double parseNumber(std::string_view text);

// True when the text holds a number by that rule, so that parseNumber does
// not give 0 for want of one.
bool holdsNumber(std::string_view text);

// Nearest integer, halves to the even neighbour (2.5 -> 2, -2.5 -> -2).
double roundHalfEven(double v);

// Rounded half to even, then saturated to the signed range (an overflowing
// product such as 1e308 x 10 saturates too); NaN -> 0.
int16_t toInteger16(double v);
int32_t toInteger32(double v);
int16_t saturateTo16(int64_t v);

// The value rounded to single precision.
float toSingle(double v);

}  // namespace kav

#endif  // KAV_COMMON_NUMBER_TEXT_H_
