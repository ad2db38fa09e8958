#include "driver/keyword_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "testing/golden.h"
#include "testing/kav_runner.h"

namespace kav {
namespace {

TEST(KeywordTableTest, RowsAreSortedNamesUniqueLowerCaseAndEveryRowHasAHandler) {
  std::span<const KeywordRow> rows = keywordTable();
  ASSERT_FALSE(rows.empty());
  std::set<std::string_view> seen;
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(std::string(rows[i].name));
    EXPECT_NE(rows[i].handler, nullptr);
    if (i > 0) {
      EXPECT_LT(rows[i - 1].name, rows[i].name);
    }
    // The facts of an action are an action's alone; a parameter or file
    // keyword changes settings, an action at most places a library object
    // or saves.
    const KeywordFacts& facts = rows[i].facts;
    if (rows[i].kind != KeywordKind::kAction) {
      EXPECT_EQ(facts.opening, FileOpening::kBeforeHandler);
      EXPECT_TRUE(facts.selections.empty());
      EXPECT_EQ(facts.selectionUnder, nullptr);
      EXPECT_FALSE(facts.resets);
      EXPECT_NE(facts.effect, CheckedEffect::kSave);
      EXPECT_NE(facts.effect, CheckedEffect::kLibraryFile);
    } else {
      EXPECT_TRUE(facts.effect == CheckedEffect::kNone || facts.effect == CheckedEffect::kSave ||
                  facts.effect == CheckedEffect::kLibraryFile);
    }
    for (std::string_view name : namesOf(rows[i])) {
      EXPECT_FALSE(name.empty());
      for (char c : name) EXPECT_FALSE((c >= 'A' && c <= 'Z') || c == ' ');
      EXPECT_TRUE(seen.insert(name).second) << name;
      EXPECT_EQ(findKeyword(name), &rows[i]) << name;
    }
  }
}

TEST(KeywordTableTest, AliasesShareTheirRowAndNothingElseIsAKeyword) {
  for (const char* word : {"nort", "", "end ", "save\t", "macros", "bldg buildings"}) {
    EXPECT_EQ(findKeyword(word), nullptr) << word;
  }
  // Letter case is ignored where the text lies.
  EXPECT_EQ(findKeyword("North"), findKeyword("north"));
  EXPECT_EQ(findKeyword("LIB"), findKeyword("library"));
  EXPECT_EQ(findKeyword("lib"), findKeyword("library"));
  EXPECT_EQ(findKeyword("range"), findKeyword("size"));
  EXPECT_EQ(findKeyword("runways"), findKeyword("rwy"));
}

const char* kindName(KeywordKind kind) {
  switch (kind) {
    case KeywordKind::kAction:
      return "action";
    case KeywordKind::kParameter:
      return "parameter";
    case KeywordKind::kFile:
      return "file";
  }
  // Reached only by a value outside the enumerators above.
  return "?";
}

const char* valueKindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::kNumber:
      return "number";
    case ValueKind::kText:
      return "text";
    case ValueKind::kWord:
      return "word";
    case ValueKind::kFileName:
      return "file name";
  }
  return "?";
}

const char* valueWhenName(ValueWhen when) {
  switch (when) {
    case ValueWhen::kAlways:
      // A value that is always read gets no suffix; the others start with a space because they are
      // appended straight to the kind, as in "number unless exact".
      return "";
    case ValueWhen::kUnlessExact:
      return " unless exact";
    case ValueWhen::kUnlessExactOrClassGiven:
      return " unless exact or the class given";
    case ValueWhen::kWhenSelectionNone:
      return " when the selection is none";
    case ValueWhen::kWhenCustomIndex:
      return " when the index is 1-20";
    case ValueWhen::kUnlessDirectoryKept:
      return " unless the macro file keeps the directory";
    case ValueWhen::kUnlessWordAll:
      return " unless the word is all";
    case ValueWhen::kWhenWordExact:
      return " when the word is exact";
    case ValueWhen::kWhenWordIls:
      return " when the word is ils";
    case ValueWhen::kWhenWordGate:
      return " when the word is gate";
  }
  return "?";
}

// Every keyword and alias of the language with its kind and the values it
// reads, one row a line: actions open the working files, parameters and file
// instructions never do. Pinned by a golden file, so that a change to the
// language shows as a reviewed diff.
TEST(KeywordTableTest, EveryKeywordHasItsKind) {
  std::string text;
  for (const KeywordRow& row : keywordTable()) {
    for (std::string_view name : namesOf(row)) text += std::string(name) + " ";
    text += std::string(": ") + kindName(row.kind);
    if (row.facts.opening == FileOpening::kByHandler) text += ", files opened by its handler";
    for (size_t i = 0; i < row.values.size(); ++i) {
      text += i == 0 ? "; reads " : ", ";
      text += std::string(valueKindName(row.values[i].kind)) + valueWhenName(row.values[i].when);
    }
    text += "\n";
  }
  testing::expectMatchesGolden(text, "tests/golden/keywords.txt");
}

// The actions README names the family file of every action keyword.
TEST(KeywordTableTest, EveryActionIsNamedInTheActionsReadme) {
  const std::string readme =
      testing::readFile(std::filesystem::path(KAV_SOURCE_DIR) / "src/actions/README.md");
  std::set<std::string> words;
  std::string word;
  for (char c : readme + " ") {
    if (c >= 'a' && c <= 'z') {
      word += c;
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
  for (const KeywordRow& row : keywordTable()) {
    if (row.kind != KeywordKind::kAction) continue;
    const bool named = words.count(std::string(row.name)) != 0;
    EXPECT_TRUE(named) << "src/actions/README.md does not name \"" << row.name << "\"";
  }
}

}  // namespace
}  // namespace kav
