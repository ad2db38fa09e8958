// "hazard" and "building": hazard lights on top of the buildings that are high
// enough, and buildings made night elements.
#ifndef KAV_ACTIONS_BUILDINGS_H_
#define KAV_ACTIONS_BUILDINGS_H_

namespace kav {

struct RunState;

// What an instruction makes of the buildings it picks.
enum class BuildingLighting {
  kHazardLights,   // "hazard": a hazard light on top of each one high enough
  kNightElements,  // "building": each one made a night element
};

// Runs `lighting` over the buildings the selection picks, then resets the
// parameters. "height" sets heightThreshold from a height in feet; "all"
// ("building" only) sets it to 1.
void runBuildingLighting(RunState& run, BuildingLighting lighting);

// The keyword handlers: "hazard" (and "haz"), "building" (and "bldg",
// "buildings").
void addHazardLights(RunState& run);
void makeBuildingNightElements(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_BUILDINGS_H_
