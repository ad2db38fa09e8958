#include "testing/editor_syntax.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

#include "driver/keyword_table.h"

namespace kav::testing {
namespace {

// The values of a row as the editors see them: each slot's kind, and whether
// it is read every time.
struct Slot {
  ValueKind kind;
  bool always;
};

// The rows of one kind that read the same values, with all their names.
struct KeywordGroup {
  KeywordKind kind;
  std::vector<Slot> slots;
  std::vector<std::string_view> names;
};

// "1" number, "2" text, "3" word, "4" file name; 4 more when the value is read
// only sometimes: the group's part of its names in the Vim file.
std::string signatureOf(const std::vector<Slot>& slots) {
  std::string signature;
  for (const Slot& slot : slots) {
    const int code = 1 + static_cast<int>(slot.kind) + (slot.always ? 0 : 4);
    signature += static_cast<char>('0' + code);
  }
  return signature;
}

// Each kind's part of the Vim group names and its TextMate scope.
struct KindNames {
  std::string_view vim;
  std::string_view textMate;
};

KindNames namesOfKind(KeywordKind kind) {
  switch (kind) {
    case KeywordKind::kAction:
      return {"Action", "keyword.control.action.kav"};
    case KeywordKind::kParameter:
      return {"Parameter", "support.function.parameter.kav"};
    case KeywordKind::kFile:
      return {"File", "keyword.other.file.kav"};
  }
  return {};
}

std::string_view kindName(KeywordKind kind) { return namesOfKind(kind).vim; }

// The groups in the order of their first row in the table.
std::vector<KeywordGroup> keywordGroups() {
  std::vector<KeywordGroup> groups;
  std::map<std::string, size_t> index;
  for (const KeywordRow& row : keywordTable()) {
    std::vector<Slot> slots;
    for (const ValueSlot& slot : row.values) {
      slots.push_back({slot.kind, slot.when == ValueWhen::kAlways});
    }
    const std::string key = std::string(kindName(row.kind)) + signatureOf(slots);
    auto [at, added] = index.try_emplace(key, groups.size());
    if (added) groups.push_back({row.kind, slots, {}});
    for (std::string_view name : namesOf(row)) groups[at->second].names.push_back(name);
  }
  return groups;
}

// The names as one alternation, longest first; regex characters escaped
// (the table's names are letters, digits and "#", which neither dialect
// reads as an operator).
std::string alternation(std::vector<std::string_view> names) {
  std::sort(names.begin(), names.end(), [](std::string_view a, std::string_view b) {
    return a.size() != b.size() ? a.size() > b.size() : a < b;
  });
  std::string text;
  for (std::string_view name : names) {
    if (!text.empty()) text += '|';
    for (char c : name) {
      if (std::string_view(".^$*+?()[]{}|\\/~=@%<>&").find(c) != std::string_view::npos) {
        text += '\\';
      }
      text += c;
    }
  }
  return text;
}

std::vector<std::string_view> allNames() {
  std::vector<std::string_view> names;
  for (const KeywordRow& row : keywordTable()) {
    for (std::string_view name : namesOf(row)) names.push_back(name);
  }
  return names;
}

// kav's numbers: the leading-numeric rule's decimal part, "&H" hex and "&O"
// or "&" octal. The same text in both dialects.
constexpr std::string_view kNumber =
    R"([-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d+)?|\&[hH][0-9a-fA-F]+|\&[oO]?[0-7]+)";

// --- Vim ---

// "0" for a keyword without values: the kind's own name is the group the
// others link to.
std::string vimGroupName(const KeywordGroup& group) {
  const std::string signature = signatureOf(group.slots);
  return "kav" + std::string(kindName(group.kind)) + (signature.empty() ? "0" : signature);
}

std::string vimValueName(const KeywordGroup& group, size_t slot) {
  return "kavValue" + std::string(kindName(group.kind)) + signatureOf(group.slots) + "_" +
         std::to_string(slot + 1);
}

// Very magic patterns: an item starts at the line start or after a comma,
// blanks and tabs dropped before it, and a keyword item ends in blanks, then
// a comma or the line end (a CR before it where the file is read as LF).
constexpr std::string_view kVimItemStart = R"(%(^|,)[ \t]*\zs)";
constexpr std::string_view kVimKeywordEnd = R"(\ze *%(,|\r?$))";

// Vim's very magic mode reads "(" as a group, which the number pattern means;
// its groups need not capture.
std::string vimNumber() {
  std::string text;
  for (size_t i = 0; i < kNumber.size(); ++i) {
    text += kNumber[i];
    if (kNumber[i] == '(' && (i == 0 || kNumber[i - 1] != '\\')) {
      text.back() = '%';
      text += '(';
    }
  }
  return text;
}

}  // namespace

std::string vimSyntax() {
  const std::vector<KeywordGroup> groups = keywordGroups();
  const std::string keywords = alternation(allNames());
  std::string text =
      "\" Vim syntax file for kav's instruction files (.DAT) and macro files (.mac).\n"
      "\" Made from kav's keyword table by tests/testing/editor_syntax.cc: do not edit.\n"
      "\" An item (the text between commas and line ends) that is a keyword is coloured\n"
      "\" by its kind, the items after it on its line are its values, a quoted item is\n"
      "\" a text, and any other item is a comment, as kav reads it.\n"
      "if exists('b:current_syntax')\n"
      "  finish\n"
      "endif\n"
      "syntax case ignore\n"
      "\" A quoted text may run over several lines.\n"
      "syntax sync fromstart\n"
      "\n"
      "\" Defined first: where a later item matches at the same place, it wins.\n"
      "syntax match kavComment /\\v" +
      std::string(kVimItemStart) + "[^,]+/\n" + "syntax region kavString start=/\\v" +
      std::string(kVimItemStart) + "\"/ end=/\"/\n" +
      "syntax match kavNumber /\\v%(^|,)[ \\t]*\\zs%(" + vimNumber() + ")/ contained\n" +
      "syntax match kavValueString /\\v,[ \\t]*\\zs\"[^\"]*\"/ contained\n\n";
  for (const KeywordGroup& group : groups) {
    text += "syntax match " + vimGroupName(group) + " /\\v" + std::string(kVimItemStart) + "%(" +
            alternation(group.names) + ")" + std::string(kVimKeywordEnd) + "/";
    if (!group.slots.empty()) text += " skipwhite nextgroup=" + vimValueName(group, 0);
    text += "\n";
    for (size_t i = 0; i < group.slots.size(); ++i) {
      const Slot& slot = group.slots[i];
      // A value read only sometimes is taken only when it is no keyword.
      const std::string unlessKeyword = slot.always ? "" : "%(%(" + keywords + ") *%(,|\\r?$))@!";
      text += "syntax match " + vimValueName(group, i) + " /\\v,[ \\t]*" + unlessKeyword +
              "%(\"[^\"]*\"|[^,]*)/ contained contains=kavValueString" +
              (slot.kind == ValueKind::kNumber ? ",kavNumber" : "");
      if (i + 1 < group.slots.size()) text += " nextgroup=" + vimValueName(group, i + 1);
      text += "\n";
    }
  }
  text +=
      "\n"
      "highlight default link kavComment Comment\n"
      "highlight default link kavString String\n"
      "highlight default link kavValueString String\n"
      "highlight default link kavNumber Number\n"
      "highlight default link kavAction Statement\n"
      "highlight default link kavParameter Type\n"
      "highlight default link kavFile PreProc\n"
      "highlight default link kavValue Identifier\n";
  for (const KeywordGroup& group : groups) {
    text += "highlight default link " + vimGroupName(group) + " kav" +
            std::string(kindName(group.kind)) + "\n";
    for (size_t i = 0; i < group.slots.size(); ++i) {
      text += "highlight default link " + vimValueName(group, i) + " kavValue\n";
    }
  }
  text += "\nlet b:current_syntax = 'kav'\n";
  return text;
}

namespace {

// --- TextMate ---

std::string jsonString(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string textMateScope(KeywordKind kind) { return std::string(namesOfKind(kind).textMate); }

constexpr std::string_view kTextMateItemStart = R"((?:^|,)[ \t]*)";
constexpr std::string_view kTextMateKeywordEnd = R"( *(?=,|\r?$))";
constexpr std::string_view kTextValue = "string.unquoted.value.kav";

// One rule per group: the keyword, then each value on its line as a capture
// of its own, nested so that a value is taken only after the one before it.
TextMateRule groupRule(const KeywordGroup& group, const std::string& keywords) {
  TextMateRule rule{"(?i)" + std::string(kTextMateItemStart) + "(" + alternation(group.names) +
                        ")" + std::string(kTextMateKeywordEnd),
                    {textMateScope(group.kind)}};
  std::string values;
  for (size_t i = group.slots.size(); i-- > 0;) {
    const std::string unlessKeyword =
        group.slots[i].always ? "" : "(?!(?:" + keywords + R"() *(?:,|\r?$)))";
    values = R"((?:,[ \t]*)" + unlessKeyword + R"(("[^"]*"|[^,\r\n]*))" + values + ")?";
  }
  rule.pattern += values;
  for (const Slot& slot : group.slots) {
    rule.scopes.emplace_back(slot.kind == ValueKind::kNumber ? kTextMateNumberValue : kTextValue);
  }
  return rule;
}

std::string jsonRule(const TextMateRule& rule) {
  std::string captures;
  for (size_t i = 0; i < rule.scopes.size(); ++i) {
    if (i > 0) captures += ",\n";
    captures += "        " + jsonString(std::to_string(i + 1)) +
                ": { \"name\": " + jsonString(rule.scopes[i]);
    if (rule.scopes[i] == kTextMateNumberValue) {
      captures += R"(, "patterns": [{ "include": "#number" }, { "include": "#quoted-value" }])";
    } else if (rule.scopes[i] == kTextValue) {
      captures += R"(, "patterns": [{ "include": "#quoted-value" }])";
    }
    captures += " }";
  }
  return "    {\n      \"match\": " + jsonString(rule.pattern) + ",\n      \"captures\": {\n" +
         captures + "\n      }\n    }";
}

}  // namespace

const std::string_view kTextMateNumber = kNumber;

std::vector<TextMateRule> textMateRules() {
  const std::string keywords = alternation(allNames());
  std::vector<TextMateRule> rules = {
      {std::string(kTextMateItemStart) + "(\")", {"punctuation.definition.string.begin.kav"}}};
  for (const KeywordGroup& group : keywordGroups()) rules.push_back(groupRule(group, keywords));
  rules.push_back({std::string(kTextMateItemStart) + R"(([^,\r\n]+))", {"comment.line.kav"}});
  return rules;
}

std::string textMateGrammar() {
  const std::vector<TextMateRule> rules = textMateRules();
  std::string patterns =
      "    {\n"
      "      \"begin\": " +
      jsonString(rules.front().pattern) +
      ",\n"
      "      \"beginCaptures\": { \"1\": { \"name\": " +
      jsonString(rules.front().scopes.front()) +
      " } },\n"
      "      \"end\": \"\\\"\",\n"
      "      \"endCaptures\": { \"0\": { \"name\": \"punctuation.definition.string.end.kav\" } "
      "},\n"
      "      \"contentName\": \"string.quoted.double.kav\"\n"
      "    }";
  for (size_t i = 1; i < rules.size(); ++i) patterns += ",\n" + jsonRule(rules[i]);
  return "{\n"
         "  \"name\": \"kav\",\n"
         "  \"scopeName\": \"source.kav\",\n"
         "  \"fileTypes\": [\"DAT\", \"dat\", \"mac\"],\n"
         "  \"comment\": \"kav's instruction and macro files. Made from kav's keyword table by "
         "tests/testing/editor_syntax.cc: do not edit.\",\n"
         "  \"patterns\": [\n" +
         patterns +
         "\n  ],\n"
         "  \"repository\": {\n"
         "    \"number\": { \"match\": " +
         jsonString("\\G(?:" + std::string(kNumber) + ")") +
         ", \"name\": \"constant.numeric.kav\" },\n"
         "    \"quoted-value\": { \"match\": \"\\\"[^\\\"]*\\\"\", \"name\": "
         "\"string.quoted.double.kav\" }\n"
         "  }\n"
         "}\n";
}

}  // namespace kav::testing
