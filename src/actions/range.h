// The "setrange" instruction: a new range for one object and, on request, a
// larger scale or a move of its reference point.
#ifndef KAV_ACTIONS_RANGE_H_
#define KAV_ACTIONS_RANGE_H_

#include <cstdint>

namespace kav {

struct RunState;

// What "setrange" reads: the object's address and its new range, given in
// the current units and held in 32 bits until the check.
struct RangeSetting {
  int16_t k = 0, i = 0;
  int32_t range = 0;
};

// Reads the address (or takes it under "exact") and the range.
RangeSetting readRangeSetting(RunState& run);

// Rewrites object (k, i): the range into its range field; with magnifyStep >
// 0 the scale byte of an accepted reference point raised by it (report line
// " Object  k , i  magnified by  f "); with custom value 1 exactly 0 that
// point moved to the current position. The length stays, so nothing is
// charged. Stops without storing or resetting the parameters when the range
// does not fit a word or the object cannot be worked on.
void applyRangeSetting(RunState& run, const RangeSetting& setting);

// The handler of "setrange": reads its values, opens the working files (so
// that no value is read after the listing), then applies them.
void setObjectRange(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RANGE_H_
