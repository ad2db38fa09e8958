// The action instructions. The dispatcher has opened the working files (for
// some after their values function has read the values); each branch sets the
// working values its handler reads and runs the handler.
#include <string>

#include "common/run_end.h"

#include "format/encoders.h"

#include "run/instruction_reader.h"
#include "run/parameter_reset.h"
#include "run/run_state.h"

#include "store/replacement_store.h"
#include "store/save.h"
#include "store/working_files.h"

#include "toolkit/object_checks.h"

#include "actions/buildings.h"
#include "actions/ils_gate.h"
#include "actions/library.h"
#include "actions/lines.h"
#include "actions/radio.h"
#include "actions/range.h"
#include "actions/runways.h"
#include "actions/shapes.h"
#include "actions/taxiways.h"
#include "actions/transfer.h"

#include "driver/instruction_branches.h"

namespace kav {
namespace {

bool exactMode(const RunState& run) { return run.params.selectMode == "exact"; }

}  // namespace

// Inside a macro file "save" is ignored entirely: a macro file describes a
// piece of scenery, the main file decides when to write.
void saveInstruction(RunState& run) {
  if (run.settings.macroActive) return;
  openWorkingFiles(run);
  saveOutputFile(run);
}

void endInstruction(RunState&) {}

void reportInstruction(RunState& run) { resetInstructionParams(run); }

void libraryInstruction(RunState& run) { addLibraryObject(run); }

// The object looked up by its kind is taken over and deleted; the library
// object is placed whether it was found or not.
void replaceInstruction(RunState& run) {
  const std::string kind = readWord(run);
  if (kind == "ils") {
    locateIls(run);
  } else if (kind == "gate") {
    locateGate(run);
  }
  addLibraryObject(run);
}

void ilsInstruction(RunState& run) { locateIls(run); }

void gateInstruction(RunState& run) { locateGate(run); }

void vorInstruction(RunState& run) {
  run.work.navaidType = 29;
  addNavaid(run);
}

void ndbInstruction(RunState& run) {
  run.work.navaidType = 5;
  addNavaid(run);
}

void atisInstruction(RunState& run) {
  run.work.atisMode = true;
  addRadioEntry(run);
}

void comInstruction(RunState& run) {
  run.work.atisMode = false;
  addRadioEntry(run);
}

void hazardInstruction(RunState& run) {
  run.work.hazardMode = true;
  runBuildingLighting(run);
}

void buildingInstruction(RunState& run) {
  run.work.buildingMode = true;
  runBuildingLighting(run);
}

void runwayInstruction(RunState& run) { runRunwayLighting(run); }

void polyInstruction(RunState& run) {
  run.work.currentClass = 2;
  editShapeElements(run);
}

void riverInstruction(RunState& run) {
  run.work.currentClass = 3;
  editShapeElements(run);
}

void roadInstruction(RunState& run) {
  run.work.currentClass = 4;
  editShapeElements(run);
}

void patchInstruction(RunState& run) {
  run.work.currentClass = 2;
  InstructionParams& p = run.params;
  // Without a selection, "patch" takes a colour number and the one colour
  // its polygons get: the handler runs as after "color", so the given colour
  // is used rather than the ColourTable, and colourGiven is clear afterwards.
  bool colourValues = p.selectMode == "none";
  if (colourValues) {
    p.selectMode = "color";
    p.objectNumber = readInteger(run);
    p.dayColour = p.duskColour = p.nightColour = readInteger(run);
    p.colourGiven = true;
  }
  p.patchMode = true;
  editShapeElements(run);
  p.patchMode = false;
  if (colourValues) p.colourGiven = false;
}

void lineInstruction(RunState& run) {
  run.work.currentClass = 5;
  editLineElements(run);
}

void taxiInstruction(RunState& run) {
  run.work.currentClass = 5;
  makeTaxiways(run);
  run.params.dayOff = false;
  run.params.dayLine = false;
}

void deleteValues(RunState& run) {
  readAddress(run, run.work.currentClass, run.work.currentObject);
}

void deleteInstruction(RunState& run) {
  markForDeletion(run, run.work.currentClass, run.work.currentObject, run.settings.deletePrompt);
}

void setrangeValues(RunState& run) {
  readAddress(run, run.work.transferClass, run.work.transferObject);
  run.work.rangeSetting = scaleByUnits(readInteger(run), run.params.unitsFactor);
}

void setrangeInstruction(RunState& run) { setObjectRange(run); }

void importValues(RunState& run) {
  run.work.transferFileName = readText(run);
  if (exactMode(run)) {
    run.work.transferClass = run.params.objectClass;
  } else if (run.params.classGiven) {
    run.work.transferClass = run.params.objectClass;
    run.params.classGiven = false;
  } else {
    run.work.transferClass = readInteger(run);
  }
}

void exportValues(RunState& run) {
  run.work.transferFileName = readText(run);
  readAddress(run, run.work.transferClass, run.work.transferObject);
}

void importInstruction(RunState& run) { importObject(run); }

void exportInstruction(RunState& run) { exportObject(run); }

}  // namespace kav
