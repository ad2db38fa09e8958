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

// The handler of "setrange": reads its values, opens the working files (so
// that no value is read after the listing), then applies them.
void setObjectRange(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RANGE_H_
