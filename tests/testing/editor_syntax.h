// The editor files for instruction and macro files, made from the keyword
// table: a Vim syntax file and a TextMate grammar (VS Code and the editors
// that read one). Both mark the items as kav reads them: an item is the text
// between commas and line ends, blanks around it dropped; one that is a
// keyword or an alias (in any case) is a keyword, coloured by its kind; the
// items after it on its line are its values, as many as its row reads at most
// (a value that is read only sometimes is taken only when it is no keyword),
// numbers marked where the row reads a number; an item in double quotes is a
// text, line ends included; any other item is a comment. Values on the lines
// after their keyword show as comments: the files do not follow kav across
// line ends.
//
// docs/editors/ holds them; a test compares them with what these functions
// make, so that a change of the table shows there (KAV_UPDATE_GOLDEN=1
// writes them anew).
#ifndef KAV_TESTS_TESTING_EDITOR_SYNTAX_H_
#define KAV_TESTS_TESTING_EDITOR_SYNTAX_H_

#include <string>
#include <string_view>
#include <vector>

namespace kav::testing {

// docs/editors/vim/syntax/kav.vim
std::string vimSyntax();

// docs/editors/vscode/syntaxes/kav.tmLanguage.json
std::string textMateGrammar();

// The grammar's rules for one line, in its order, as its tests run them: a
// regular expression (case-insensitive where it begins with "(?i)") and the
// scope of each of its captures from 1. The first rule is the quoted text's
// beginning (the text runs to the next double quote); a capture of scope
// kTextMateNumberValue holds a value the row reads as a number, whose number
// kTextMateNumber marks from its start.
struct TextMateRule {
  std::string pattern;
  std::vector<std::string> scopes;
};
std::vector<TextMateRule> textMateRules();
inline constexpr std::string_view kTextMateNumberValue = "meta.value.kav";
extern const std::string_view kTextMateNumber;

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_EDITOR_SYNTAX_H_
