// The colours an element rewrite gives an object when the instruction names
// none: its own day colour and that colour's dusk and night colours.
#ifndef KAV_ELEMENTS_ELEMENT_COLOURS_H_
#define KAV_ELEMENTS_ELEMENT_COLOURS_H_

#include <cstdint>

namespace kav {

struct RunState;

// Sets dayColour to the recorded colour c of object (k, i), duskColour and
// nightColour to ColourTable[c]'s. REQUIRES: a valid class and object number.
void deriveElementColours(RunState& run, int32_t k, int32_t i);

}  // namespace kav

#endif  // KAV_ELEMENTS_ELEMENT_COLOURS_H_
