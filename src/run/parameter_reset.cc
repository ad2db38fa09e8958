#include "run/parameter_reset.h"

#include "run/run_state.h"

namespace kav {

void resetInstructionParams(RunState& run) {
  InstructionParams& p = run.params;
  p.classGiven = false;
  p.unitsFactor = 1.0f;
  p.lightColour = 9;
  p.lights = false;
  p.dayOff = false;
  p.selectMode = SelectMode{};
  p.dots = 64;
  p.scale = -1;
  p.rangeValue = -1;
  p.objectClass = 8;
  for (int i = 1; i <= 20; ++i) p.customValue[i] = 0.5f;
  if (p.northCode.empty()) {
    p.northCode = run.centreNorthCode;
    p.positionNorth = run.centreNorth;
  }
  if (p.eastCode.empty()) {
    p.eastCode = run.centreEastCode;
    p.positionEast = run.centreEast;
  }
  p.altitudeCode = Bytes(4, '\0');
  p.pitchCode = Bytes(2, '\0');
  p.bankCode = Bytes(2, '\0');
  if (run.settings.macroActive) {
    p.headingCode = run.macro.macroBaseHeadingCode;
    p.heading = run.macro.macroBaseHeading;
  } else {
    p.headingCode = Bytes(2, '\0');
    p.heading = 0;
  }
  p.xCode = Bytes(2, '\0');
  p.yCode = Bytes(2, '\0');
  p.zCode = Bytes(2, '\0');
  for (int i = 1; i <= 3; ++i) p.messageText[i].clear();
}

}  // namespace kav
