// The text pieces of an SVG file, written the same way on every machine:
// numbers in fixed point without the locale, texts escaped for XML.
#ifndef KAV_KAVMAP_SVG_TEXT_H_
#define KAV_KAVMAP_SVG_TEXT_H_

#include <string>
#include <string_view>

namespace kav {

// `v` rounded to `decimals` places (0-6), "-" for a negative result, no
// exponent: fixedNumber(2.5, 2) is "2.50", fixedNumber(-0.001, 2) is "0.00".
std::string fixedNumber(double v, int decimals = 2);

// `text` for an XML text or attribute: &, <, > and " as entities, bytes 128
// and above as character references (read as Latin-1), other control bytes
// as "?" (XML cannot hold them).
std::string xmlText(std::string_view text);

// Blanks runs folded into one and trimmed at both ends, for names padded to a
// width ("navaid   [1]" -> "navaid [1]").
std::string foldBlanks(std::string_view text);

// The round steps 1, 2 and 5 times a power of ten: the smallest at or above
// `v`, and the largest at or below it. REQUIRES: v > 0.
double roundStepAbove(double v);
double roundStepBelow(double v);

}  // namespace kav

#endif  // KAV_KAVMAP_SVG_TEXT_H_
