#include "objects/object_checks.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/console.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "store/replacement_store.h"
#include "store/report_file.h"
#include "store/run_ends.h"
#include "store/run_state.h"
#include "store/scenery_format.h"

namespace kav {

bool checkObjectElement(RunState& run, int32_t k, int32_t i) {
  if (k < 1 || k > kClassCount) {
    consoleAndReport(run, "  Instruction skipped (no such object type)");
    return true;
  }
  if (i < 1 || i > run.classTable[k].objectCount) {
    consoleAndReport(run, "  Instruction skipped (no such element)");
    return true;
  }
  if (readObjectBytes(run, k, i).empty()) {
    consoleAndReport(run, "  Instruction skipped (deleted element)");
    return true;
  }
  return false;
}

bool checkObjectClass(RunState& run, int32_t k) {
  if (k >= 1 && k <= kClassCount) return false;
  consoleAndReport(run, "  Instruction skipped (no such object)");
  return true;
}

bool checkElementUnaltered(RunState& run, int32_t k, int32_t i) {
  // The tag bytes themselves are not compared: any tag marks an altered object.
  if (!hasTagCommand(readObjectBytes(run, k, i))) return false;
  consoleAndReport(run, "  Instruction skipped (altered element)");
  return true;
}

void markForDeletion(RunState& run, int32_t k, int32_t i, bool confirmAtSave) {
  // Set before the check: a deletion that is then skipped still makes the
  // save ask.
  if (confirmAtSave) run.pendingDeletionConfirm = true;
  if (checkObjectElement(run, k, i)) return;
  consoleAndReport(run, "  Marking object " + printedNumber(k) + " element " + printedNumber(i) +
                            " for deletion");
  // The output only shrinks here, so no limit test.
  // Saturating: shared sections of a hostile input can subtract more than
  // was ever charged.
  run.runningOutputSize = static_cast<int32_t>(
      std::max<int64_t>(int64_t{run.runningOutputSize} - objectLength(run, k, i),
                        std::numeric_limits<int32_t>::min()));
  storeReplacement(run, k, i, "");
}

void reportInvalidOption(RunState& run) {
  std::string question = " " + upperAscii(run.params.selectMode) + " is not a valid option (" +
                         upperAscii(run.work.instructionText) + ") ";
  if (confirmProceed(run.console, question)) return;
  run.console.line(" KAV aborted by user...");
  endRunAbnormally(run, kExitAborted);
}

}  // namespace kav
