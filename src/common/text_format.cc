#include "common/text_format.h"

#include <charconv>
#include <cmath>

namespace kav {
namespace {

constexpr size_t kZoneWidth = 14;

}  // namespace

std::string printedNumber(int64_t n) {
  std::string digits = std::to_string(n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n));
  return (n < 0 ? "-" : " ") + digits + " ";
}

std::string integerField(int64_t v, int width) {
  std::string s = std::to_string(v);
  if (s.size() > static_cast<size_t>(width)) return "%" + s;
  return std::string(width - s.size(), ' ') + s;
}

std::string decimalField(double v) {
  char buf[400];
  auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4);
  std::string s(buf, result.ptr);
  // "-0.0000" carries no sign worth showing.
  if (s == "-0.0000") s = "0.0000";
  constexpr size_t kWidth = 10;
  if (s.size() > kWidth) return "%" + s;
  return std::string(kWidth - s.size(), ' ') + s;
}

std::string printedSingle(float v) {
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  std::string s(buf, result.ptr);
  size_t e = s.find('e');
  std::string mantissa = s.substr(0, e);
  std::string exponent = e == std::string::npos ? "" : s.substr(e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  bool negative = !mantissa.empty() && mantissa[0] == '-';
  if (negative) mantissa.erase(0, 1);
  if (mantissa.size() > 1 && mantissa[0] == '0' && mantissa[1] == '.') mantissa.erase(0, 1);
  for (char& c : exponent) c = c == 'e' ? 'E' : c;
  return (negative ? "-" : " ") + mantissa + exponent + " ";
}

std::string hexUpper(uint32_t v) {
  char buf[16];
  auto result = std::to_chars(buf, buf + sizeof buf, v, 16);
  std::string s(buf, result.ptr);
  return upperAscii(s);
}

void padToZone(std::string& line) {
  size_t target = (line.size() + kZoneWidth - 1) / kZoneWidth * kZoneWidth;
  line.append(target - line.size(), ' ');
}

std::string lowerAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string upperAscii(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string trimBlanks(std::string_view s) { return std::string(blankTrimmed(s)); }

std::string_view blankTrimmed(std::string_view s) {
  size_t begin = s.find_first_not_of(' ');
  if (begin == std::string_view::npos) return {};
  size_t end = s.find_last_not_of(' ');
  return s.substr(begin, end - begin + 1);
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) {
      return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace kav
