/*
 * Switches the run to a second instruction source and back. Opening keeps the heading and position
 * of the call in run.macro and sets macroActive; closing clears that flag, drops the source, puts
 * the position back from the frame and then resets the parameters.
 */
#include "driver/macro_keywords.h"

#include <cstdint>
#include <string>

#include "common/console.h"
#include "common/file_names.h"
#include "common/instruction_source.h"

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/instruction_reader.h"
#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"

namespace kav {
namespace {

void openMacroFile(RunState& run, const std::string& name) {
  // Macro files do not nest; the name is dropped.
  if (run.settings.macroActive) return;
  announceFileOpening(run, name, "MACro file");
  InstructionSource source =
      openInstructionFile(macroFileName(name), "MACro file", run.files.currentFolder);

  MacroFrame& frame = run.macro;
  // Between -3599 and 3599: the heading in force at the call, before the
  // fsNorth correction that "heading" subtracted.
  frame.baseHeading = static_cast<int16_t>((run.settings.fsNorth + run.params.heading) % 3600);
  frame.baseHeadingCode = encodeAngle(frame.baseHeading);
  frame.savedEast = run.params.positionEast;
  frame.savedNorth = run.params.positionNorth;
  // The saved number cannot show that the code was empty, so this is kept apart; closeMacroFile
  // then restores an empty code instead of encoding the number.
  frame.eastWasEmpty = run.params.eastCode.empty();
  frame.northWasEmpty = run.params.northCode.empty();
  run.files.macroSource = std::move(source);
  run.settings.macroActive = true;
}

}  // namespace

std::string macroFileName(std::string_view name) { return withDefaultExtension(name, ".mac"); }

// The name is read before openMacroFile tests macroActive, so inside a macro file it is still
// consumed and not taken for the next keyword.
void macroInstruction(RunState& run) { openMacroFile(run, readFileName(run)); }

void dirInstruction(RunState& run) { openMacroFile(run, "dir"); }

void closeMacroFile(RunState& run) {
  run.settings.macroActive = false;
  run.files.macroSource = InstructionSource();
  MacroFrame& frame = run.macro;
  frame.baseHeading = 0;
  frame.baseHeadingCode = Bytes(2, '\0');
  InstructionParams& p = run.params;
  p.positionNorth = frame.savedNorth;
  p.northCode = frame.northWasEmpty ? Bytes() : encodeCoordinate(frame.savedNorth);
  p.positionEast = frame.savedEast;
  p.eastCode = frame.eastWasEmpty ? Bytes() : encodeCoordinate(frame.savedEast);
  resetInstructionParams(run);
}

}  // namespace kav
