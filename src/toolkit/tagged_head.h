// The first 28 bytes that hazard lights and night elements share: the
// object's first nine bytes with its new length, a time test opening the
// block that follows, and a 12-byte skip command holding a four-letter text
// and the tag command.
#ifndef KAV_TOOLKIT_TAGGED_HEAD_H_
#define KAV_TOOLKIT_TAGGED_HEAD_H_

#include <cstdint>
#include <string_view>

#include "common/little_endian.h"

#include "format/scenery_layout.h"

namespace kav {

// Bytes 0-8 of b with newLength at 1-2; the time test 0x23, blockLength
// (counted from the 0x23 byte), the time-of-day variable and timeValue; the
// skip command 0x0B 0x0C 0x00 + text + the tag command 0x0B 0x05 0x00 + tag.
// REQUIRES: b.size() >= 9, text.size() == 4, tag.size() == 2.
Bytes taggedHead(std::string_view b, uint16_t newLength, uint16_t blockLength, uint16_t timeValue,
                 std::string_view text, std::string_view tag);
// The same appended to `out`, which is given room for the whole record of
// newLength bytes it starts.
void appendTaggedHead(Bytes& out, std::string_view b, uint16_t newLength, uint16_t blockLength,
                      uint16_t timeValue, std::string_view text, std::string_view tag);

}  // namespace kav

#endif  // KAV_TOOLKIT_TAGGED_HEAD_H_
