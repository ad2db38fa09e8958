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

// Appends 2 or 4 bytes, low byte first.
void putU16(Bytes& out, uint16_t v);
void putU32(Bytes& out, uint32_t v);

// Overwrites 2 or 4 bytes at `at`. REQUIRES: at + width <= out.size().
void storeU16(Bytes& out, size_t at, uint16_t v);
void storeU32(Bytes& out, size_t at, uint32_t v);

// Checked loads from a byte string: bytes at or past the end read as 0, so a
// short record or window never reads out of bounds.
uint8_t byteAt(std::string_view bytes, size_t at);
uint16_t wordAt(std::string_view bytes, size_t at);
int16_t signedWordAt(std::string_view bytes, size_t at);
int32_t signedLongAt(std::string_view bytes, size_t at);

// The 2-byte two's-complement value code of a 16-bit integer.
Bytes valueCode(int16_t v);

}  // namespace kav

#endif  // KAV_COMMON_LITTLE_ENDIAN_H_
