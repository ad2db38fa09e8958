// Little-endian reads and writes of the scenery format's words and longs.
// The only place that assembles or splits multi-byte integers; everything is
// done byte by byte, so the host's byte order never matters.
#ifndef KAV_COMMON_LITTLE_ENDIAN_H_
#define KAV_COMMON_LITTLE_ENDIAN_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kav {

// Byte strings (object records, header bytes, codes) are held in std::string.
using Bytes = std::string;

// Defined here, so that the many calls in record building and reading
// cost no call each.

// Appends 2 or 4 bytes, low byte first, in one step.
inline void putU16(Bytes& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.append(bytes, sizeof bytes);
}

inline void putU32(Bytes& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                         static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
  out.append(bytes, sizeof bytes);
}

// Overwrites 2 or 4 bytes at `at`. REQUIRES: at + width <= out.size().
inline void storeU16(Bytes& out, size_t at, uint16_t v) {
  out[at] = static_cast<char>(v & 0xFF);
  out[at + 1] = static_cast<char>(v >> 8);
}

inline void storeU32(Bytes& out, size_t at, uint32_t v) {
  for (size_t i = 0; i < 4; ++i) out[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Checked loads from a byte string: bytes at or past the end read as 0, so a
// short record or window never reads out of bounds.
inline uint8_t byteAt(std::string_view bytes, size_t at) {
  return at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0;
}

inline uint16_t wordAt(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8));
}

inline int16_t signedWordAt(std::string_view bytes, size_t at) {
  return static_cast<int16_t>(wordAt(bytes, at));
}

inline int32_t signedLongAt(std::string_view bytes, size_t at) {
  const uint32_t v = static_cast<uint32_t>(wordAt(bytes, at)) |
                     (static_cast<uint32_t>(wordAt(bytes, at + 2)) << 16);
  return static_cast<int32_t>(v);
}

// The 2-byte two's-complement value code of a 16-bit integer.
Bytes valueCode(int16_t v);

}  // namespace kav

#endif  // KAV_COMMON_LITTLE_ENDIAN_H_
