#include "toolkit/object_selection.h"

#include <algorithm>

#include "run/run_state.h"
#include "run/skip_lines.h"

#include "toolkit/object_checks.h"

namespace kav {
namespace {

bool picks(const RunState& run, SelectionMode mode, const ObjectEntry& object) {
  switch (mode) {
    case SelectionMode::kRange:
      return object.range > run.params.selectOperand;
    case SelectionMode::kColour:
      // An object without a colour (-1) is never picked by one.
      return object.colour >= 0 && object.colour == run.params.selectOperand;
    case SelectionMode::kNone:
    case SelectionMode::kExact:
    case SelectionMode::kNumber:
    case SelectionMode::kHeight:
    case SelectionMode::kAll:
    case SelectionMode::kUnknown:
      break;
  }
  return true;
}

}  // namespace

void forEachSelectedObject(RunState& run, int k, std::span<const SelectionMode> accepted,
                           const std::function<void(SelectionMode)>& action) {
  const SelectionMode mode = run.params.selectMode.mode;
  if (std::find(accepted.begin(), accepted.end(), mode) == accepted.end()) {
    reportInvalidOption(run);
    return;
  }
  if (mode == SelectionMode::kNumber) {
    run.work.currentObject = run.params.selectOperand;
    action(mode);
    return;
  }
  const int16_t count = run.classTable[k].objectCount;
  for (int32_t i = 1; i <= count; ++i) {
    // The action may add objects to the class; the table can grow, so look
    // the entry up afresh each time.
    if (!picks(run, mode, run.objectTable[k][i])) continue;
    run.work.currentObject = static_cast<int16_t>(i);
    action(mode);
  }
}

bool numberedObjectExists(RunState& run, int k, SelectionMode mode) {
  const int16_t i = run.work.currentObject;
  if (mode != SelectionMode::kNumber || (i >= 1 && i <= run.classTable[k].objectCount)) {
    return true;
  }
  reportSkip(run, SkipReason::kNoSuchElement);
  return false;
}

}  // namespace kav
