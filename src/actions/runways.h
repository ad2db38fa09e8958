// "runway": runways made night elements whose night form carries the runway
// light colours of custom values 1 and 2.
#ifndef KAV_ACTIONS_RUNWAYS_H_
#define KAV_ACTIONS_RUNWAYS_H_

namespace kav {

struct RunState;

// Runs examineRunway over the runways the selection picks ("number" or
// "all"), then resets the parameters.
void runRunwayLighting(RunState& run);

// Makes runway currentObject a night element when it is a 58-byte runway
// whose byte 23 holds 80 in its low seven bits; any other object is left
// alone without a line.
void examineRunway(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RUNWAYS_H_
