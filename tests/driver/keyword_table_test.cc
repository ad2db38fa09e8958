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

// Every keyword and alias of the language with its kind: actions open the
// working files, parameters and file instructions never do.
TEST(KeywordTableTest, EveryKeywordHasItsKind) {
  const std::set<std::string> actions = {
      "save",     "end",     "report", "library",  "lib",   "replace",   "ils",
      "guils",    "point",   "gate",   "vor",      "ndb",   "atis",      "com",
      "atc",      "hazard",  "haz",    "building", "bldg",  "buildings", "runway",
      "rwy",      "runways", "poly",   "polys",    "river", "rivers",    "road",
      "roads",    "patch",   "line",   "lines",    "taxi",  "delete",    "del",
      "setrange", "import",  "imp",    "export",   "exp",   "locate",    "loc"};
  const std::set<std::string> parameters = {
      "filesize", "diagnose", "delprompt", "center",     "north",  "n",      "east",   "e",
      "relative", "rel",      "alt",       "heading",    "hdg",    "pitch",  "bank",   "fsnorth",
      "fsn",      "x",        "y",         "z",          "scale",  "x4",     "x16",    "size",
      "range",    "runit",    "runits",    "units",      "type",   "class",  "object", "find",
      "#",        "all",      "exact",     "color",      "map",    "filter", "dots",   "dot",
      "dayoff",   "dayline",  "lights",    "lightcolor", "custom", "var",    "rwyne",  "rwyse",
      "rwynw",    "rwysw",    "msg1",      "msg2",       "msg3",   "id",     "freq"};
  const std::set<std::string> files = {"macro",  "dir",    "outdir", "indir",
                                       "libdir", "output", "input"};
  size_t known = 0;
  for (const auto& [kind, names] :
       {std::pair{KeywordKind::kAction, &actions}, std::pair{KeywordKind::kParameter, &parameters},
        std::pair{KeywordKind::kFile, &files}}) {
    for (const std::string& name : *names) {
      SCOPED_TRACE(name);
      const KeywordRow* row = findKeyword(name);
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->kind, kind);
      ++known;
    }
  }
  EXPECT_EQ(keywordTable().size(), known);
}

}  // namespace
}  // namespace kav
