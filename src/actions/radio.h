// Radio message objects ("atis", "com", "atc") and VOR and NDB beacons
// ("vor", "ndb"): whole navaid objects built from the instruction parameters
// at the current position and added to class 1.
#ifndef KAV_ACTIONS_RADIO_H_
#define KAV_ACTIONS_RADIO_H_

#include <optional>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

struct RunState;

// The two bytes of a frequency code, low byte first, from the padded
// frequency text: BCD of characters 5-6 and of characters 2-3 for a radio or
// VOR frequency; BCD of characters 2-3 and character 1 for an NDB. nullopt,
// after checkByteValue's line for the first value that does not fit a byte
// (low byte's value first).
std::optional<Bytes> frequencyCode(RunState& run, std::string_view text, bool ndbRule);

// Adds one radio message object; with atisMode its message carries the
// identifier and the information codes. Resets the parameters once the
// object is added.
void addRadioEntry(RunState& run);

// Adds one 20-byte beacon of navaidType (29: VOR, else NDB). Resets nothing:
// the range it defaults to 128 stays for the instructions that follow.
void addNavaid(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RADIO_H_
