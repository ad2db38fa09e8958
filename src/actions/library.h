// Placing a ready-made object from a library scenery file at the position,
// heading and values of the instruction parameters, and finding the ILS or
// gate it replaces: "library", "replace", "ils" and "gate". A lookup takes
// over the position and heading of the object found and deletes it.
#ifndef KAV_ACTIONS_LIBRARY_H_
#define KAV_ACTIONS_LIBRARY_H_

namespace kav {

struct RunState;

// "library": reads the file-name item, applies the file's patch table and
// adds the object to class objectClass (8 when outside 1-9). A missing file
// asks whether to go on (any answer but "y" aborts the run); an unknown patch
// code ends the run. A missing or bad file and a custom value that does not
// fit its field leave the parameters as they are; every other path ends with
// the reset.
void addLibraryObject(RunState& run);

// "replace": reads the kind item ("ils" or "gate"), takes over and deletes
// the object of that kind looked up as "ils" or "gate" do, and places the
// library object whether it was found or not.
void replaceAction(RunState& run);

// "ils": reads the frequency item into frequencyText and takes over the
// first 24-byte ILS navaid on that frequency ("  ILS found" / "  ILS not
// found" in the report). Resets nothing.
void locateIls(RunState& run);

// "gate": reads the gate number item and takes over the first 57-byte gate
// with that number ("  Gate found: (##)" / "  Gate not found: (##)").
// Resets nothing.
void locateGate(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_LIBRARY_H_
