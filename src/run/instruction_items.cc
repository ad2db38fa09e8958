/*
 * Hands out items one at a time, choosing the source afresh on each read, so a change of
 * macroActive takes effect at the next item.
 */
#include "run/instruction_items.h"

#include <string>

#include "common/run_end.h"

#include "run/run_state.h"

namespace kav {

InstructionSource& currentSource(RunState& run) {
  return run.settings.macroActive ? run.files.macroSource : run.files.mainSource;
}

std::string readInstructionItem(RunState& run) {
  InstructionSource& source = currentSource(run);
  if (source.exhausted()) {
    failEnvironment(source.name() + " ends inside the values of \"" + run.work.instructionText +
                    "\" (line " + std::to_string(run.work.instructionLine) + ")");
  }
  std::string item = source.readItem();
  // The insert runs only when a warning is due, and its second is false for a name already in the
  // set.
  if (source.takeLoneLfWarning() && run.files.loneLfWarned.insert(source.name()).second) {
    run.console.errorLine("kav: warning: " + source.name() +
                          " has line ends without CR; such lines are read as one item");
  }
  return item;
}

}  // namespace kav
