/*
 * Composes bytes from word() upwards: point() and dotted() make commands, lineRecord() puts them
 * behind a class-5 head, and placedLine() overwrites the coordinates of a finished record.
 */
#include "testing/element_bytes.h"

#include "testing/scenery_builder.h"

namespace kav::testing {

std::string word(int v) {
  // The conversion to unsigned gives negative values their two's complement bytes: -1 becomes FF
  // FF.
  const auto u = static_cast<unsigned>(v);
  return {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF)};
}

std::string point(int code, int a, int b) {
  return std::string(1, static_cast<char>(code)) + word(a) + word(b);
}

std::string dotted(int a0, int b0, int a1, int b1, int n) {
  return "\x2A" + word(a0) + word(0) + word(b0) + word(a1) + word(0) + word(b1) +
         std::string(1, static_cast<char>(n));
}

std::string lineRecord(int colour, const std::string& body, int range) {
  std::string head =
      Record(5, 25).range(static_cast<int16_t>(range)).byte(23, 0x12).colour(colour).bytes();
  std::string record = head + body;
  // The length is known only once the body is attached: 25 head bytes and three 5-byte points make
  // 40, stored as 28 00.
  record.replace(1, 2, word(static_cast<int>(record.size())));
  return record;
}

std::string placedLine(std::string line, double east, double north) {
  line.replace(11, 4, coordinateCode(east));
  line.replace(19, 4, coordinateCode(north));
  return line;
}

}  // namespace kav::testing
