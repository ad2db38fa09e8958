/*
 * Builds the start of a tagged object: nine bytes copied from b with a new length at offset 1,
 * then a time test and two skip commands carrying text and tag.
 */
#include "objects/tagged_head.h"

namespace kav {
namespace {

constexpr char kTimeTestCode = 0x23;
constexpr char kSkipCode = 0x0B;
constexpr uint16_t kTextSkipLength = 12;
constexpr uint16_t kTagCommandLength = 5;

}  // namespace

Bytes taggedHead(std::string_view b, uint16_t newLength, uint16_t blockLength, int16_t timeValue,
                 std::string_view text, std::string_view tag) {
  Bytes head(b.substr(0, 9));
  storeU16(head, 1, newLength);
  head += kTimeTestCode;
  putU16(head, blockLength);
  putU16(head, kTimeOfDayVariable);
  putU16(head, static_cast<uint16_t>(timeValue));
  head += kSkipCode;
  putU16(head, kTextSkipLength);
  // The skip length before it is fixed, so text must always have the one size that matches; the
  // same holds for tag.
  head += text;
  head += kSkipCode;
  putU16(head, kTagCommandLength);
  head += tag;
  return head;
}

}  // namespace kav
