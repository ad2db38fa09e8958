// The selection loop every rewriting action shares: which objects of a class
// the selection mode picks, and the question for a mode the action does not
// take.
#ifndef KAV_TOOLKIT_OBJECT_SELECTION_H_
#define KAV_TOOLKIT_OBJECT_SELECTION_H_

#include <functional>
#include <span>

#include "run/select_mode.h"

namespace kav {

struct RunState;

// Runs `action` with currentObject set to each object of class k that
// selectMode picks, when its mode is one of `accepted`; "number" runs it once
// on selectOperand, unchecked (the action's checks judge the number). Loops run
// from 1 to the object count taken before the loop, over deleted objects too.
// Any other mode goes to reportInvalidOption, and `action` never runs.
// REQUIRES: 1 <= k <= 9.
void forEachSelectedObject(RunState& run, int k, std::span<const SelectionMode> accepted,
                           const std::function<void(SelectionMode)>& action);

// For an object picked by "number": false, after the skip line for a missing
// element, when currentObject is no object of class k (the number is taken
// unchecked). True for the other modes.
bool numberedObjectExists(RunState& run, int k, SelectionMode mode);

}  // namespace kav

#endif  // KAV_TOOLKIT_OBJECT_SELECTION_H_
