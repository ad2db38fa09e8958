// How numbers and texts appear in console and report lines: the printed-number
// form, the "#" templates with their "%" overflow, print zones, ASCII case.
#ifndef KAV_COMMON_TEXT_FORMAT_H_
#define KAV_COMMON_TEXT_FORMAT_H_

#include <array>
#include <cstdint>
#include <cstring>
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

struct FourDecimals;

// Builds a line of fields in a room of its own and appends it to `line` a
// room at a time, so a row of many fields costs one append, not one per
// field. Each field has the form of its append function above. Call flush()
// when done: what is still in the room is not in `line` before that.
class FieldWriter {
 public:
  explicit FieldWriter(std::string& line) : line_(line) {}
  FieldWriter(const FieldWriter&) = delete;
  FieldWriter& operator=(const FieldWriter&) = delete;
  ~FieldWriter() = default;

  void text(std::string_view s) {
    if (s.size() > kRoom) {
      flush();
      line_ += s;
      return;
    }
    std::memcpy(room(s.size()), s.data(), s.size());
    used_ += s.size();
  }
  void character(char c) {
    *room(1) = c;
    ++used_;
  }
  void printedNumber(int64_t n);
  void integerField(int64_t v, int width);
  void decimalField(double v);
  // The decimal field of units / 2^fractionBits, as decimalField shows that
  // value, without going through a double.
  void fixedPointField(uint32_t units, int fractionBits);
  void hexUpper(uint32_t v);
  void flush() {
    line_.append(room_.data(), used_);
    used_ = 0;
  }

 private:
  // Room for a listing row; a longer text goes straight into the line.
  static constexpr size_t kRoom = 128;

  // Where `n` more characters go (n <= kRoom): flushes first when the room
  // cannot take them.
  char* room(size_t n) {
    if (kRoom - used_ < n) flush();
    return room_.data() + used_;
  }
  // Room for n characters whose first ones (up to kBlankRun) are blanks.
  static constexpr size_t kBlankRun = 32;
  char* blank(size_t n);
  void write(const FourDecimals& d);

  std::string& line_;
  std::array<char, kRoom> room_;
  size_t used_ = 0;
};

// Appends blanks up to the start of the next print zone (14 columns wide).
void padToZone(std::string& line);

std::string lowerAscii(std::string_view s);
std::string upperAscii(std::string_view s);
void appendUpperAscii(std::string& line, std::string_view s);
// Removes blanks (character 32 only) at both ends.
std::string trimBlanks(std::string_view s);
// The same without a copy: the part of `s` between its blanks.
std::string_view blankTrimmed(std::string_view s);
// True when the two are equal with A-Z taken as a-z. Defined here: keyword
// lookups call it for every row, most of them of another length.
inline bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto lower = [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  };
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace kav

#endif  // KAV_COMMON_TEXT_FORMAT_H_
