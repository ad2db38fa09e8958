// "hazard" and "building": hazard lights on top of the buildings that are high
// enough, and buildings made night elements.
#ifndef KAV_ACTIONS_BUILDINGS_H_
#define KAV_ACTIONS_BUILDINGS_H_

#include <cstdint>
#include <string_view>

namespace kav {

struct RunState;

// Runs hazardMode ("hazard") or buildingMode ("building") over the buildings
// the selection picks, then clears both modes and resets the parameters.
// "height" sets heightThreshold from a height in feet; "all" ("building"
// only) sets it to 1.
void runBuildingLighting(RunState& run);

// Lights or rewrites building currentObject when its type, length and colour
// group are those of a known building type and its height reaches
// heightThreshold; any other object is left alone without a line.
void examineBuilding(RunState& run);

// Appends a 54-byte hazard light at height h (metres) on top of building b
// (currentObject) to class 9, with its report and console lines.
// REQUIRES: b.size() >= 31.
void addHazardLight(RunState& run, std::string_view b, int16_t h);

}  // namespace kav

#endif  // KAV_ACTIONS_BUILDINGS_H_
