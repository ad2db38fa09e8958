/*
 * Moves single objects between the run and files of their own. Each handler fills a
 * TransferRequest from the instruction, opens the working files and hands the request to its
 * worker, which checks the object before it touches a file. When that check returns true the
 * worker leaves at once, with the parameters still set.
 */
#include "actions/transfer.h"

#include <optional>
#include <string>

#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/instruction_reader.h"
#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/replacement_store.h"
#include "store/transfer_file.h"
#include "store/working_files.h"

#include "toolkit/object_checks.h"

namespace kav {

TransferRequest readImportRequest(RunState& run) {
  TransferRequest request;
  request.fileName = readFileName(run);
  InstructionParams& p = run.params;
  // Both of the first branches take objectClass, but only the second clears classGiven; under
  // kExact the flag stays as it was.
  if (p.selectMode.mode == SelectionMode::kExact) {
    request.k = p.objectClass;
  } else if (p.classGiven) {
    request.k = p.objectClass;
    p.classGiven = false;
  } else {
    request.k = readInteger(run);
  }
  return request;
}

TransferRequest readExportRequest(RunState& run) {
  TransferRequest request;
  request.fileName = readFileName(run);
  readAddress(run, request.k, request.i);
  return request;
}

namespace {

void importRequested(RunState& run, const TransferRequest& request) {
  if (checkObjectClass(run, request.k)) return;
  Bytes bytes = readImportFile(run, request.fileName);
  // A record too short to have a range field is imported as it is.
  if (run.params.rangeValue >= 0 && bytes.size() >= kRangeOffset + 2) {
    // The size test covers both bytes of the field: a record of kRangeOffset + 1 bytes is added
    // unchanged.
    storeU16(bytes, kRangeOffset, static_cast<uint16_t>(run.params.rangeValue));
  }
  // A result of 0 skips only the report line; the parameters are reset either way.
  if (int16_t number = addWholeRecord(run, request.k, bytes)) {
    reportLine(run, " Imported: " + request.fileName + " as element type" +
                        printedNumber(request.k) + "  #" + printedNumber(number));
  }
  resetInstructionParams(run);
}

void exportRequested(RunState& run, const TransferRequest& request) {
  if (checkObjectElement(run, request.k, request.i)) return;
  const Bytes bytes = readObjectBytes(run, request.k, request.i);
  // An empty result is the success here; a reason is reported, and the export is not counted as an
  // effect.
  if (std::optional<SkipReason> refused = writeExportFile(run, request.fileName, bytes)) {
    reportSkip(run, *refused);
    return;
  }
  ++run.tally.effects;
  resetInstructionParams(run);
}

}  // namespace

void importObject(RunState& run) {
  const TransferRequest request = readImportRequest(run);
  openWorkingFiles(run);
  importRequested(run, request);
}

void exportObject(RunState& run) {
  const TransferRequest request = readExportRequest(run);
  openWorkingFiles(run);
  exportRequested(run, request);
}

}  // namespace kav
