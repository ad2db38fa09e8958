#include "run/parameter_reset.h"

#include "run/run_state.h"

namespace kav {

void resetInstructionParams(RunState& run) {
  InstructionParams& p = run.params;
  static_cast<ResetParameters&>(p) = ResetParameters{};
  if (run.settings.macroActive) {
    p.headingCode = run.macro.baseHeadingCode;
    p.heading = run.macro.baseHeading;
  }
  if (p.northCode.empty()) {
    p.northCode = run.centreNorthCode;
    p.positionNorth = run.centreNorth;
  }
  if (p.eastCode.empty()) {
    p.eastCode = run.centreEastCode;
    p.positionEast = run.centreEast;
  }
}

}  // namespace kav
