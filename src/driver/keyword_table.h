// Every keyword and alias of the instruction language, as data.
#ifndef KAV_DRIVER_KEYWORD_TABLE_H_
#define KAV_DRIVER_KEYWORD_TABLE_H_

#include <span>
#include <string_view>

namespace kav {

struct RunState;

enum class KeywordKind { kAction, kParameter, kFile };

struct KeywordRow {
  std::string_view name;  // lower case
  KeywordKind kind;
  void (*branch)(RunState&);
};

// All rows, sorted by name.
std::span<const KeywordRow> keywordTable();

// The row whose name equals `keyword` (already lower case), or nullptr.
const KeywordRow* findKeyword(std::string_view keyword);

}  // namespace kav

#endif  // KAV_DRIVER_KEYWORD_TABLE_H_
