/*
 * Turns value text into doubles and narrows them to fixed widths. holdsNumber and parseNumber
 * strip blanks alike and then follow the same prefix rules separately, so a change to one needs
 * its match in the other. Bad input ends as 0 and oversized integers as a range limit, never as an
 * error.
 */
#include "common/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kav {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int digitValue(char c, int base) {
  int d = -1;
  if (c >= '0' && c <= '9') d = c - '0';
  if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
  // A digit too large for the base is no digit: '9' in base 8 gives -1.
  return d < base ? d : -1;
}

double parseBased(std::string_view s, int base) {
  double v = 0;
  for (char c : s) {
    int d = digitValue(c, base);
    // The first foreign character ends the number: "&H1F" gives 1 * 16 + 15 = 31, "&18" gives 1.
    if (d < 0) break;
    v = v * base + d;
  }
  // Hundreds of digits pass the largest double: not finite, so 0.
  return std::isfinite(v) ? v : 0;
}

// The text without the blanks, tabs and LFs the rule ignores.
std::string withoutBlanks(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') s.push_back(c);
  }
  return s;
}

}  // namespace

bool holdsNumber(std::string_view text) {
  std::string s = withoutBlanks(text);
  std::string_view rest(s);
  if (!rest.empty() && rest[0] == '&') {
    rest.remove_prefix(1);
    int base = 8;
    if (!rest.empty() && (rest[0] == 'H' || rest[0] == 'h')) base = 16;
    // After a bare "&" the first character may already be an octal digit, so only a base letter is
    // removed.
    if (!rest.empty() && (base == 16 || rest[0] == 'O' || rest[0] == 'o')) rest.remove_prefix(1);
    return !rest.empty() && digitValue(rest[0], base) >= 0;
  }
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) rest.remove_prefix(1);
  if (!rest.empty() && rest[0] == '.') rest.remove_prefix(1);
  return !rest.empty() && isDigit(rest[0]);
}

double parseNumber(std::string_view text) {
  std::string s = withoutBlanks(text);
  if (!s.empty() && s[0] == '&') {
    std::string_view rest = std::string_view(s).substr(1);
    if (!rest.empty() && (rest[0] == 'H' || rest[0] == 'h')) return parseBased(rest.substr(1), 16);
    if (!rest.empty() && (rest[0] == 'O' || rest[0] == 'o')) return parseBased(rest.substr(1), 8);
    return parseBased(rest, 8);
  }
  // Rebuild the leading decimal part in the form from_chars takes: no '+',
  // 'e' for the exponent letter.
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string number;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) number.push_back(s[i++]), ++digits;
  if (i < s.size() && s[i] == '.') {
    number.push_back(s[i++]);
    while (i < s.size() && isDigit(s[i])) number.push_back(s[i++]), ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    // j runs ahead on trial, and the exponent is kept only if it has digits: "1.5D2" becomes
    // "1.5e2", 150, while "12E+" stays 12.
    size_t j = i + 1;
    std::string exponent = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent.push_back(s[j++]);
    size_t exponent_digits = 0;
    while (j < s.size() && isDigit(s[j])) exponent.push_back(s[j++]), ++exponent_digits;
    if (exponent_digits > 0) number += exponent;
  }
  if (number[0] == '.') number.insert(number.begin(), '0');
  double v = 0;
  auto result = std::from_chars(number.data(), number.data() + number.size(), v);
  // A value from_chars finds out of range, such as 1e999, is reported in ec and gives 0.
  if (result.ec != std::errc() || !std::isfinite(v)) return 0;
  return negative ? -v : v;
}

// nearbyint follows the current rounding mode; halves go to even under the default one.
double roundHalfEven(double v) { return std::nearbyint(v); }

int16_t toInteger16(double v) {
  // NaN fails both range checks below and would reach the cast, which is undefined for it.
  if (std::isnan(v)) return 0;
  double r = roundHalfEven(v);
  // The limits are tested after rounding and before the cast: 32767.5 rounds to 32768 and gives
  // 32767.
  if (r < -32768) return -32768;
  if (r > 32767) return 32767;
  return static_cast<int16_t>(r);
}

int32_t toInteger32(double v) {
  if (std::isnan(v)) return 0;
  double r = roundHalfEven(v);
  if (r < -2147483648.0) return INT32_MIN;
  if (r > 2147483647.0) return INT32_MAX;
  return static_cast<int32_t>(r);
}

int16_t saturateTo16(int64_t v) {
  if (v < -32768) return -32768;
  if (v > 32767) return 32767;
  return static_cast<int16_t>(v);
}

float toSingle(double v) { return static_cast<float>(v); }

}  // namespace kav
