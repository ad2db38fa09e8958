// Placeholder branches: read the values only.
#include "store/run_state.h"

#include "driver/instruction_branches.h"
#include "driver/instruction_values.h"

namespace kav {

void macroInstruction(RunState& run) {
  readText(run);
  (void)run;
}

// No value is read for this keyword.
void dirInstruction(RunState& run) { (void)run; }

void outdirInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void indirInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void libdirInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void outputInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void inputInstruction(RunState& run) {
  readText(run);
  (void)run;
}

// Clears the flag that makes saveInstruction return at once, so a "save" that follows is carried
// out again.
void closeMacroFile(RunState& run) { run.settings.macroActive = false; }

}  // namespace kav
