// The keyword table: one row per instruction with its aliases, its kind and
// its handler. The dispatcher reads nothing else, so adding a keyword is one
// row here and its handler in the file of its family.
#ifndef KAV_DRIVER_KEYWORD_TABLE_H_
#define KAV_DRIVER_KEYWORD_TABLE_H_

#include <span>
#include <string_view>
#include <vector>

#include "driver/keyword_values.h"

namespace kav {

struct RunState;

enum class KeywordKind {
  kAction,     // works on the scenery: the working files are opened for it
  kParameter,  // sets a parameter of the next action or a run setting
  kFile,       // names a file or directory, or opens a macro file
};

// When the dispatcher opens the working files for an action.
enum class FileOpening {
  kBeforeHandler,  // before the handler runs
  // The handler opens them itself: after reading its values, so that a value
  // item is never read after the listing, or not at all ("save" inside a
  // macro file).
  kByHandler,
};

// A fact every keyword has is one more member here, with a default where
// most rows share it (as `opening` has), and one more value in the rows that
// differ.
struct KeywordRow {
  std::string_view name;     // lower case
  std::string_view aliases;  // other names of the same instruction, lower case,
                             // separated by blanks; "" for none
  KeywordKind kind;
  void (*handler)(RunState&);  // reads the instruction's own values
  // Those values and their kinds, in the order the handler reads them: what
  // the instruction checker takes after the keyword.
  KeywordValues values = {};
  FileOpening opening = FileOpening::kBeforeHandler;  // actions only
};

// All rows, sorted by name.
std::span<const KeywordRow> keywordTable();

// The row's name, then its aliases.
std::vector<std::string_view> namesOf(const KeywordRow& row);

// The row with `keyword` as its name or an alias, letter case ignored, or
// nullptr. The text is compared where it lies: a long comment is not copied.
const KeywordRow* findKeyword(std::string_view keyword);

}  // namespace kav

#endif  // KAV_DRIVER_KEYWORD_TABLE_H_
