// The "setrange" instruction: a new range for one object and, on request, a
// larger scale or a move of its reference point.
#ifndef KAV_ACTIONS_RANGE_H_
#define KAV_ACTIONS_RANGE_H_

namespace kav {

struct RunState;

// Rewrites object (transferClass, transferObject): rangeSetting into its
// range field; with magnifyStep > 0 the scale byte of an accepted reference
// point raised by it (report line " Object  k , i  magnified by  f "); with
// custom value 1 exactly 0 that point moved to the current position. The
// length stays, so nothing is charged. Stops without storing or resetting
// the parameters when the range does not fit a word or the object cannot be
// worked on.
void setObjectRange(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RANGE_H_
