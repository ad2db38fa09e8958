// The selection mode of the next action: parsed once, where a keyword sets
// it, with the word kept for the invalid-option question.
#ifndef KAV_RUN_SELECT_MODE_H_
#define KAV_RUN_SELECT_MODE_H_

#include <string>
#include <string_view>
#include <vector>

namespace kav {

enum class SelectionMode {
  kNone,     // "none": no selection given since the last reset
  kExact,    // "exact": objectClass and selectOperand stand for an address
  kNumber,   // "number", "num", "#": the one object selectOperand
  kRange,    // "range": recorded range greater than selectOperand
  kColour,   // "color": recorded colour number equal to selectOperand
  kHeight,   // "height", "high", "hi": every object (the action judges heights)
  kAll,      // "all": every object
  kUnknown,  // any other word: no action takes it
};

struct SelectMode {
  SelectionMode mode = SelectionMode::kNone;
  std::string word = "none";  // as given: trimmed and in lower case
};

// The mode `word` names (compared exactly).
SelectMode selectModeNamed(std::string_view word);

// Every word selectModeNamed knows, for suggestions.
std::vector<std::string_view> selectionWords();

}  // namespace kav

#endif  // KAV_RUN_SELECT_MODE_H_
