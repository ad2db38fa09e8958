/*
 * Takes the position codes out of one object's reference point into the instruction parameters,
 * which are not reset here, so the position stays for the instructions that follow.
 */
#include "actions/locate.h"

#include "common/little_endian.h"

#include "format/scenery_format.h"

#include "run/current_position.h"
#include "run/instruction_reader.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/object_checks.h"

namespace kav {

void locateAction(RunState& run) {
  WorkingValues& w = run.work;
  readAddress(run, w.currentClass, w.currentObject);
  if (checkObjectElement(run, w.currentClass, w.currentObject)) return;
  Bytes bytes = readObjectBytes(run, w.currentClass, w.currentObject);
  // The point is looked for at one fixed offset per class, not searched for as "setrange" does.
  const size_t at =
      kReferencePointOffset + (w.currentClass == kBuildingClass ? kBuildingReferenceShift : 0);
  // The length test comes first, so byteAt and takePosition stay inside the record.
  if (bytes.size() < at + kReferencePointLength || byteAt(bytes, at) != kReferencePointLead) {
    reportLine(run, " LOCATE could not determine postion");
    return;
  }
  takePosition(run.params, bytes, at + kReferenceEastOffset, at + kReferenceNorthOffset);
  ++run.tally.effects;
}

}  // namespace kav
