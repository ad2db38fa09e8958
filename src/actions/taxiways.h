// "taxi": lines turned into taxiway light objects of the gate class, with
// dots at all times, not by day ("dayoff"), or only at night with the line
// drawn by day and at dusk ("dayline"); the line itself is deleted.
#ifndef KAV_ACTIONS_TAXIWAYS_H_
#define KAV_ACTIONS_TAXIWAYS_H_

#include "run/select_mode.h"

namespace kav {

struct RunState;

// The selections "taxi" takes.
inline constexpr SelectionMode kTaxiwaySelections[] = {SelectionMode::kNumber,
                                                       SelectionMode::kColour};

// One "taxi" instruction on the lines the selection mode picks ("number" or
// "color"); ends with the parameter reset and clears "dayoff" and "dayline".
void makeTaxiways(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_TAXIWAYS_H_
