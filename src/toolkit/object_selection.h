// The selection loop every rewriting action shares: which objects of a class
// the selection mode picks, and the question for a mode the action does not
// take.
#ifndef KAV_TOOLKIT_OBJECT_SELECTION_H_
#define KAV_TOOLKIT_OBJECT_SELECTION_H_

#include <cstdint>
#include <optional>
#include <span>

#include "run/select_mode.h"

namespace kav {

struct RunState;

// The object the loop visits: its class k, its number i and the mode that
// picked it. The loop also leaves i in currentObject, where the run's
// helpers that work on "the current object" find it.
struct SelectedObject {
  int16_t k;
  int16_t i;
  SelectionMode mode;
};

// One pass of the loop: the class, the mode, the object count taken before
// the first visit and the number last visited.
struct SelectionWalk {
  int16_t k;
  SelectionMode mode;
  int16_t count;
  int32_t last = 0;
};

// The walk over class k, or nullopt when selectMode is not one of `accepted`
// (after reportInvalidOption, which may end the run).
std::optional<SelectionWalk> startSelection(RunState& run, int16_t k,
                                            std::span<const SelectionMode> accepted);

// The walk's next object, with currentObject set to it, or nullopt at its
// end. "number" gives selectOperand once, unchecked (the action's checks
// judge the number); the other modes run from 1 to the count, over deleted
// objects too.
std::optional<SelectedObject> nextSelected(RunState& run, SelectionWalk& walk);

// Runs `visit(SelectedObject)` on each object of class k that selectMode
// picks, when its mode is one of `accepted`; any other mode goes to
// reportInvalidOption, and `visit` never runs. REQUIRES: 1 <= k <= 9.
template <typename Visit>
void forEachSelectedObject(RunState& run, int16_t k, std::span<const SelectionMode> accepted,
                           Visit&& visit) {
  std::optional<SelectionWalk> walk = startSelection(run, k, accepted);
  if (!walk) return;
  while (std::optional<SelectedObject> object = nextSelected(run, *walk)) visit(*object);
}

// For an object picked by "number": false, after the skip line for a missing
// element, when it is no object of its class (the number is taken
// unchecked). True for the other modes.
bool numberedObjectExists(RunState& run, const SelectedObject& object);

}  // namespace kav

#endif  // KAV_TOOLKIT_OBJECT_SELECTION_H_
