#include "driver/keyword_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace kav {
namespace {

TEST(KeywordTableTest, RowsAreSortedUniqueLowerCaseAndHaveBranches) {
  std::span<const KeywordRow> rows = keywordTable();
  ASSERT_FALSE(rows.empty());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(std::string(rows[i].name));
    EXPECT_NE(rows[i].branch, nullptr);
    for (char c : rows[i].name) EXPECT_FALSE(c >= 'A' && c <= 'Z');
    if (i > 0) {
      EXPECT_LT(rows[i - 1].name, rows[i].name);
    }
    EXPECT_EQ(findKeyword(rows[i].name), &rows[i]);
  }
}

TEST(KeywordTableTest, KnowsEveryAliasAndNothingElse) {
  const char* aliases[] = {"lib", "guils",   "point", "atc",    "haz",   "bldg",   "buildings",
                           "rwy", "runways", "polys", "rivers", "roads", "lines",  "del",
                           "imp", "exp",     "loc",   "n",      "e",     "rel",    "hdg",
                           "fsn", "range",   "runit", "runits", "class", "object", "#",
                           "dot", "var",     "dir",   "end"};
  for (const char* alias : aliases) EXPECT_NE(findKeyword(alias), nullptr) << alias;
  for (const char* word : {"North", "nort", "", "end ", "save\t", "macros"}) {
    EXPECT_EQ(findKeyword(word), nullptr) << word;
  }
  EXPECT_EQ(findKeyword("lib")->branch, findKeyword("library")->branch);
  EXPECT_EQ(findKeyword("range")->branch, findKeyword("size")->branch);
}

}  // namespace
}  // namespace kav
