// "line": lines rewritten into day, dusk and night colour objects, with
// light dots that replace the line at night when "lights" is given.
#ifndef KAV_ACTIONS_LINES_H_
#define KAV_ACTIONS_LINES_H_

namespace kav {

struct RunState;

// One "line" instruction on class currentClass (5) by the selection mode
// ("number", "color", "range", "all"); ends with the parameter reset.
void editLineElements(RunState& run);

// Rewrites line currentObject of class currentClass, or leaves it as it is
// after a failed check.
void editLineElement(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_LINES_H_
