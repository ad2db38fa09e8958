// Byte strings as readable hex for test expectations: "2A 00 2C".
#ifndef KAV_TESTS_TESTING_HEX_TEXT_H_
#define KAV_TESTS_TESTING_HEX_TEXT_H_

#include <string>
#include <string_view>

namespace kav::testing {

// Upper-case two-digit hex bytes, separated by one blank.
std::string hexText(std::string_view bytes);

// The bytes that hex text of that form stands for ("0B 05 00" -> 3 bytes).
std::string bytesFromHex(std::string_view text);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_HEX_TEXT_H_
