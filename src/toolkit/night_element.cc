#include "toolkit/night_element.h"

#include <cstdint>

#include "common/console.h"
#include "common/number_text.h"
#include "common/text_format.h"

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/element_colours.h"
#include "toolkit/tagged_head.h"
#include "toolkit/value_checks.h"

namespace kav {
namespace {

constexpr int16_t kRunwayFirstDefault = 0;
constexpr int16_t kRunwayOtherDefault = 10;

int32_t runwayCustomColour(float value, int32_t otherwise) {
  if (customValueGiven(value)) return toInteger16(value);
  return otherwise;
}

// The runway light colour of colour byte i: the first from custom value 1,
// the others from custom value 2.
int32_t runwayLightColour(const RunState& run, int i) {
  if (i == 0) return runwayCustomColour(run.params.customValue[1], kRunwayFirstDefault);
  return runwayCustomColour(run.params.customValue[2], kRunwayOtherDefault);
}

}  // namespace

void makeNightElement(RunState& run, std::string_view b, int firstColour, int colourCount,
                      bool runwayLighting, NightElementBuffers& buffers) {
  const int32_t length = static_cast<int32_t>(b.size());
  // The callers judge the object first; a colour group outside the body is
  // never written.
  if (firstColour < kFixedFieldsLength || colourCount < 0 || firstColour + colourCount > length)
    return;
  // The night colour of colour byte i, taken twice: for the checks, then
  // into the night body.
  const auto nightColour = [&](int i) {
    if (runwayLighting) return runwayLightColour(run, i);
    return int32_t{run.colourTable[byteAt(b, firstColour + i) & 0x0F].nightColour};
  };
  bool changed = runwayLighting && colourCount > 0;
  for (int i = 0; i < colourCount && !changed; ++i) {
    if (!run.colourTable[byteAt(b, firstColour + i) & 0x0F].colourFilter) changed = true;
  }
  if (!changed) return;
  // Checked only once the element is to be made, in colour-byte order.
  for (int i = 0; i < colourCount; ++i) {
    if (!checkByteValue(run, nightColour(i))) return;
  }

  // The day body, the skip, then the night body with the night colours, all
  // built in the element's own buffer.
  const std::string_view dayBody = b.substr(kFixedFieldsLength);
  Bytes& element = buffers.element;
  element.clear();
  appendTaggedHead(element, b, static_cast<uint16_t>(2 * length + 13),
                   static_cast<uint16_t>(length + 13), kTimeOfDayDay, "NITE",
                   runwayLighting ? "RY" : "BC");
  element += dayBody;
  appendSkipCommand(element, static_cast<uint16_t>(length - 6));
  const size_t nightBody = element.size();
  element += dayBody;
  for (int i = 0; i < colourCount; ++i) {
    element[nightBody + static_cast<size_t>(firstColour + i - kFixedFieldsLength)] =
        static_cast<char>(nightColour(i));
  }

  const int16_t k = run.work.currentClass;
  const int16_t i = run.work.currentObject;
  if (!replaceObject(run, k, i, element)) return;
  buildExecutedLine(buffers.line, run, "night element:", k, i, false);
  reportLine(run, buffers.line);
  run.console.line(buffers.line);
}

}  // namespace kav
