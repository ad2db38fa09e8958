#include "toolkit/tagged_head.h"

#include "format/scenery_format.h"

namespace kav {
Bytes taggedHead(std::string_view b, uint16_t newLength, uint16_t blockLength, uint16_t timeValue,
                 std::string_view text, std::string_view tag) {
  // The head starts a record of newLength bytes: room for all of it at once.
  Bytes head;
  head.reserve(newLength);
  head += b.substr(0, kFixedFieldsLength);
  storeU16(head, kRecordLengthOffset, newLength);
  appendTimeTest(head, blockLength, timeValue);
  appendSkipCommand(head, kTaggedHeadTextSkipLength);
  head += text;
  appendTagCommand(head, tag[0], tag[1]);
  return head;
}

}  // namespace kav
