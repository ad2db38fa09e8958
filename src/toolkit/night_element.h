// The night element: an object rewritten to hold its day form, shown only in
// daytime, and a night form with night colours. Buildings take their night
// colours from the ColourTable, runways from the custom values.
#ifndef KAV_TOOLKIT_NIGHT_ELEMENT_H_
#define KAV_TOOLKIT_NIGHT_ELEMENT_H_

#include <string>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

struct RunState;

// What a pass reuses from one night element to the next: the new record and
// the Executed line.
struct NightElementBuffers {
  Bytes element;
  std::string line;
};

// Rewrites object (currentClass, currentObject), whose bytes are b, into a
// night element of 2L + 13 bytes tagged "RY" (runwayLighting) or "BC", with
// the colourCount bytes from firstColour replaced in the night form. Leaves
// the object unchanged, without a line, when no colour is changed (every
// colour of a building marked by the filter); with checkByteValue's line when
// a night colour does not fit a byte; with the store's line when the growth
// is refused; also when the colour bytes do not lie between offset 9 and the
// end. b may be a view of the store's bytes: the element is built before it
// is stored.
void makeNightElement(RunState& run, std::string_view b, int firstColour, int colourCount,
                      bool runwayLighting, NightElementBuffers& buffers);

}  // namespace kav

#endif  // KAV_TOOLKIT_NIGHT_ELEMENT_H_
