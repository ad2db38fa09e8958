#include "common/little_endian.h"

namespace kav {

void PutU16(Bytes& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void PutU32(Bytes& out, uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

void StoreU16(Bytes& out, size_t at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}

void StoreU32(Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint8_t ByteAt(std::string_view bytes, size_t at) {
  return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}

uint16_t WordAt(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(ByteAt(bytes, at) | (ByteAt(bytes, at + 1) << 8));
}

int16_t SignedWordAt(std::string_view bytes, size_t at) {
  return static_cast<int16_t>(WordAt(bytes, at));
}

int32_t SignedLongAt(std::string_view bytes, size_t at) {
  uint32_t v = static_cast<uint32_t>(WordAt(bytes, at)) |
               (static_cast<uint32_t>(WordAt(bytes, at + 2)) << 16);
  return static_cast<int32_t>(v);
}

Bytes ValueCode(int16_t v) {
  Bytes out;
  PutU16(out, static_cast<uint16_t>(v));
  return out;
}

}  // namespace kav
