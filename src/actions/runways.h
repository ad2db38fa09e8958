// "runway": runways made night elements whose night form carries the runway
// light colours of custom values 1 and 2.
#ifndef KAV_ACTIONS_RUNWAYS_H_
#define KAV_ACTIONS_RUNWAYS_H_

#include "run/select_mode.h"

namespace kav {

struct RunState;

// The selections "runway" takes.
inline constexpr SelectionMode kRunwaySelections[] = {SelectionMode::kNumber, SelectionMode::kAll};

// Makes the runways the selection picks ("number" or "all") night elements,
// then resets the parameters: the handler of "runway" (and "runways", "rwy").
void runwayAction(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RUNWAYS_H_
