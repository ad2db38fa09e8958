// The values a keyword reads after it, and their kinds: the column of the
// keyword table that the instruction checker walks, so that it takes the same
// items as the handlers do.
#ifndef KAV_DRIVER_KEYWORD_VALUES_H_
#define KAV_DRIVER_KEYWORD_VALUES_H_

#include <span>
#include <string>
#include <string_view>

#include "run/select_mode.h"

namespace kav {

enum class ValueKind {
  kNumber,    // converted by the leading-numeric rule; no number reads as 0
  kText,      // taken as read
  kWord,      // trimmed and lower-cased, compared with a fixed vocabulary
  kFileName,  // a file or directory name
};

// When a value is read. Most are always read; the rest depend on the
// selection, the class, the macro state or an earlier value of the same
// instruction ("the word" is its first value).
enum class ValueWhen {
  kAlways,
  kUnlessExact,              // the selection is not "exact"
  kUnlessExactOrClassGiven,  // nor has "type" given the class
  kWhenSelectionNone,        // the selection is "none"
  kWhenCustomIndex,          // the first value is an index from 1 to 20
  kUnlessDirectoryKept,      // not inside a macro file with the directory set
  kUnlessWordAll,            // the word is not "all"
  kWhenWordExact,            // the word is "exact"
  kWhenWordIls,              // the word is "ils"
  kWhenWordGate,             // the word is "gate"
};

struct ValueSlot {
  ValueKind kind;
  ValueWhen when = ValueWhen::kAlways;
};

using KeywordValues = std::span<const ValueSlot>;

// What decides whether a value is read, at the point its keyword runs.
struct ValueContext {
  SelectionMode selectMode = SelectionMode::kNone;
  bool classGiven = false;
  bool directoryKept = false;   // inside a macro file, the directory already set
  std::string_view firstValue;  // the instruction's first value, as read
};

// Whether the run reads `slot` in `context`.
bool isRead(const ValueSlot& slot, const ValueContext& context);

}  // namespace kav

#endif  // KAV_DRIVER_KEYWORD_VALUES_H_
