/*
 * Walks the objects of one class that the selection mode picks, one per call. startSelection fixes
 * the mode and the object count, and nextSelected keeps its place in the SelectionWalk, so each
 * walk needs its own. Since currentObject is set before an object is returned, the visitor can
 * rely on it.
 */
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
      // Strictly greater: with an operand of 500, a range of 500 is passed over and 501 is picked.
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
      // These modes do not filter by entry, so the result is true.
      break;
  }
  return true;
}

}  // namespace

std::optional<SelectionWalk> startSelection(RunState& run, int16_t k,
                                            std::span<const SelectionMode> accepted) {
  const SelectionMode mode = run.params.selectMode.mode;
  if (std::find(accepted.begin(), accepted.end(), mode) == accepted.end()) {
    reportInvalidOption(run);
    return std::nullopt;
  }
  // The count is a snapshot: if it is 3 and a visit adds a fourth object, the walk still ends
  // after 3.
  return SelectionWalk{k, mode, run.classTable[k].objectCount};
}

std::optional<SelectedObject> nextSelected(RunState& run, SelectionWalk& walk) {
  if (walk.mode == SelectionMode::kNumber) {
    // In this mode `last` only marks that the one visit was made; it does not hold the object's
    // number.
    if (walk.last != 0) return std::nullopt;  // visited once already
    walk.last = 1;
    run.work.currentObject = run.params.selectOperand;
    return SelectedObject{walk.k, run.params.selectOperand, walk.mode};
  }
  // The action may add objects to the class; the table can grow, so look
  // each entry up afresh.
  while (walk.last < walk.count) {
    // Advanced before the test, so an object that is not picked is not looked at again.
    const auto i = static_cast<int16_t>(++walk.last);
    if (!picks(run, walk.mode, run.objectTable[walk.k][i])) continue;
    run.work.currentObject = i;
    return SelectedObject{walk.k, i, walk.mode};
  }
  return std::nullopt;
}

bool numberedObjectExists(RunState& run, const SelectedObject& object) {
  // The other modes take their numbers from the walk, within 1 to the count, so only a given
  // number needs the test.
  if (object.mode != SelectionMode::kNumber ||
      (object.i >= 1 && object.i <= run.classTable[object.k].objectCount)) {
    return true;
  }
  reportSkip(run, SkipReason::kNoSuchElement);
  return false;
}

}  // namespace kav
