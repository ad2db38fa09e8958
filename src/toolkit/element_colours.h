// The colours an element rewrite gives an object when the instruction names
// none (its own day colour and that colour's dusk and night colours), and the
// selection loop that derives them.
#ifndef KAV_TOOLKIT_ELEMENT_COLOURS_H_
#define KAV_TOOLKIT_ELEMENT_COLOURS_H_

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "toolkit/object_selection.h"

namespace kav {

struct RunState;

// Sets dayColour to the recorded colour c of object (k, i), duskColour and
// nightColour to ColourTable[c]'s. REQUIRES: a valid class and object number.
void deriveElementColours(RunState& run, int16_t k, int16_t i);

// Whether an element action derives its colours for an object picked by
// `mode`: not for "number", nor for "color" while colourGiven is set.
bool derivesColours(const RunState& run, SelectionMode mode);

// Runs `edit(SelectedObject)` on each object of class k that the selection
// mode picks among `accepted`, after deriving the object's own colours where
// the mode asks for it.
template <typename Edit>
void forEachSelectedElement(RunState& run, int16_t k, std::span<const SelectionMode> accepted,
                            Edit&& edit) {
  forEachSelectedObject(run, k, accepted, [&run, &edit](const SelectedObject& object) {
    if (derivesColours(run, object.mode)) deriveElementColours(run, object.k, object.i);
    edit(object);
  });
}

// An element action's "Executed" line: "  Executed: " + what + pn(k) +
// "  #" + pn(i), and with `withColours` " day:" + pn(dayColour) + " dusk:" +
// pn(duskColour) + " nite:" + pn(nightColour). Built in `line`, which a pass
// can reuse from line to line: it keeps its room.
void buildExecutedLine(std::string& line, const RunState& run, std::string_view what, int32_t k,
                       int32_t i, bool withColours);

}  // namespace kav

#endif  // KAV_TOOLKIT_ELEMENT_COLOURS_H_
