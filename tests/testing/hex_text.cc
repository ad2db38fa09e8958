/*
 * Converts between raw bytes and blank-separated hex text; bytesFromHex undoes what hexText
 * writes.
 */
#include "testing/hex_text.h"

#include <string>

namespace kav::testing {

std::string hexText(std::string_view bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string bytesFromHex(std::string_view text) {
  std::string out;
  // Steps over two digits and a blank: "0B 05 00" has 8 characters, so `at` takes 0, 3 and 6.
  for (size_t at = 0; at + 1 < text.size(); at += 3) {
    out.push_back(static_cast<char>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)));
  }
  return out;
}

}  // namespace kav::testing
