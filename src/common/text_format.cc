#include "common/text_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace kav {

// A value with four decimals, the exact value rounded half to even; the sign
// only when the rounded value is not zero.
struct FourDecimals {
  bool negative = false;
  uint64_t whole = 0;
  uint64_t tenThousandths = 0;
};

namespace {

constexpr size_t kZoneWidth = 14;
constexpr size_t kDecimalFieldWidth = 10;

// The widest field a FieldWriter pads.
constexpr size_t kMaximumAlignedWidth = 31;

// v = m / 2^s (or its negative, m below 2^53) in four decimals, with 64-bit
// integers; none when v is out of their reach (at or above 2^63, or below 1/4
// with too many fraction bits): std::to_chars gives the same digits for those, only
// slower.
std::optional<FourDecimals> fourDecimals(bool negative, uint64_t m, int s) {
  FourDecimals d;
  if (m != 0) {
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    s -= zeros;
    // 625 = 10000 / 2^4: the fraction times 625 must stay below 2^64.
    if (s > 54) return std::nullopt;
    if (s <= 0) {
      // The whole value below 2^63.
      if (s < -62 || (m >> (63 + s)) != 0) return std::nullopt;
      d.whole = m << -s;
    } else {
      d.whole = m >> s;
      const uint64_t scaled = (m & ((uint64_t{1} << s) - 1)) * 625;
      if (s <= 4) {
        d.tenThousandths = scaled << (4 - s);
      } else {
        const int shift = s - 4;
        d.tenThousandths = scaled >> shift;
        const uint64_t rest = scaled & ((uint64_t{1} << shift) - 1);
        const uint64_t half = uint64_t{1} << (shift - 1);
        if (rest > half || (rest == half && (d.tenThousandths & 1) != 0)) ++d.tenThousandths;
        if (d.tenThousandths == 10000) {
          ++d.whole;
          d.tenThousandths = 0;
        }
      }
    }
  }
  d.negative = negative && (d.whole != 0 || d.tenThousandths != 0);
  return d;
}

// The same for a double: none also for the infinite and not a number.
std::optional<FourDecimals> fourDecimals(double v) {
  constexpr int kMantissaBits = 52;
  constexpr int kExponentBias = 1075;  // 1023 + the mantissa bits
  const auto bits = std::bit_cast<uint64_t>(v);
  const auto biased = static_cast<int>((bits >> kMantissaBits) & 0x7FF);
  if (biased == 0x7FF) return std::nullopt;
  uint64_t m = bits & ((uint64_t{1} << kMantissaBits) - 1);
  int s = kExponentBias - 1;  // a subnormal
  if (biased != 0) {
    m |= uint64_t{1} << kMantissaBits;
    s = kExponentBias - biased;
  }
  return fourDecimals((bits >> 63) != 0, m, s);
}

// How many decimal digits v has: the small ones, the fields' usual, by
// comparisons.
size_t digitCount(uint64_t v) {
  if (v < 10) return 1;
  if (v < 100) return 2;
  if (v < 1000) return 3;
  if (v < 10000) return 4;
  if (v < 100000) return 5;
  size_t n = 6;
  for (v /= 1000000; v != 0; v /= 10) ++n;
  return n;
}

// "00" to "99", so that digits are written two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (size_t j = 0; j < 100; ++j) {
    pairs[2 * j] = static_cast<char>('0' + j / 10);
    pairs[2 * j + 1] = static_cast<char>('0' + j % 10);
  }
  return pairs;
}();

// Writes the two digits of v < 100 at `at`.
void putDigitPair(char* at, uint64_t v) {
  at[0] = kDigitPairs[2 * v];
  at[1] = kDigitPairs[2 * v + 1];
}

// Writes the digits of v so that they end at `end`; returns their start.
char* digitsBefore(char* end, uint64_t v) {
  while (v >= 100) {
    end -= 2;
    putDigitPair(end, v % 100);
    v /= 100;
  }
  if (v >= 10) {
    end -= 2;
    putDigitPair(end, v);
  } else {
    *--end = static_cast<char>('0' + v);
  }
  return end;
}

uint64_t magnitudeOf(int64_t v) {
  return v < 0 ? -static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

}  // namespace

std::string printedNumber(int64_t n) {
  std::string line;
  appendPrintedNumber(line, n);
  return line;
}

void appendPrintedNumber(std::string& line, int64_t n) {
  FieldWriter fields(line);
  fields.printedNumber(n);
  fields.flush();
}

std::string integerField(int64_t v, int width) {
  std::string line;
  appendIntegerField(line, v, width);
  return line;
}

void appendIntegerField(std::string& line, int64_t v, int width) {
  FieldWriter fields(line);
  fields.integerField(v, width);
  fields.flush();
}

std::string decimalField(double v) {
  std::string line;
  appendDecimalField(line, v);
  return line;
}

void appendDecimalField(std::string& line, double v) {
  FieldWriter fields(line);
  fields.decimalField(v);
  fields.flush();
}

std::string printedSingle(float v) {
  char buf[64];
  auto result = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 7);
  std::string s(buf, result.ptr);
  // The exponent is split off so that the trimming below touches the mantissa only: "1e-05" ends
  // as " 1E-05 ".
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
  FieldWriter fields(line);
  fields.hexUpper(v);
  fields.flush();
}

void FieldWriter::printedNumber(int64_t n) {
  if (n >= 0 && n < 10) {
    // The usual numbers of the Executed lines (classes, colours): one digit.
    char* out = room(3);
    out[0] = ' ';
    out[1] = static_cast<char>('0' + n);
    out[2] = ' ';
    used_ += 3;
    return;
  }
  const uint64_t magnitude = magnitudeOf(n);
  const size_t length = digitCount(magnitude) + 2;
  char* out = room(length);
  out[0] = n < 0 ? '-' : ' ';
  digitsBefore(out + length - 1, magnitude);
  out[length - 1] = ' ';
  used_ += length;
}

void FieldWriter::integerField(int64_t v, int width) {
  const uint64_t magnitude = magnitudeOf(v);
  const size_t length = digitCount(magnitude) + (v < 0 ? 1 : 0);
  const auto w = static_cast<size_t>(width);
  const size_t blanks = length < w && w <= kMaximumAlignedWidth ? w - length : 0;
  if (length > w) character('%');
  char* out = blank(blanks + length);
  char* begin = digitsBefore(out + blanks + length, magnitude);
  if (v < 0) begin[-1] = '-';
  used_ += blanks + length;
}

void FieldWriter::decimalField(double v) {
  if (std::optional<FourDecimals> d = fourDecimals(v)) {
    write(*d);
    return;
  }
  char buf[400];
  const char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 4).ptr;
  std::string_view printed(buf, static_cast<size_t>(end - buf));
  // "-0.0000" carries no sign worth showing.
  if (printed == "-0.0000") printed = "0.0000";
  if (printed.size() > kDecimalFieldWidth) {
    character('%');
  } else {
    blank(kDecimalFieldWidth - printed.size());
    used_ += kDecimalFieldWidth - printed.size();
  }
  text(printed);
}

void FieldWriter::fixedPointField(uint32_t units, int fractionBits) {
  if (std::optional<FourDecimals> d = fourDecimals(false, units, fractionBits)) {
    write(*d);
    return;
  }
  decimalField(std::ldexp(static_cast<double>(units), -fractionBits));
}

void FieldWriter::write(const FourDecimals& d) {
  const size_t length = (d.negative ? 1 : 0) + digitCount(d.whole) + 5;
  const size_t blanks = length < kDecimalFieldWidth ? kDecimalFieldWidth - length : 0;
  if (length > kDecimalFieldWidth) character('%');
  char* out = blank(blanks + length);
  char* end = out + blanks + length;
  putDigitPair(end - 4, d.tenThousandths / 100);
  putDigitPair(end - 2, d.tenThousandths % 100);
  end[-5] = '.';
  char* begin = digitsBefore(end - 5, d.whole);
  if (d.negative) begin[-1] = '-';
  used_ += blanks + length;
}

void FieldWriter::hexUpper(uint32_t v) {
  char buf[16];
  const char* end = std::to_chars(buf, buf + sizeof buf, v, 16).ptr;
  char* out = room(static_cast<size_t>(end - buf));
  for (const char* c = buf; c != end; ++c) {
    *out++ = *c >= 'a' && *c <= 'f' ? static_cast<char>(*c - 'a' + 'A') : *c;
  }
  used_ = static_cast<size_t>(out - room_.data());
}

char* FieldWriter::blank(size_t n) {
  // A fixed run of blanks first, n of them kept: one store, not a loop.
  char* out = room(std::max(n, kBlankRun));
  std::memset(out, ' ', kBlankRun);
  return out;
}

void padToZone(std::string& line) {
  // Rounds up to a multiple of 14: length 9 goes to 14, 15 to 28, and 14 stays as it is.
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

}  // namespace kav
