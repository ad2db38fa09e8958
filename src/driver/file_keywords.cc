// The directory and file-name instructions. They only record texts; the
// working files are opened from them at the first action.
#include "driver/file_keywords.h"

#include "common/file_names.h"

#include "run/instruction_reader.h"
#include "run/run_state.h"

namespace kav {
namespace {

// Inside a macro file a directory that is already set stays, and its value
// item is not read: it is dispatched next as an item of its own.
void setDirectory(RunState& run, std::string& dir) {
  if (!dir.empty() && run.settings.macroActive) return;
  dir = ensureTrailingBackslash(readFileName(run));
}

// The name is always read; a macro file cannot change it.
void setScenery(RunState& run, std::string& name) {
  std::string value = readFileName(run);
  if (run.settings.macroActive) return;
  name = sceneryFileName(value);
}

}  // namespace

std::string sceneryFileName(std::string_view value) { return withDefaultExtension(value, ".sc1"); }

void outdirInstruction(RunState& run) { setDirectory(run, run.settings.outDir); }

void indirInstruction(RunState& run) { setDirectory(run, run.settings.inDir); }

void libdirInstruction(RunState& run) { setDirectory(run, run.settings.libDir); }

void outputInstruction(RunState& run) { setScenery(run, run.settings.outputName); }

void inputInstruction(RunState& run) { setScenery(run, run.settings.inputName); }

}  // namespace kav
