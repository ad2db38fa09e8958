// Finding an ILS by its frequency and a gate by its number, so that the
// object placed next stands where the old one stood: the position and heading
// are taken over and the object found is deleted.
#ifndef KAV_ACTIONS_ILS_GATE_H_
#define KAV_ACTIONS_ILS_GATE_H_

#include <string>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

struct RunState;

// A frequency text as "freq" keeps it: trimmed, ".00" appended to a text of
// exactly 3 characters, then "00" appended ("109" -> "109.0000").
std::string padFrequencyText(std::string_view text);

// The two packed-decimal bytes an ILS holds for a padded frequency text:
// the digits after the point (characters 5-6), then those before it without
// the leading 1 (characters 2-3). "109.3500" -> 0x35 0x09.
Bytes ilsFrequencyCode(std::string_view frequencyText);

// "ils": reads the frequency item into frequencyText and takes over the
// first 24-byte ILS navaid on that frequency ("  ILS found" / "  ILS not
// found" in the report). Resets nothing.
void locateIls(RunState& run);

// "gate": reads the gate number item and takes over the first 57-byte gate
// with that number ("  Gate found: (##)" / "  Gate not found: (##)").
// Resets nothing.
void locateGate(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_ILS_GATE_H_
