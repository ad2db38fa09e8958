// "taxi": lines turned into taxiway light objects of the gate class, with
// dots at all times, not by day ("dayoff"), or only at night with the line
// drawn by day and at dusk ("dayline"); the line itself is deleted.
#ifndef KAV_ACTIONS_TAXIWAYS_H_
#define KAV_ACTIONS_TAXIWAYS_H_

namespace kav {

struct RunState;

// One "taxi" instruction on class currentClass (5) by the selection mode
// ("number" or "color"); ends with the parameter reset.
void makeTaxiways(RunState& run);

// Adds the taxiway of line currentObject to class 8 and deletes the line, or
// does nothing after a failed check.
void makeTaxiway(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_TAXIWAYS_H_
