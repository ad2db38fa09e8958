/*
 * Passes the class and object number that readAddress leaves in run.work to markForDeletion,
 * opening the working files in between.
 */
#include "actions/delete.h"

#include "run/instruction_reader.h"
#include "run/run_state.h"

#include "store/working_files.h"

#include "toolkit/object_checks.h"

namespace kav {

void deleteAction(RunState& run) {
  WorkingValues& w = run.work;
  readAddress(run, w.currentClass, w.currentObject);
  openWorkingFiles(run);
  markForDeletion(run, w.currentClass, w.currentObject, run.settings.deletePrompt);
}

}  // namespace kav
