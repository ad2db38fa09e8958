// How numbers and texts appear in console and report lines: the printed-number
// form, the "#" templates with their "%" overflow, print zones, ASCII case.
#ifndef KAV_COMMON_TEXT_FORMAT_H_
#define KAV_COMMON_TEXT_FORMAT_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

// Each form below comes as a function returning it and as one appending it
// to a line being built, which allocates nothing once the line has room.

// A blank (or "-"), the digits, one blank: 12 -> " 12 ", -3 -> "-3 ".
std::string printedNumber(int64_t n);
void appendPrintedNumber(std::string& line, int64_t n);

// An integer right-aligned in a field of `width` digit positions ("###",
// "#####"); "%" and the full number when it does not fit.
std::string integerField(int64_t v, int width);
void appendIntegerField(std::string& line, int64_t v, int width);

// "#####.####": five positions, the point, four decimals; "%" and the full
// number when it does not fit. The exact value rounded half to even (0.03125
// -> "0.0312"); no sign on a value that rounds to zero.
std::string decimalField(double v);
void appendDecimalField(std::string& line, double v);

// A single-precision value in the printed-number frame, shortest form with at
// most 7 significant digits, no zero before the point: 0.005 -> " .005 ".
std::string printedSingle(float v);

// Upper-case hexadecimal, no leading zeros: 0x1234 -> "1234", 0 -> "0".
std::string hexUpper(uint32_t v);
void appendHexUpper(std::string& line, uint32_t v);

// Appends blanks up to the start of the next print zone (14 columns wide).
void padToZone(std::string& line);

std::string lowerAscii(std::string_view s);
std::string upperAscii(std::string_view s);
void appendUpperAscii(std::string& line, std::string_view s);
// Removes blanks (character 32 only) at both ends.
std::string trimBlanks(std::string_view s);
// The same without a copy: the part of `s` between its blanks.
std::string_view blankTrimmed(std::string_view s);
// True when the two are equal with A-Z taken as a-z.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace kav

#endif  // KAV_COMMON_TEXT_FORMAT_H_
