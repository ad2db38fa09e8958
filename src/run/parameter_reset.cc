/*
 * Restores defaults first, then fills in what depends on the macro or the input.
 */
#include "run/parameter_reset.h"

#include "run/run_state.h"

namespace kav {

void resetInstructionParams(RunState& run) {
  InstructionParams& p = run.params;
  // The cast limits the assignment to the base part, so position and colours survive.
  static_cast<ResetParameters&>(p) = ResetParameters{};
  if (run.settings.macroActive) {
    p.headingCode = run.macro.baseHeadingCode;
    p.heading = run.macro.baseHeading;
  }
  if (p.northCode.empty()) {
    p.northCode = run.inputHeader.centreNorthCode;
    p.positionNorth = run.inputHeader.centreNorth;
  }
  if (p.eastCode.empty()) {
    p.eastCode = run.inputHeader.centreEastCode;
    p.positionEast = run.inputHeader.centreEast;
  }
}

}  // namespace kav
