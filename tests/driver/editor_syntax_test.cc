// The editor files of docs/editors/ are what the keyword table makes, and the
// TextMate grammar marks the items of a line as kav reads them.
#include "testing/editor_syntax.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "testing/golden.h"

namespace kav::testing {
namespace {

TEST(EditorSyntaxTest, FilesAreWhatTheKeywordTableMakes) {
  expectMatchesGolden(vimSyntax(), "docs/editors/vim/syntax/kav.vim");
  expectMatchesGolden(textMateGrammar(), "docs/editors/vscode/syntaxes/kav.tmLanguage.json");
}

// One letter per item: A action, P parameter, F file keyword, V value, N a
// value read as a number that holds one, S a quoted text, C comment.
char letterOf(const std::string& scope, const std::string& text) {
  if (scope == kTextMateNumberValue) {
    static const std::regex number{std::string(kTextMateNumber)};
    return std::regex_search(text, number, std::regex_constants::match_continuous) ? 'N' : 'V';
  }
  if (scope.starts_with("punctuation.definition.string")) return 'S';
  if (scope.starts_with("keyword.control")) return 'A';
  if (scope.starts_with("support.function")) return 'P';
  if (scope.starts_with("keyword.other")) return 'F';
  if (scope.starts_with("comment")) return 'C';
  return 'V';
}

// Runs the rules over a line as a TextMate editor does: at each place the
// rule whose match starts first, the earlier rule on a tie. A quoted text
// runs to the next double quote.
std::string itemsOf(const std::string& line) {
  std::vector<std::regex> rules;
  const std::vector<TextMateRule> given = textMateRules();
  for (const TextMateRule& rule : given) {
    std::string pattern = rule.pattern;
    auto flags = std::regex::ECMAScript;
    if (pattern.starts_with("(?i)")) {
      pattern.erase(0, 4);
      flags |= std::regex::icase;
    }
    rules.emplace_back(pattern, flags);
  }
  std::string letters;
  for (size_t at = 0; at < line.size();) {
    std::smatch best;
    size_t bestRule = rules.size();
    const auto searchFlags =
        at == 0 ? std::regex_constants::match_default : std::regex_constants::match_prev_avail;
    for (size_t r = 0; r < rules.size(); ++r) {
      std::smatch found;
      if (std::regex_search(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), found,
                            rules[r], searchFlags) &&
          (bestRule == rules.size() || found.position(0) < best.position(0))) {
        best = found;
        bestRule = r;
      }
    }
    if (bestRule == rules.size()) break;
    size_t end = at + static_cast<size_t>(best.position(0) + best.length(0));
    for (size_t c = 0; c < given[bestRule].scopes.size(); ++c) {
      if (best[c + 1].matched) letters += letterOf(given[bestRule].scopes[c], best[c + 1].str());
    }
    if (bestRule == 0)
      end = line.find('"', end) == std::string::npos ? line.size() : line.find('"', end) + 1;
    if (end == at) break;
    at = end;
  }
  return letters;
}

// tests/editor_items.txt: a line, and the letters of its items.
TEST(EditorSyntaxTest, TextMateGrammarMarksItemsAsKavReadsThem) {
  std::ifstream table(std::string(KAV_SOURCE_DIR) + "/tests/editor_items.txt");
  ASSERT_TRUE(table) << "cannot read tests/editor_items.txt";
  int cases = 0;
  for (std::string row; std::getline(table, row);) {
    if (row.empty() || row.front() == '#') continue;
    const size_t tab = row.find('\t');
    ASSERT_NE(tab, std::string::npos) << row;
    const std::string line = row.substr(tab + 1);
    EXPECT_EQ(itemsOf(line), row.substr(0, tab)) << line;
    ++cases;
  }
  EXPECT_GT(cases, 0);
}

}  // namespace
}  // namespace kav::testing
