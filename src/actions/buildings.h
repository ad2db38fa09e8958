// "hazard" and "building": hazard lights on top of the buildings that are high
// enough, and buildings made night elements.
#ifndef KAV_ACTIONS_BUILDINGS_H_
#define KAV_ACTIONS_BUILDINGS_H_

#include <cstdint>
#include <string_view>

#include "run/select_mode.h"

namespace kav {

struct RunState;

// The selections "hazard" and "building" take.
inline constexpr SelectionMode kHazardSelections[] = {SelectionMode::kNumber,
                                                      SelectionMode::kHeight};
inline constexpr SelectionMode kBuildingSelections[] = {
    SelectionMode::kNumber, SelectionMode::kHeight, SelectionMode::kAll};

// The keyword handlers: "hazard" (and "haz") lights the buildings the
// selection picks ("number" or "height"), "building" (and "bldg",
// "buildings") makes them night elements ("number", "height" or "all").
// "height" sets heightThreshold from a height in feet, kept for later
// instructions; "all" sets it to 1. Both end with the parameter reset.
void hazardAction(RunState& run);
void buildingAction(RunState& run);

// Whether "hazard" or "building" after "find,height,FEET" works on a
// building of bytes b: its type, length and colour group are those of a
// known building type (for "hazard" one that takes a light), and its height
// reaches the threshold of FEET.
bool hazardWorksOn(std::string_view b, int16_t feet);
bool buildingWorksOn(std::string_view b, int16_t feet);

}  // namespace kav

#endif  // KAV_ACTIONS_BUILDINGS_H_
