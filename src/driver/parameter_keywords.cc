// Placeholder branches: read the values only.
#include "store/run_state.h"
#include "store/working_files.h"

#include "driver/instruction_branches.h"
#include "driver/instruction_values.h"

namespace kav {

void filesizeInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void diagnoseInstruction(RunState& run) { (void)run; }

void delpromptInstruction(RunState& run) { (void)run; }

void centerInstruction(RunState& run) { (void)run; }

void northInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void eastInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void relativeInstruction(RunState& run) {
  readText(run);
  readText(run);
  (void)run;
}

void altInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void headingInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void pitchInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void bankInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void fsnorthInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void xInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void yInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void zInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void scaleInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void x4Instruction(RunState& run) { (void)run; }

void x16Instruction(RunState& run) { (void)run; }

void sizeInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void unitsInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void typeInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void findInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void numberInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void allInstruction(RunState& run) { (void)run; }

void exactInstruction(RunState& run) {
  readText(run);
  readText(run);
  (void)run;
}

void colorInstruction(RunState& run) {
  readText(run);
  readText(run);
  readText(run);
  (void)run;
}

void mapInstruction(RunState& run) {
  readText(run);
  readText(run);
  readText(run);
  (void)run;
}

void filterInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void dotsInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void dayoffInstruction(RunState& run) { (void)run; }

void daylineInstruction(RunState& run) { (void)run; }

void lightsInstruction(RunState& run) { (void)run; }

void lightcolorInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void customInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void rwyneInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void rwyseInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void rwynwInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void rwyswInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void msg1Instruction(RunState& run) {
  readText(run);
  (void)run;
}

void msg2Instruction(RunState& run) {
  readText(run);
  (void)run;
}

void msg3Instruction(RunState& run) {
  readText(run);
  (void)run;
}

void idInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void freqInstruction(RunState& run) {
  readText(run);
  (void)run;
}

void locateInstruction(RunState& run) {
  readText(run);
  readText(run);
  openWorkingFiles(run);
  (void)run;
}

}  // namespace kav
