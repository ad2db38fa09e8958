/*
 * Assembles the head in order: 9 object bytes, a 7-byte time test and a 12-byte skip, 28 in all.
 */
#include "toolkit/tagged_head.h"

#include "format/scenery_format.h"

namespace kav {
namespace {

// Skip command 3, text 4 and tag command 5.
constexpr uint16_t kTextSkipLength = 12;

}  // namespace

Bytes taggedHead(std::string_view b, uint16_t newLength, uint16_t blockLength, uint16_t timeValue,
                 std::string_view text, std::string_view tag) {
  Bytes head(b.substr(0, 9));
  storeU16(head, 1, newLength);
  head += timeTest(blockLength, timeValue);
  head += skipCommand(kTextSkipLength);
  head += text;
  head += tagCommand(tag[0], tag[1]);
  return head;
}

}  // namespace kav
