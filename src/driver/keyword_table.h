// Every keyword and alias of the instruction language, as data.
#ifndef KAV_DRIVER_KEYWORD_TABLE_H_
#define KAV_DRIVER_KEYWORD_TABLE_H_

#include <span>
#include <string_view>

namespace kav {

struct RunState;

enum class KeywordKind { kAction, kParameter, kFile };

// When the dispatcher opens the working files for an action.
enum class FileOpening {
  kFirst,        // before the branch runs
  kAfterValues,  // after `values` has read the instruction's values, so that
                 // a value item is never read after the listing
  kByBranch,     // the branch decides ("save" is ignored inside a macro file)
};

struct KeywordRow {
  std::string_view name;  // lower case
  KeywordKind kind;
  void (*branch)(RunState&);
  FileOpening opening = FileOpening::kFirst;  // actions only
  void (*values)(RunState&) = nullptr;        // with kAfterValues only
};

// All rows, sorted by name.
std::span<const KeywordRow> keywordTable();

// The row whose name equals `keyword` (already lower case), or nullptr.
const KeywordRow* findKeyword(std::string_view keyword);

}  // namespace kav

#endif  // KAV_DRIVER_KEYWORD_TABLE_H_
