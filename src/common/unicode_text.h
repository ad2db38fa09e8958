// UTF-8 and UTF-16 text as bytes: the check that a text is UTF-8, and the
// conversions between the two, done by hand so that they read alike on every
// system. Where a sequence is not valid, "?" stands for it.
#ifndef KAV_COMMON_UNICODE_TEXT_H_
#define KAV_COMMON_UNICODE_TEXT_H_

#include <string>
#include <string_view>

namespace kav {

// True when `text` is valid UTF-8 (plain ASCII is): no stray continuation
// byte, no overlong form, no surrogate, nothing past U+10FFFF.
bool isValidUtf8(std::string_view text);

// The length of `text` without a UTF-8 sequence cut short by its end (at
// most 3 bytes), for a text checked piece by piece.
size_t lengthWithoutCutSequence(std::string_view text);

// `text` with each byte that starts no valid UTF-8 sequence turned into "?".
std::string validUtf8(std::string_view text);

// The UTF-16 text `units` as UTF-8. A surrogate without its pair becomes "?".
std::string utf8FromUtf16(std::u16string_view units);

// The UTF-8 text `text` as UTF-16; each byte that starts no valid sequence
// becomes "?".
std::u16string utf16FromUtf8(std::string_view text);

// Turns the bytes of a UTF-16 file into UTF-8 piece by piece, as a file is
// read through a buffer: a unit or a surrogate pair cut by a piece's end is
// finished with the next piece. An odd last byte becomes "?".
class Utf16Decoder {
 public:
  explicit Utf16Decoder(bool bigEndian) : big_endian_(bigEndian) {}
  // The UTF-8 of `bytes` as far as it is complete; with `last`, of all of
  // it.
  std::string decode(std::string_view bytes, bool last);

 private:
  bool big_endian_;
  std::string pending_;  // the bytes of an unfinished unit or pair
};

// The encoding a text file's first bytes declare.
enum class TextMark { kNone, kUtf8, kUtf16Le, kUtf16Be };
struct ByteOrderMark {
  TextMark mark = TextMark::kNone;
  size_t length = 0;  // of the mark itself, in bytes
};
// The mark at the start of `head` (at least its first 3 bytes when the text
// has them).
ByteOrderMark byteOrderMarkOf(std::string_view head);

}  // namespace kav

#endif  // KAV_COMMON_UNICODE_TEXT_H_
