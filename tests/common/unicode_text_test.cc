#include "common/unicode_text.h"

#include <gtest/gtest.h>

#include <string>

namespace kav {
namespace {

TEST(UnicodeTextTest, TellsValidUtf8) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      {"", true},
      {"plain ASCII", true},
      {"Z\xC3\xBCrich", true},  // Notepad's UTF-8
      {"Z\xFCrich", false},     // the same in the ANSI code page
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"\xC3", false},              // cut short
      {"\x80", false},              // a continuation alone
      {"\xC0\xAF", false},          // overlong
      {"\xED\xA0\x80", false},      // a surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xC3\xA9t\xC3\xA9", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
  }
}

TEST(UnicodeTextTest, ConvertsBothWaysAndMarksWhatIsInvalid) {
  EXPECT_EQ(utf16FromUtf8("Z\xC3\xBCrich \xF0\x9F\x98\x80"), u"Z\u00FCrich \U0001F600");
  EXPECT_EQ(utf8FromUtf16(u"Z\u00FCrich \U0001F600"), "Z\xC3\xBCrich \xF0\x9F\x98\x80");
  EXPECT_EQ(utf16FromUtf8("a\xFC"
                          "b\xC3"),
            u"a?b?");
  EXPECT_EQ(utf8FromUtf16(u"\xD800x\xDC00"), "?x?");
}

// Pieces cut inside a unit or a pair read as the whole does.
TEST(UnicodeTextTest, Utf16DecoderFinishesUnitsAcrossPieces) {
  // a, U+1F600, b, and an odd byte
  const std::string whole(
      "a\0\x3D\xD8\x00\xDE"
      "b\0"
      "c",
      9);
  for (size_t cut = 0; cut <= whole.size(); ++cut) {
    Utf16Decoder decoder(false);
    std::string out = decoder.decode(whole.substr(0, cut), false);
    out += decoder.decode(whole.substr(cut), true);
    EXPECT_EQ(out,
              "a\xF0\x9F\x98\x80"
              "b?")
        << cut;
  }
  Utf16Decoder big(true);
  EXPECT_EQ(big.decode(std::string("\0a\xD8\x3D", 4), true), "a?");
}

TEST(UnicodeTextTest, FindsTheByteOrderMark) {
  EXPECT_EQ(byteOrderMarkOf("\xEF\xBB\xBFx").mark, TextMark::kUtf8);
  EXPECT_EQ(byteOrderMarkOf("\xEF\xBB\xBFx").length, 3u);
  EXPECT_EQ(byteOrderMarkOf("\xFF\xFE").mark, TextMark::kUtf16Le);
  EXPECT_EQ(byteOrderMarkOf("\xFE\xFF\x00").mark, TextMark::kUtf16Be);
  EXPECT_EQ(byteOrderMarkOf("\xFE\xFF").length, 2u);
  EXPECT_EQ(byteOrderMarkOf("\xEF\xBB").mark, TextMark::kNone);
  EXPECT_EQ(byteOrderMarkOf("").length, 0u);
}

}  // namespace
}  // namespace kav
