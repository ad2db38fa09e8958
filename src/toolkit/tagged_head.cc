/*
 * Builds the shared opening of a tagged record: 9 fixed bytes, a 7-byte time test and a 12-byte
 * skip, 28 in all.
 */
#include "toolkit/tagged_head.h"

#include "format/scenery_format.h"

namespace kav {
Bytes taggedHead(std::string_view b, uint16_t newLength, uint16_t blockLength, uint16_t timeValue,
                 std::string_view text, std::string_view tag) {
  Bytes head;
  appendTaggedHead(head, b, newLength, blockLength, timeValue, text, tag);
  return head;
}

void appendTaggedHead(Bytes& out, std::string_view b, uint16_t newLength, uint16_t blockLength,
                      uint16_t timeValue, std::string_view text, std::string_view tag) {
  const size_t at = out.size();
  // This may move the buffer, so `b` must not be a view into `out`.
  out.reserve(at + newLength);
  out += b.substr(0, kFixedFieldsLength);
  storeU16(out, at + kRecordLengthOffset, newLength);
  appendTimeTest(out, blockLength, timeValue);
  // The skip counts its own 3 bytes, the 4 of text and the 5 of the tag command.
  appendSkipCommand(out, kTaggedHeadTextSkipLength);
  out += text;
  appendTagCommand(out, tag[0], tag[1]);
}

}  // namespace kav
