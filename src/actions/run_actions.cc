#include "actions/run_actions.h"

#include "run/parameter_reset.h"
#include "run/run_state.h"

#include "store/save.h"
#include "store/working_files.h"

namespace kav {

void saveAction(RunState& run) {
  if (run.settings.macroActive) return;
  openWorkingFiles(run);
  saveOutputFile(run);
}

// Its work is the listing, which the opening of the files wrote.
void reportAction(RunState& run) {
  ++run.tally.effects;
  resetInstructionParams(run);
}

void endAction(RunState&) {}

}  // namespace kav
