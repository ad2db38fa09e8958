#include "common/instruction_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kav {
namespace {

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

}  // namespace
}  // namespace kav
