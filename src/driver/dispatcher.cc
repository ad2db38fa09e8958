#include "driver/dispatcher.h"

#include <string>

#include "common/text_format.h"

#include "store/replacement_store.h"
#include "store/run_state.h"
#include "store/save.h"

#include "driver/keyword_table.h"

namespace kav {

void dispatchInstruction(RunState& run, std::string_view item) {
  std::string text = TrimBlanks(item);
  std::string keyword = LowerAscii(text);
  run.work.instructionText = text;
  // Before the files are open the output size is not known yet.
  if (run.files.filesOpen && !chargeOutputSize(run, 0)) {
    saveOutputFile(run);
    endRun(run);
  }
  const KeywordRow* row = findKeyword(keyword);
  if (row != nullptr) row->branch(run);
  echoInstruction(run, text, row == nullptr);
}

void echoInstruction(RunState& run, std::string_view text, bool comment) {
  if (!run.files.filesOpen) return;
  std::string line = " Ref:" + PrintedNumber(run.settings.instructionCount);
  PadToZone(line);
  line += comment ? "Comment: " + std::string(text) : "Instruction: " + UpperAscii(text);
  consoleAndReport(run, line);
  if (run.settings.diagnose) {
    reportLine(run, " E:" + DecimalField(run.params.positionEast) +
                        "  N:" + DecimalField(run.params.positionNorth) +
                        "  H:" + IntegerField(run.params.heading, 3));
  }
}

}  // namespace kav
