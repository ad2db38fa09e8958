/*
 * Gives handlers their instruction values: every reader takes its item from the source that is
 * current at the call, and the typed readers then convert it. Reading consumes the item, so the
 * order of calls decides which value lands in which variable.
 */
#include "run/instruction_reader.h"

#include <string>

#include "common/number_text.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "run/run_state.h"

namespace kav {

InstructionSource& currentSource(RunState& run) {
  return run.settings.macroActive ? run.files.macroSource : run.files.mainSource;
}

std::string readInstructionItem(RunState& run) {
  InstructionSource& source = currentSource(run);
  // Checked before the read, so an instruction cut off by the end of its source ends the run
  // instead of going on with a made-up value.
  if (source.exhausted()) {
    failEnvironment(source.name() + " ends inside the values of \"" + run.work.instructionText +
                    "\" (line " + std::to_string(run.work.instructionLine) + ")");
  }
  std::string item = source.readItem();
  if (source.takeLoneLfWarning() && run.files.loneLfWarned.insert(source.name()).second) {
    run.console.errorLine("kav: warning: " + source.name() +
                          " has line ends without CR; such lines are read as one item");
  }
  // Read as written, but said: a stray quote otherwise swallows the rest of
  // the job without a word.
  if (source.lastItemUnclosed() && source.exhausted()) {
    run.console.errorLine("kav: warning: " + source.name() + " line " +
                          std::to_string(source.lastItemLine()) +
                          ": the quote opened here does not close; the rest of the file was read "
                          "as one value");
  }
  return item;
}

double readNumber(RunState& run) { return parseNumber(readInstructionItem(run)); }

// An item of 2.5 gives 2, 3.5 gives 4, 40000 gives 32767, and an item without a number gives 0.
int16_t readInteger(RunState& run) { return toInteger16(readNumber(run)); }

std::string readWord(RunState& run) { return lowerAscii(trimBlanks(readInstructionItem(run))); }

std::string readText(RunState& run) { return readInstructionItem(run); }

std::string readFileName(RunState& run) {
  std::string item = readInstructionItem(run);
  return currentSource(run).fileName(std::move(item));
}

void readAddress(RunState& run, int16_t& k, int16_t& i) {
  // No item is consumed in this case, so the handler's next read gets the first item after the
  // keyword.
  if (run.params.selectMode.mode == SelectionMode::kExact) {
    k = run.params.objectClass;
    i = run.params.selectOperand;
  } else {
    // Two separate statements keep the class read ahead of the object number.
    k = readInteger(run);
    i = readInteger(run);
  }
}

}  // namespace kav
