// "export" copies one object, as it stands in the run, into a file of its
// own; "import" adds the contents of such a file as a new object.
#ifndef KAV_ACTIONS_TRANSFER_H_
#define KAV_ACTIONS_TRANSFER_H_

#include <cstdint>
#include <string>

namespace kav {

struct RunState;

// What "import" and "export" read: the file's name, exactly as given, and
// the object's class (and, for "export", its number).
struct TransferRequest {
  std::string fileName;
  int16_t k = 0, i = 0;
};

// "import": the name, then the class: objectClass under "exact" or when
// "class" gave one (which this uses up), else read from the next item.
TransferRequest readImportRequest(RunState& run);

// "export": the name, then the address (or objectClass and selectOperand
// under "exact").
TransferRequest readExportRequest(RunState& run);

// The keyword handlers of "import" and "export" (and "imp", "exp"): each
// reads its values, opens the working files (so that no value is read after
// the listing), then does its work.
//
// "import" adds the bytes of the named file (none when it is missing) as a
// new object of class k, with rangeValue in its range field when that is 0 or
// more and the record has one; report line
// " Imported: NAME as element type k   # n ".
void importObject(RunState& run);
// "export" writes object (k, i) as the whole of the named file. A skipped
// object, a name that is one of the run's files or a file that cannot be
// created leaves the parameters set.
void exportObject(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_TRANSFER_H_
