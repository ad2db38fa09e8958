// Radio message objects ("atis", "com", "atc") and VOR and NDB beacons
// ("vor", "ndb"): whole navaid objects built from the instruction parameters
// at the current position and added to class 1.
#ifndef KAV_ACTIONS_RADIO_H_
#define KAV_ACTIONS_RADIO_H_

namespace kav {

struct RunState;

// The message of a radio entry: with the identifier and the information
// codes ("atis"), or the messages alone ("com", "atc").
enum class RadioEntryKind { kAtis, kCom };

// The beacon a navaid entry adds.
enum class NavaidKind { kVor, kNdb };

// Adds one radio message object of `kind`. Resets the parameters once the
// object is added.
void addRadioEntry(RunState& run, RadioEntryKind kind);

// Adds one 20-byte beacon of `kind`. Resets nothing: the range it defaults to
// 128 stays for the instructions that follow.
void addNavaid(RunState& run, NavaidKind kind);

// The keyword handlers: "atis", "com" (and "atc"), "vor", "ndb".
void atisAction(RunState& run);
void comAction(RunState& run);
void vorAction(RunState& run);
void ndbAction(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RADIO_H_
