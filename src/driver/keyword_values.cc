/*
 * Decides from the selection, the class, the directory state and the first value whether a slot's
 * value follows its keyword.
 */
#include "driver/keyword_values.h"

#include <cstdint>

#include "common/number_text.h"
#include "common/text_format.h"

namespace kav {

bool isRead(const ValueSlot& slot, const ValueContext& context) {
  using enum ValueWhen;
  const bool exact = context.selectMode == SelectionMode::kExact;
  const std::string word = lowerAscii(trimBlanks(context.firstValue));
  switch (slot.when) {
    case kAlways:
      return true;
    case kUnlessExact:
      return !exact;
    case kUnlessExactOrClassGiven:
      return !exact && !context.classGiven;
    case kWhenSelectionNone:
      return context.selectMode == SelectionMode::kNone;
    case kWhenCustomIndex: {
      // The same range as in customInstruction: after "custom 21" no value is taken, and the next
      // item is an instruction of its own.
      const int16_t index = toInteger16(parseNumber(context.firstValue));
      return index >= 1 && index <= 20;
    }
    case kUnlessDirectoryKept:
      return !context.directoryKept;
    // An empty first value is not "all" either, so the slot is read.
    case kUnlessWordAll:
      return word != "all";
    case kWhenWordExact:
      return word == "exact";
    case kWhenWordIls:
      return word == "ils";
    case kWhenWordGate:
      return word == "gate";
  }
  return true;
}

}  // namespace kav
