/*
 * Reads a record from the transfer file, optionally overrides its range field, and adds it to the
 * class named in the working values.
 */
#include <string>

#include "common/text_format.h"

#include "store/parameter_reset.h"
#include "store/replacement_store.h"
#include "store/report_file.h"
#include "store/run_state.h"
#include "store/scenery_format.h"
#include "store/transfer_file.h"

#include "objects/import_export.h"
#include "objects/object_checks.h"

namespace kav {

void importObject(RunState& run) {
  const WorkingValues& w = run.work;
  if (checkObjectClass(run, w.transferClass)) return;
  Bytes bytes = readImportFile(run, w.transferFileName);
  // A record too short to have a range field is imported as it is.
  if (run.params.rangeValue >= 0 && bytes.size() >= kRangeOffset + 2) {
    storeU16(bytes, kRangeOffset, static_cast<uint16_t>(run.params.rangeValue));
  }
  // Number 0 means nothing is reported as imported, yet the parameters are still reset below.
  if (int16_t number = addWholeRecord(run, w.transferClass, bytes)) {
    reportLine(run, " Imported: " + w.transferFileName + " as element type" +
                        printedNumber(w.transferClass) + "  #" + printedNumber(number));
  }
  resetInstructionParams(run);
}

}  // namespace kav
