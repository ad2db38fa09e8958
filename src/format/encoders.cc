#include "format/encoders.h"

#include <cmath>

#include "common/number_text.h"
#include "common/text_format.h"

namespace kav {

bool customValueGiven(float value) { return value < 0.4f || value > 0.6f; }

int32_t digitsValue(std::string_view text, size_t from, size_t count) {
  if (from >= text.size()) return 0;
  return toInteger16(parseNumber(text.substr(from, count)));
}

char packDecimal(int32_t x) { return static_cast<char>((x / 10) * 16 + x % 10); }

Bytes encodeAngle(int32_t tenths) {
  int32_t h = tenths % 3600;
  if (h < 0) h += 3600;
  // The added 128 puts the code in the middle of its tenth of a degree; the
  // product never lands on a half, so the rounding is exact.
  double x = (h * 256.0 + 128.0) / 3600.0;
  auto v = static_cast<uint16_t>(roundHalfEven(x * 256.0));
  Bytes code;
  putU16(code, v);
  return code;
}

int32_t scaleByUnits(int32_t value, float unitsFactor) {
  return toInteger32(static_cast<double>(value) * static_cast<double>(unitsFactor));
}

std::string padFrequencyText(std::string_view text) {
  std::string padded = trimBlanks(text);
  if (padded.size() == 3) padded += ".00";
  return padded + "00";
}

Bytes ilsFrequencyCode(std::string_view frequencyText) {
  Bytes code;
  code.push_back(packDecimal(digitsValue(frequencyText, 4, 2)));
  code.push_back(packDecimal(digitsValue(frequencyText, 1, 2)));
  return code;
}

}  // namespace kav
