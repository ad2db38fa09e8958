/*
 * Converts between UTF-8 and UTF-16 one code point at a time. decodeUtf8At reads one UTF-8
 * sequence and reports length 0 for a bad one; the validity check and the conversion to UTF-16
 * both step through a text with it, so they agree on what is valid. In the other direction
 * appendUtf16 joins surrogate pairs and hands each code point to appendUtf8. Utf16Decoder alone
 * keeps state between calls: bytes that do not yet make a whole character wait there until more
 * arrive or `last` is given.
 */
#include "common/unicode_text.h"

namespace kav {
namespace {

constexpr char32_t kReplacement = U'?';

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the UTF-8 sequence at text[pos], and its length; length
// 0 when no valid sequence starts there.
struct Decoded {
  char32_t point = 0;
  size_t length = 0;
};
// Needs pos < text.size(), as the lead byte is read without a check.
Decoded decodeUtf8At(std::string_view text, size_t pos) {
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead < 0x80) return {lead, 1};
  size_t length;
  char32_t point;
  char32_t least;
  // C0 and C1 could only begin overlong forms, and F5 upwards only values past U+10FFFF, so none
  // of them counts as a lead.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, point = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, point = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, point = lead & 0x07, least = 0x10000;
  } else {
    return {};
  }
  if (text.size() - pos < length) return {};
  for (size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[pos + i]);
    if (!isContinuation(byte)) return {};
    point = (point << 6) | (byte & 0x3F);
  }
  // Catches what the lead byte alone cannot show: E0 80 AF decodes to 0x2F, below the 0x800 that
  // needs three bytes, and is refused as overlong.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return {};
  return {point, length};
}

void appendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out.push_back(static_cast<char>(point));
  } else if (point < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (point >> 6)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else if (point < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (point >> 12)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (point >> 18)));
    out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
  }
}

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Appends the UTF-8 of units[0..] and gives how many units were used; a high
// surrogate at the end is left unused unless `last`.
size_t appendUtf16(std::string& out, std::u16string_view units, bool last) {
  size_t i = 0;
  while (i < units.size()) {
    const char16_t unit = units[i];
    if (isHighSurrogate(unit)) {
      if (i + 1 == units.size() && !last) break;
      if (i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        appendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (units[i + 1] - 0xDC00));
        i += 2;
        continue;
      }
      // Only the high surrogate is used up here; the unit after it is looked at afresh in the next
      // round.
      appendUtf8(out, kReplacement);
    } else if (isLowSurrogate(unit)) {
      appendUtf8(out, kReplacement);
    } else {
      appendUtf8(out, unit);
    }
    ++i;
  }
  return i;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = decodeUtf8At(text, pos).length;
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

size_t lengthWithoutCutSequence(std::string_view text) {
  // Walks back to the last lead byte; three steps are enough, since a cut sequence lacks at least
  // one of its four bytes. For 61 E2 82 the lead E2 is found at back = 2 and wants 3 bytes, so the
  // result is 1.
  for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if (isContinuation(byte)) continue;
    const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? text.size() - back : text.size();
  }
  // Empty text, or nothing but continuation bytes at the end: no cut sequence to hold back, so the
  // full length stands.
  return text.size();
}

std::string validUtf8(std::string_view text) { return utf8FromUtf16(utf16FromUtf8(text)); }

std::string utf8FromUtf16(std::u16string_view units) {
  std::string out;
  appendUtf16(out, units, true);
  return out;
}

std::u16string utf16FromUtf8(std::string_view text) {
  std::u16string out;
  for (size_t pos = 0; pos < text.size();) {
    Decoded d = decodeUtf8At(text, pos);
    // Stepping over one byte only lets a valid sequence that starts right after the bad byte still
    // be found.
    if (d.length == 0) d = {kReplacement, 1};
    if (d.point >= 0x10000) {
      out.push_back(static_cast<char16_t>(0xD800 + ((d.point - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((d.point - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(d.point));
    }
    pos += d.length;
  }
  return out;
}

std::string Utf16Decoder::decode(std::string_view bytes, bool last) {
  pending_.append(bytes);
  std::u16string units;
  units.reserve(pending_.size() / 2);
  // Stops before an odd last byte, which stays in pending_ as the first half of the next unit.
  for (size_t i = 0; i + 1 < pending_.size(); i += 2) {
    const auto first = static_cast<unsigned char>(pending_[i]);
    const auto second = static_cast<unsigned char>(pending_[i + 1]);
    units.push_back(
        static_cast<char16_t>(big_endian_ ? (first << 8) | second : (second << 8) | first));
  }
  std::string out;
  const size_t used = appendUtf16(out, units, last);
  // `used` counts units of two bytes. What remains is at most three bytes: a high surrogate
  // waiting for its partner and half a unit.
  pending_.erase(0, used * 2);
  if (last) {
    if (!pending_.empty()) out.push_back('?');  // an odd byte at the end
    pending_.clear();
  }
  return out;
}

ByteOrderMark byteOrderMarkOf(std::string_view head) {
  if (head.starts_with("\xEF\xBB\xBF")) return {TextMark::kUtf8, 3};
  if (head.starts_with("\xFF\xFE")) return {TextMark::kUtf16Le, 2};
  if (head.starts_with("\xFE\xFF")) return {TextMark::kUtf16Be, 2};
  return {};
}

}  // namespace kav
