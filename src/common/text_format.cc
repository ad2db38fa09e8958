#include "common/text_format.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace kav {
namespace {

constexpr size_t kZoneWidth = 14;
constexpr size_t kDecimalFieldWidth = 10;

// Room for any 64-bit integer with its sign.
constexpr size_t kIntegerDigits = 24;
// The widest field appendAligned pads in place.
constexpr size_t kMaximumAlignedWidth = 31;

// Appends `text` right-aligned in `width` positions, or "%" and the text
// when it is wider, in one append.
void appendAligned(std::string& line, std::string_view text, size_t width) {
  char field[kMaximumAlignedWidth + 1];
  if (text.size() < width && width <= kMaximumAlignedWidth) {
    const size_t blanks = width - text.size();
    std::memset(field, ' ', blanks);
    std::memcpy(field + blanks, text.data(), text.size());
    line.append(field, width);
    return;
  }
  if (text.size() > width) line += '%';
  line += text;
}

// The fixed form with four decimals of a finite v = m / 2^s (m below 2^53)
// that 64-bit integers hold exactly: the sign when the rounded value is not
// zero, the whole digits, the point and four decimals, the exact value
// rounded half to even. Writes at `out` (room for 30 characters) and returns
// the end, or nullptr when v is out of reach (infinite, not a number, above
// 2^63, or below 1/4 with too many fraction bits); std::to_chars gives the
// same digits for those, only slower.
char* exactFourDecimals(char* out, double v) {
  constexpr int kMantissaBits = 52;
  constexpr int kExponentBias = 1075;  // 1023 + the mantissa bits
  const auto bits = std::bit_cast<uint64_t>(v);
  const auto biased = static_cast<int>((bits >> kMantissaBits) & 0x7FF);
  if (biased == 0x7FF) return nullptr;
  uint64_t m = bits & ((uint64_t{1} << kMantissaBits) - 1);
  int s = kExponentBias - 1;  // a subnormal
  if (biased != 0) {
    m |= uint64_t{1} << kMantissaBits;
    s = kExponentBias - biased;
  }
  uint64_t whole = 0;
  uint64_t tenThousandths = 0;
  if (m != 0) {
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    s -= zeros;
    // 625 = 10000 / 2^4: the fraction times 625 must stay below 2^64.
    if (s < -10 || s > 54) return nullptr;
    if (s <= 0) {
      whole = m << -s;
    } else {
      whole = m >> s;
      const uint64_t scaled = (m & ((uint64_t{1} << s) - 1)) * 625;
      if (s <= 4) {
        tenThousandths = scaled << (4 - s);
      } else {
        const int shift = s - 4;
        tenThousandths = scaled >> shift;
        const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
        const uint64_t half = uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (tenThousandths & 1) != 0)) ++tenThousandths;
        if (tenThousandths == 10000) {
          ++whole;
          tenThousandths = 0;
        }
      }
    }
  }
  if ((bits >> 63) != 0 && (whole != 0 || tenThousandths != 0)) *out++ = '-';
  out = std::to_chars(out, out + kIntegerDigits, whole).ptr;
  *out++ = '.';
  for (int place = 3; place >= 0; --place) {
    out[place] = static_cast<char>('0' + tenThousandths % 10);
    tenThousandths /= 10;
  }
  return out + 4;
}

}  // namespace

std::string printedNumber(int64_t n) {
  std::string line;
  appendPrintedNumber(line, n);
  return line;
}

void appendPrintedNumber(std::string& line, int64_t n) {
  char printed[kIntegerDigits + 2];
  const uint64_t magnitude = n < 0 ? -static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  printed[0] = n < 0 ? '-' : ' ';
  char* end = std::to_chars(printed + 1, printed + sizeof printed - 1, magnitude).ptr;
  *end++ = ' ';
  line.append(printed, static_cast<size_t>(end - printed));
}

std::string integerField(int64_t v, int width) {
  std::string line;
  appendIntegerField(line, v, width);
  return line;
}

void appendIntegerField(std::string& line, int64_t v, int width) {
  char digits[kIntegerDigits];
  const char* end = std::to_chars(digits, digits + sizeof digits, v).ptr;
  appendAligned(line, std::string_view(digits, static_cast<size_t>(end - digits)),
                static_cast<size_t>(width));
}

std::string decimalField(double v) {
  std::string line;
  appendDecimalField(line, v);
  return line;
}

void appendDecimalField(std::string& line, double v) {
  char buf[400];
  const char* end = exactFourDecimals(buf, v);
  if (end != nullptr && static_cast<size_t>(end - buf) <= kDecimalFieldWidth) {
    // The usual case, right-aligned in its ten positions with one append.
    char field[kDecimalFieldWidth];
    const auto length = static_cast<size_t>(end - buf);
    std::memset(field, ' ', sizeof field);
    std::memcpy(field + sizeof field - length, buf, length);
    line.append(field, sizeof field);
    return;
  }
  if (end == nullptr) {
    end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4).ptr;
    // "-0.0000" carries no sign worth showing.
    if (std::string_view(buf, static_cast<size_t>(end - buf)) == "-0.0000") {
      appendAligned(line, "0.0000", kDecimalFieldWidth);
      return;
    }
  }
  appendAligned(line, std::string_view(buf, static_cast<size_t>(end - buf)), kDecimalFieldWidth);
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
  std::string line;
  appendHexUpper(line, v);
  return line;
}

void appendHexUpper(std::string& line, uint32_t v) {
  char buf[16];
  const char* end = std::to_chars(buf, buf + sizeof buf, v, 16).ptr;
  for (const char* c = buf; c != end; ++c) {
    line += *c >= 'a' && *c <= 'f' ? static_cast<char>(*c - 'a' + 'A') : *c;
  }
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
  std::string out;
  appendUpperAscii(out, s);
  return out;
}

void appendUpperAscii(std::string& line, std::string_view s) {
  const size_t at = line.size();
  line += s;
  for (size_t j = at; j < line.size(); ++j) {
    if (line[j] >= 'a' && line[j] <= 'z') line[j] = static_cast<char>(line[j] - 'a' + 'A');
  }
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
