#include "actions/buildings.h"

#include <optional>
#include <span>

#include "common/console.h"
#include "common/little_endian.h"
#include "common/number_text.h"
#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/replacement_store.h"

#include "toolkit/night_element.h"
#include "toolkit/object_selection.h"
#include "toolkit/tagged_head.h"

namespace kav {
namespace {

// What an instruction makes of the buildings it picks.
enum class BuildingLighting {
  kHazardLights,   // "hazard": a hazard light on top of each one high enough
  kNightElements,  // "building": each one made a night element
};

// Every building type is longer than this.
constexpr int32_t kShortestBuilding = 55;
constexpr int kNone = -1;

struct BuildingType {
  int types[2];        // type numbers (low seven bits of byte 42); kNone pads
  int32_t lengths[2];  // accepted record lengths; kNone pads
  int heightField;     // offset of the 16-bit height
  int addedByte;       // offset of the byte added to it, or kNone
  int firstColour;     // offset of the first colour byte
  int largeSelector;   // byte 15 value that selects the large colour group, or kNone
  int largeCount;      // colour bytes in the large group
  int smallCount;      // colour bytes otherwise
  bool hazardLit;      // whether "hazard" lights it
};

constexpr BuildingType kBuildingTypes[] = {
    {{1, kNone}, {60, 61}, 51, 53, 54, 5, 6, 5, true},
    {{2, 6}, {66, 69}, 55, 57, 58, 9, 10, 7, true},
    {{3, kNone}, {70, 74}, 57, 59, 60, 17, 13, 9, true},
    {{4, kNone}, {70, 75}, 57, 59, 60, 15, 14, 9, true},
    {{5, kNone}, {76, 83}, 59, 61, 62, 25, 20, 13, true},
    {{76, kNone}, {56, kNone}, 48, 54, 50, 29, 4, 3, true},
    {{7, kNone}, {62, kNone}, 51, kNone, 55, kNone, 5, 5, false},
};

template <typename T>
bool listed(const T (&values)[2], T v) {
  return values[0] == v || values[1] == v;
}

const BuildingType* buildingTypeOf(int t) {
  for (const BuildingType& row : kBuildingTypes) {
    if (listed(row.types, t)) return &row;
  }
  return nullptr;
}

// The building's height in metres: the signed height word plus the added
// byte, as a 16-bit sum.
int16_t buildingHeight(std::string_view b, const BuildingType& type) {
  int32_t h = signedWordAt(b, type.heightField);
  if (type.addedByte != kNone) h += byteAt(b, type.addedByte);
  return static_cast<int16_t>(h);
}

int colourCountOf(std::string_view b, const BuildingType& type) {
  if (type.largeSelector != kNone &&
      byteAt(b, kBuildingGroupSelectorOffset) == type.largeSelector) {
    return type.largeCount;
  }
  return type.smallCount;
}

// Floor division, so that a negative height in feet rounds down as well.
int32_t floorDivide(int32_t a, int32_t b) {
  int32_t q = a / b;
  if (a % b != 0 && (a < 0) != (b < 0)) --q;
  return q;
}

// Appends a 54-byte hazard light at height h (metres) on top of `building`,
// whose bytes are b, to class 9, with its report and console lines.
// REQUIRES: b.size() >= 31.
void addHazardLight(RunState& run, const SelectedObject& building, std::string_view b, int16_t h) {
  Bytes light =
      taggedHead(b, kHazardLightLength, kHazardNightBlockLength, kTimeOfDayNight, "Hzrd", "HL");
  // A jump over the skip command below to its contents at
  // kHazardLightPointOffset.
  light += static_cast<char>(kJumpCommand);
  putU16(light, kHazardLightPointOffset - kTaggedHeadLength);
  appendSkipCommand(light, kHazardLightLength - kTaggedHeadLength - kJumpCommandLength);
  // The building's reference point, raised to the building's height.
  Bytes point(b.substr(kBuildingPointOffset, kBuildingPointLength));
  storeU16(point, kReferenceHeightOffset, static_cast<uint16_t>(h));
  light += point;
  light += std::string_view("\x53\x29\x00\x04\x00\x19", 6);

  const int16_t added = addObject(run, kBuildingClass, light);
  if (added == 0) return;
  const int32_t feet = floorDivide(static_cast<int32_t>(h) * 39, 12);
  reportLine(run, "  Executed: hazard lighting as element type:" + integerField(kBuildingClass, 1) +
                      " no:" + integerField(added, 3) + " (" + printedNumber(feet) + " / " +
                      printedNumber(building.k) + " / " + printedNumber(building.i) + ")");
  run.console.line("  Executed: hazard lighting as element type" + printedNumber(kBuildingClass) +
                   "  #" + printedNumber(added));
}

// The type of building b when its type, length and colour group are those of
// a known building type that `lighting` works on; nullptr otherwise.
const BuildingType* typeToLight(std::string_view b, BuildingLighting lighting) {
  const auto length = static_cast<int32_t>(b.size());
  if (length <= kShortestBuilding) return nullptr;
  const BuildingType* type = buildingTypeOf(byteAt(b, kBuildingTypeOffset) & 0x7F);
  if (type == nullptr || !listed(type->lengths, length)) return nullptr;
  if (lighting == BuildingLighting::kHazardLights && !type->hazardLit) return nullptr;
  // A colour group that would pass the end marks a record that is not what
  // its type says.
  if (type->firstColour + colourCountOf(b, *type) > length) return nullptr;
  return type;
}

// Lights or rewrites the building, the current object, when typeToLight
// knows it and its height reaches heightThreshold; any other object is left
// alone without a line.
void examineBuilding(RunState& run, const SelectedObject& building, BuildingLighting lighting,
                     NightElementBuffers& buffers) {
  const int16_t i = building.i;
  if (objectLength(run, kBuildingClass, i) <= kShortestBuilding) return;
  // Where the store holds them: the light or element is built before it is
  // stored.
  const std::string_view b = viewObjectBytes(run, kBuildingClass, i);
  const BuildingType* type = typeToLight(b, lighting);
  if (type == nullptr) return;
  const int colourCount = colourCountOf(b, *type);
  const int16_t h = buildingHeight(b, *type);
  if (h < run.work.heightThreshold) return;
  if (lighting == BuildingLighting::kHazardLights) {
    addHazardLight(run, building, b, h);
  } else {
    makeNightElement(run, b, type->firstColour, colourCount, false, buffers);
  }
}

// The height threshold in metres that "find,height,FEET" sets.
int16_t heightThresholdOf(int16_t feet) {
  return toInteger16(12 * static_cast<int32_t>(feet) / 39.0);
}

// Runs `lighting` over the buildings the selection picks, then resets the
// parameters. "height" sets heightThreshold from a height in feet; "all"
// ("building" only) sets it to 1.
void runBuildingLighting(RunState& run, BuildingLighting lighting) {
  run.work.currentClass = kBuildingClass;
  if (run.params.selectMode.mode == SelectionMode::kHeight) {
    // Kept for later instructions.
    run.work.heightThreshold = heightThresholdOf(run.params.selectOperand);
  }
  NightElementBuffers buffers;
  forEachSelectedObject(run, kBuildingClass,
                        lighting == BuildingLighting::kHazardLights
                            ? std::span<const SelectionMode>(kHazardSelections)
                            : std::span<const SelectionMode>(kBuildingSelections),
                        [&run, lighting, &buffers](const SelectedObject& building) {
                          if (!numberedObjectExists(run, building)) return;
                          if (building.mode == SelectionMode::kAll) {
                            run.work.heightThreshold = 1;
                          }
                          examineBuilding(run, building, lighting, buffers);
                        });
  resetInstructionParams(run);
}

// Whether `lighting` works on building b at the height threshold in metres.
bool lightsAtThreshold(std::string_view b, int16_t threshold, BuildingLighting lighting) {
  const BuildingType* type = typeToLight(b, lighting);
  return type != nullptr && buildingHeight(b, *type) >= threshold;
}

}  // namespace

bool hazardWorksOn(std::string_view b, int16_t feet) {
  return lightsAtThreshold(b, heightThresholdOf(feet), BuildingLighting::kHazardLights);
}

bool buildingWorksOn(std::string_view b, int16_t feet) {
  return lightsAtThreshold(b, heightThresholdOf(feet), BuildingLighting::kNightElements);
}

void hazardAction(RunState& run) { runBuildingLighting(run, BuildingLighting::kHazardLights); }

void buildingAction(RunState& run) { runBuildingLighting(run, BuildingLighting::kNightElements); }

}  // namespace kav
