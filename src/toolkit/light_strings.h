// Light dots along the points of roads, lines and taxiways: dotted-line
// commands built from a list of point commands, and the points a road's dots
// follow.
#ifndef KAV_TOOLKIT_LIGHT_STRINGS_H_
#define KAV_TOOLKIT_LIGHT_STRINGS_H_

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

// One 14-byte dotted-line command (0x2A, start, end, dot count) per segment
// of `points`, a list of 5-byte point commands (code 64 or 192 a start point,
// 65 a segment; the second command is always taken as a segment) that ends
// at the first other code or where a command no longer fits. Empty when the
// list does not begin with a start point. `dots`, the spacing between dots,
// is limited to 1..10000 in place (a value below 1 becomes 8).
Bytes buildLightString(std::string_view points, int16_t& dots);

// The point commands a road's dots follow: the first half of each outline
// that carries the same colour command as the first (the one at 23-27).
Bytes extractRoadEdge(std::string_view object);

// The skip command (0x0B and the word skipped + 3) that passes over the
// `skipped` bytes of a light part behind it by day and at dusk.
Bytes lightSkip(size_t skipped);

// The end of a road or line with lights: the light skip, then the light part,
// the colour command 0x12 with `colour` and the dots along `points`
// (buildLightString, which limits `dots`).
Bytes lightPart(uint8_t colour, std::string_view points, int16_t& dots);

}  // namespace kav

#endif  // KAV_TOOLKIT_LIGHT_STRINGS_H_
