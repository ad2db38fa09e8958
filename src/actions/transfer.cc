#include "actions/transfer.h"

#include <optional>
#include <string>

#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/replacement_store.h"
#include "store/transfer_file.h"

#include "toolkit/object_checks.h"

namespace kav {

void importObject(RunState& run) {
  const WorkingValues& w = run.work;
  if (checkObjectClass(run, w.transferClass)) return;
  Bytes bytes = readImportFile(run, w.transferFileName);
  // A record too short to have a range field is imported as it is.
  if (run.params.rangeValue >= 0 && bytes.size() >= kRangeOffset + 2) {
    storeU16(bytes, kRangeOffset, static_cast<uint16_t>(run.params.rangeValue));
  }
  if (int16_t number = addObject(run, w.transferClass, bytes)) {
    reportLine(run, " Imported: " + w.transferFileName + " as element type" +
                        printedNumber(w.transferClass) + "  #" + printedNumber(number));
  }
  resetInstructionParams(run);
}

void exportObject(RunState& run) {
  const WorkingValues& w = run.work;
  if (checkObjectElement(run, w.transferClass, w.transferObject)) return;
  const Bytes bytes = readObjectBytes(run, w.transferClass, w.transferObject);
  if (std::optional<SkipReason> refused = writeExportFile(run, w.transferFileName, bytes)) {
    reportSkip(run, *refused);
    return;
  }
  resetInstructionParams(run);
}

}  // namespace kav
