#include "actions/runways.h"

#include "common/little_endian.h"
#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/parameter_reset.h"
#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/replacement_store.h"

#include "toolkit/night_element.h"
#include "toolkit/object_selection.h"

namespace kav {
namespace {

constexpr int32_t kRunwayLength = 58;
constexpr int kKindOffset = 23;
constexpr int kLitRunwayKind = 80;
constexpr int kFirstLightColour = 37;
constexpr int kLightColourCount = 7;

// Makes runway currentObject a night element when it is a 58-byte runway
// whose byte 23 holds 80 in its low seven bits; any other object is left
// alone without a line.
void examineRunway(RunState& run) {
  const int16_t i = run.work.currentObject;
  if (objectLength(run, kRunwayClass, i) != kRunwayLength) return;
  const Bytes b = readObjectBytes(run, kRunwayClass, i);
  if ((byteAt(b, kKindOffset) & 0x7F) != kLitRunwayKind) return;
  makeNightElement(run, b, kFirstLightColour, kLightColourCount, true);
}

}  // namespace

void runwayAction(RunState& run) {
  run.work.currentClass = kRunwayClass;
  forEachSelectedObject(run, kRunwayClass, kRunwaySelections, [&run](SelectionMode mode) {
    if (!numberedObjectExists(run, kRunwayClass, mode)) return;
    examineRunway(run);
  });
  resetInstructionParams(run);
}

}  // namespace kav
