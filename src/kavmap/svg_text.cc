/*
 * Number formatting, escaping, blank folding and round steps for the SVG output. Numbers are built
 * from integer digits instead of printf, so the locale cannot change the decimal point.
 */
#include "kavmap/svg_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace kav {

std::string fixedNumber(double v, int decimals) {
  int64_t scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Halves round away from zero. The sign is taken after rounding, so a tiny negative value does
  // not print as minus zero.
  const int64_t n = std::llround(v * static_cast<double>(scale));
  const uint64_t magnitude = n < 0 ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
  std::string text = (n < 0 ? "-" : "") + std::to_string(magnitude / static_cast<uint64_t>(scale));
  if (decimals > 0) {
    std::string fraction = std::to_string(magnitude % static_cast<uint64_t>(scale));
    // Restores leading zeros the remainder loses: 3.05 becomes 305, whose remainder 5 is padded to
    // 05.
    text += "." + std::string(static_cast<size_t>(decimals) - fraction.size(), '0') + fraction;
  }
  return text;
}

std::string xmlText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // The byte goes in as a number, 233 for instance, so the output stays ASCII.
        if (byte >= 128) {
          out += "&#" + std::to_string(byte) + ";";
        } else if ((byte < 32 && c != '\n') || byte == 127) {
          out += '?';
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string foldBlanks(std::string_view text) {
  std::string out;
  for (const char c : text) {
    // Drops leading blanks and repeats, which leaves at most one trailing blank to remove below.
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

namespace {

constexpr double kStepFactors[] = {1, 2, 5};

// 10 to the power of the exponent of v's leading digit.
double decade(double v) { return std::pow(10.0, std::floor(std::log10(v))); }

}  // namespace

double roundStepAbove(double v) {
  const double power = decade(v);
  for (const double f : kStepFactors) {
    if (f * power >= v) return f * power;
  }
  // Reached when v exceeds five times its power: 60 gives 100.
  return 10 * power;
}

double roundStepBelow(double v) {
  const double power = decade(v);
  double step = power;
  // The factors ascend, so the last one that fits wins: 60 gives 50.
  for (const double f : kStepFactors) {
    if (f * power <= v) step = f * power;
  }
  return step;
}

}  // namespace kav
