// "export" copies one object, as it stands in the run, into a file of its
// own; "import" adds the contents of such a file as a new object.
#ifndef KAV_ACTIONS_TRANSFER_H_
#define KAV_ACTIONS_TRANSFER_H_

namespace kav {

struct RunState;

// Writes object (transferClass, transferObject) as the whole of file
// transferFileName. A skipped object, a name that is one of the run's files
// or a file that cannot be created leaves the parameters set.
void exportObject(RunState& run);

// Adds the bytes of file transferFileName (none when it is missing) as a new
// object of class transferClass, with rangeValue in its range field when
// that is 0 or more and the record has one; report line
// " Imported: NAME as element type k   # n ".
void importObject(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_TRANSFER_H_
