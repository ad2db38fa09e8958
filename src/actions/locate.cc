#include "actions/locate.h"

#include "common/little_endian.h"

#include "run/current_position.h"
#include "run/instruction_reader.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/object_checks.h"

namespace kav {

void locateObject(RunState& run) {
  WorkingValues& w = run.work;
  readAddress(run, w.currentClass, w.currentObject);
  if (checkObjectElement(run, w.currentClass, w.currentObject)) return;
  Bytes bytes = readObjectBytes(run, w.currentClass, w.currentObject);
  // Buildings carry 8 more bytes before their reference point.
  size_t k = w.currentClass == 9 ? 8 : 0;
  if (bytes.size() < k + 23 || byteAt(bytes, k + 9) != '$') {
    reportLine(run, " LOCATE could not determine postion");
    return;
  }
  takePosition(run.params, bytes, k + 11, k + 19);
}

}  // namespace kav
