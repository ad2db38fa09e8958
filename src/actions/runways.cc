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

// Makes runway i, the current object, a night element when it is a 58-byte
// runway whose byte 23 holds 80 in its low seven bits; any other object is
// left alone without a line.
void examineRunway(RunState& run, int16_t i, NightElementBuffers& buffers) {
  if (objectLength(run, kRunwayClass, i) != kRunwayLength) return;
  const std::string_view b = viewObjectBytes(run, kRunwayClass, i);
  if ((byteAt(b, kRunwayKindOffset) & 0x7F) != kLitRunwayKind) return;
  makeNightElement(run, b, kRunwayFirstLightColour, kRunwayLightColourCount, true, buffers);
}

}  // namespace

void runwayAction(RunState& run) {
  run.work.currentClass = kRunwayClass;
  NightElementBuffers buffers;
  forEachSelectedObject(run, kRunwayClass, kRunwaySelections, [&](const SelectedObject& object) {
    if (numberedObjectExists(run, object)) examineRunway(run, object.i, buffers);
  });
  resetInstructionParams(run);
}

}  // namespace kav
