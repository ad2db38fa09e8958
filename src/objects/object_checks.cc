// Placeholder until the checks are built.
#include "objects/object_checks.h"

#include "common/console.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "store/run_state.h"

namespace kav {

bool checkObjectElement(RunState&, int32_t, int32_t) { return true; }
bool checkObjectClass(RunState&, int32_t) { return true; }
bool checkElementUnaltered(RunState&, int32_t, int32_t) { return true; }
void markForDeletion(RunState&, int32_t, int32_t, bool) {}

void reportInvalidOption(RunState& run) {
  std::string question = " " + UpperAscii(run.params.selectMode) + " is not a valid option (" +
                         UpperAscii(run.work.instructionText) + ") ";
  if (confirmProceed(run.console, question)) return;
  run.console.Line(" KAV aborted by user...");
  endRunAbnormally(run, kExitAborted);
}

}  // namespace kav
