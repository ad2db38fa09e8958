#include "common/little_endian.h"

namespace kav {

// Both append the bytes in one step: a record is built of many words.
void putU16(Bytes& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.append(bytes, sizeof bytes);
}

void putU32(Bytes& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                         static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
  out.append(bytes, sizeof bytes);
}

void storeU16(Bytes& out, size_t at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}

void storeU32(Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint8_t byteAt(std::string_view bytes, size_t at) {
  return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}

uint16_t wordAt(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8));
}

int16_t signedWordAt(std::string_view bytes, size_t at) {
  return static_cast<int16_t>(wordAt(bytes, at));
}

int32_t signedLongAt(std::string_view bytes, size_t at) {
  uint32_t v = static_cast<uint32_t>(wordAt(bytes, at)) |
               (static_cast<uint32_t>(wordAt(bytes, at + 2)) << 16);
  return static_cast<int32_t>(v);
}

Bytes valueCode(int16_t v) {
  Bytes out;
  putU16(out, static_cast<uint16_t>(v));
  return out;
}

}  // namespace kav
