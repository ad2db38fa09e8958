/*
 * Encodes a signed 16-bit value low byte first: -2 gives FE FF.
 */
#include "common/little_endian.h"

namespace kav {

Bytes valueCode(int16_t v) {
  Bytes out;
  putU16(out, static_cast<uint16_t>(v));
  return out;
}

}  // namespace kav
