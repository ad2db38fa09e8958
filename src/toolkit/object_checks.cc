/*
 * Decides whether an instruction may touch an object, and reports the reason when it may not.
 * checkObjectElement comes first on the paths that read or delete an object, since the later steps
 * rely on a valid class and number. Reading then goes through the value, alteration and length
 * checks, while deletion goes on straight to the store.
 */
#include "toolkit/object_checks.h"

#include "common/console.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/end_of_run.h"
#include "run/report_file.h"
#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/replacement_store.h"

#include "toolkit/value_checks.h"

namespace kav {

bool checkObjectElement(RunState& run, int32_t k, int32_t i) {
  if (k < 1 || k > kClassCount) {
    reportSkip(run, SkipReason::kNoSuchObjectType);
    return true;
  }
  // The class was checked above, so it can index classTable here; numbers start at 1, and an empty
  // class has no valid one.
  if (i < 1 || i > run.classTable[k].objectCount) {
    reportSkip(run, SkipReason::kNoSuchElement);
    return true;
  }
  // A deleted object keeps its number but has length 0, so the range test above does not catch it.
  if (objectLength(run, k, i) == 0) {
    reportSkip(run, SkipReason::kDeletedElement);
    return true;
  }
  return false;
}

bool checkObjectClass(RunState& run, int32_t k) {
  if (k >= 1 && k <= kClassCount) return false;
  reportSkip(run, SkipReason::kNoSuchObject);
  return true;
}

bool checkElementUnaltered(RunState& run, std::string_view bytes) {
  if (!hasTagCommand(bytes)) return false;
  reportSkip(run, SkipReason::kAlteredElement);
  return true;
}

std::optional<std::string_view> viewObjectForAction(RunState& run, int32_t k, int32_t i,
                                                    const ObjectRequirements& needs) {
  if (checkObjectElement(run, k, i)) return std::nullopt;
  // The values are judged before the object's bytes are fetched, and the first bad one ends the
  // loop, so one instruction gives at most one such line.
  for (int32_t value : needs.byteValues) {
    if (!checkByteValue(run, value)) return std::nullopt;
  }
  const std::string_view bytes = viewObjectBytes(run, k, i);
  if (needs.unaltered && checkElementUnaltered(run, bytes)) return std::nullopt;
  // With the default minimum of 0 this never fails; a size equal to the minimum passes.
  if (static_cast<int64_t>(bytes.size()) < needs.minimumLength) {
    reportSkip(run, SkipReason::kElementTooShort);
    return std::nullopt;
  }
  return bytes;
}

std::optional<Bytes> readObjectForAction(RunState& run, int32_t k, int32_t i,
                                         const ObjectRequirements& needs) {
  std::optional<std::string_view> bytes = viewObjectForAction(run, k, i, needs);
  if (!bytes) return std::nullopt;
  // The copy stays usable after the store changes, which the view it is made from does not.
  return Bytes(*bytes);
}

void markForDeletion(RunState& run, int32_t k, int32_t i, bool confirmAtSave) {
  // Set before the check: a deletion that is then skipped still makes the
  // save ask.
  if (confirmAtSave) run.pendingDeletionConfirm = true;
  if (checkObjectElement(run, k, i)) return;
  consoleAndReport(run, "  Marking object " + printedNumber(k) + " element " + printedNumber(i) +
                            " for deletion");
  deleteObject(run, k, i);
}

void reportInvalidOption(RunState& run) {
  std::string question = " " + upperAscii(run.params.selectMode.word) + " is not a valid option (" +
                         upperAscii(run.work.instructionText) + ") ";
  // Agreeing to go on counts the instruction as skipped; the caller must still not act on any
  // object.
  if (confirmProceedReported(run, question)) {
    ++run.tally.skipped;  // a refused selection, the run going on
    return;
  }
  endRunAborted(run);
}

}  // namespace kav
