#include "driver/dispatcher.h"

#include <cstdint>
#include <string>

#include "common/text_format.h"

#include "run/end_of_run.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"
#include "store/save.h"
#include "store/working_files.h"

#include "driver/keyword_table.h"

namespace kav {
namespace {

void runHandler(RunState& run, const KeywordRow& row) {
  if (row.kind == KeywordKind::kAction && row.facts.opening == FileOpening::kBeforeHandler) {
    openWorkingFiles(run);
  }
  const int64_t effectsBefore = run.tally.effects;
  row.handler(run);
  // Counted once it has run: a report-only run ends inside the opening.
  // "save" and "end" are the job's frame, not its work.
  if (row.kind != KeywordKind::kAction || row.name == "save" || row.name == "end") return;
  ++run.tally.actions;
  if (run.tally.effects == effectsBefore) ++run.tally.idleActions;
}

}  // namespace

void dispatchInstruction(RunState& run, std::string_view item) {
  std::string text = trimBlanks(item);
  std::string keyword = lowerAscii(text);
  run.work.instructionText = text;
  // Before the files are open the output size is not known yet.
  if (run.files.filesOpen && !checkOutputSizeLimit(run)) {
    run.sizeLimitEnded = true;
    saveOutputFile(run);
    endRun(run);
  }
  const KeywordRow* row = findKeyword(keyword);
  if (row != nullptr) runHandler(run, *row);
  if (run.files.filesOpen) endInstructionReads(run);
  echoInstruction(run, text, row == nullptr);
}

void echoInstruction(RunState& run, std::string_view text, bool comment) {
  if (!run.files.filesOpen) return;
  std::string line = " Ref:" + printedNumber(run.settings.instructionCount);
  padToZone(line);
  line += comment ? "Comment: " + std::string(text) : "Instruction: " + upperAscii(text);
  consoleAndReport(run, line);
  if (run.settings.diagnose) {
    reportLine(run, " E:" + decimalField(run.params.positionEast) +
                        "  N:" + decimalField(run.params.positionNorth) +
                        "  H:" + integerField(run.params.heading, 3));
  }
}

}  // namespace kav
