#include "common/instruction_source.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/file_io.h"

#include "testing/kav_runner.h"

namespace kav {
namespace {

using testing::utf16File;

// Every item of `text`, read until the source is exhausted.
std::vector<std::string> items(const std::string& text) {
  InstructionSource source("t.DAT", text);
  std::vector<std::string> items;
  while (!source.exhausted()) items.push_back(source.readItem());
  return items;
}

struct ItemCase {
  const char* name;
  std::string text;
  std::vector<std::string> items;
};

TEST(InstructionSourceTest, SplitsItemsByTheReaderRules) {
  const ItemCase cases[] = {
      {"comma and CR LF", "north,5\r\nsave\r\n", {"north", "5", "save"}},
      {"blanks trimmed at both ends", "  north  , 5 \r\n", {"north", "5"}},
      {"empty items", ",,a\r\n\r\nb", {"", "", "a", "", "b"}},
      {"quoted item keeps commas and line ends", "\"a, b\r\n c\" ,x", {"a, b\r\n c", "x"}},
      {"quoted item then CR LF", "\"save\"\r\nend", {"save", "end"}},
      {"other character after a quote stays", "\"a\"  y,z", {"a", "y", "z"}},
      {"unterminated quote runs to the end", "\"abc", {"abc"}},
      {"lone LF joins lines", "a\nb\r\nc", {"ab", "c"}},
      {"lone LF drops CR and LF after it", "a\n\r\n\nb,c", {"ab", "c"}},
      {"lone CR ends an item", "a\rb", {"a", "b"}},
      {"NUL dropped", std::string("a\0b,c", 5), {"ab", "c"}},
      {"leading tab dropped", "\tnorth,x", {"north", "x"}},
      {"trailing tab kept", "north\t,x", {"north\t", "x"}},
      {"quote after leading tabs", "\t\"q\" z,x", {"q", "x"}},
      {"Ctrl-Z ends the source", "x,y\x1Az,w", {"x", "y"}},
      {"byte-order mark dropped", "\xEF\xBB\xBFsave\r\n", {"save"}},
      {"blanks only", "   ", {""}},
      {"UTF-16 read as UTF-8",
       utf16File(u"input,Z\u00FCrich\r\nsave\r\n"),
       {"input", "Z\u00FCrich", "save"}},
      {"UTF-16 big-endian", utf16File(u"\"a,\u20AC\"\r\nb", true), {"a,\u20AC", "b"}},
      {"UTF-16 with its NUL and Ctrl-Z",
       utf16File(std::u16string_view(u"x\0y,z\x1A"
                                     u"w",
                                     7)),
       {"xy", "z"}},
      {"UTF-16 pair and lone surrogates",
       utf16File(u"\U0001F600,\xD800"
                 u"a,\xDC00"),
       {"\U0001F600", "?a", "?"}},
      {"UTF-16 odd last byte", utf16File(u"ab") + "c", {"ab?"}},
      {"UTF-16 lone LF", utf16File(u"a\nb\r\nc"), {"ab", "c"}},
      {"UTF-16 mark only", "\xFF\xFE", {}},
  };
  for (const ItemCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(items(c.text), c.items);
  }
}

TEST(InstructionSourceTest, ExhaustedOnlyWhenNothingButTheEndRemains) {
  InstructionSource last("t.DAT", "save\r\n");
  last.readItem();
  EXPECT_TRUE(last.exhausted());  // the line end went with the item

  InstructionSource blank_line("t.DAT", "save\r\n\r\n");
  blank_line.readItem();
  EXPECT_FALSE(blank_line.exhausted());

  InstructionSource ctrl_z("t.DAT", "save\r\n\x1A more");
  ctrl_z.readItem();
  EXPECT_TRUE(ctrl_z.exhausted());

  EXPECT_TRUE(InstructionSource("t.DAT", "").exhausted());
}

TEST(InstructionSourceTest, LoneLfIsReportedOncePerFile) {
  InstructionSource source("t.DAT", "a\nb,c\nd\r\n\"e\nf\"");
  source.readItem();
  EXPECT_TRUE(source.takeLoneLfWarning());
  source.readItem();
  EXPECT_FALSE(source.takeLoneLfWarning());

  InstructionSource quoted("t.DAT", "\"e\nf\"");
  EXPECT_EQ(quoted.readItem(), "e\nf");
  EXPECT_FALSE(quoted.takeLoneLfWarning());
}

// A file is read through a buffer of a few KB: items, quotes, CR LF pairs
// and lone LFs that straddle its edges read as they do from memory, and the
// lines are counted the same way.
TEST(InstructionSourceTest, AFileReadsAsItsTextDoesAcrossBufferEdges) {
  std::string text = "\xEF\xBB\xBF";
  for (int i = 0; text.size() < 20000; ++i) {
    text += "north," + std::to_string(i) + "\r\n";
    if (i % 7 == 0) text += "\"quoted, with\r\nline end\"\r\n";
    if (i % 11 == 0) text += "joined\nline\r";
    if (i % 13 == 0) text += std::string(i % 5, ' ') + ",,\r\n";
  }
  text +=
      "last\r\n\x1A"
      "after the end";
  // Shift the text by every offset within a few bytes, so that each kind of
  // pair meets the buffer's edge somewhere.
  std::u16string wide;
  for (char c : text.substr(3)) wide.push_back(static_cast<unsigned char>(c));
  for (size_t shift = 0; shift < 8; ++shift) {
    SCOPED_TRACE(shift);
    std::string shifted = std::string(shift, ' ') + text.substr(3);
    // Odd shifts in UTF-16 with a pair before the text, so that units and
    // pairs meet the edge too.
    if (shift % 2 == 1) {
      std::u16string pairs;
      for (size_t i = 0; i < shift; ++i) pairs += u"\U0001F600";
      shifted = utf16File(pairs + wide);
    }
    testing::TempDir dir;
    dir.write("t.DAT", shifted);
    BinaryFile file;
    ASSERT_TRUE(file.openRead(dir.path() + "/t.DAT").ok());
    InstructionSource fromFile("t.DAT", "DAT file", std::move(file), FileIdentity());
    InstructionSource fromText("t.DAT", shifted);
    while (!fromText.exhausted()) {
      ASSERT_FALSE(fromFile.exhausted());
      ASSERT_EQ(fromFile.readItem(), fromText.readItem());
      ASSERT_EQ(fromFile.lastItemLine(), fromText.lastItemLine());
    }
    EXPECT_TRUE(fromFile.exhausted());
    EXPECT_EQ(fromFile.lastItemLine(), fromText.lastItemLine());
  }
}

}  // namespace
}  // namespace kav
