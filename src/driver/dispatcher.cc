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

void dispatchInstruction(RunState& run, std::string item) {
  // Trimmed where it lies and kept once: a long item is held a single time
  // through the branch and the echo.
  const size_t last = item.find_last_not_of(' ');
  item.erase(last == std::string::npos ? 0 : last + 1);
  item.erase(0, item.find_first_not_of(' '));
  run.work.instructionText = std::move(item);
  const std::string& text = run.work.instructionText;
  // Before the files are open the output size is not known yet.
  if (run.files.filesOpen && !checkOutputSizeLimit(run)) {
    run.sizeLimitEnded = true;
    saveOutputFile(run);
    endRun(run);
  }
  const KeywordRow* row = findKeyword(text);
  if (row != nullptr) runHandler(run, *row);
  echoInstruction(run, text, row == nullptr);
  // Released once echoed: a long comment is not held while the next item is
  // read.
  std::string().swap(run.work.instructionText);
}

void echoInstruction(RunState& run, std::string_view text, bool comment) {
  if (!run.files.filesOpen) return;
  // Built in one buffer: " Ref:", the number, the zone, then the item.
  std::string line;
  line.reserve(32 + text.size());
  line = " Ref:";
  appendPrintedNumber(line, run.settings.instructionCount);
  padToZone(line);
  if (comment) {
    line.append("Comment: ").append(text);
  } else {
    line += "Instruction: ";
    appendUpperAscii(line, text);
  }
  consoleAndReport(run, line);
  if (run.settings.diagnose) {
    reportLine(run, " E:" + decimalField(run.params.positionEast) +
                        "  N:" + decimalField(run.params.positionNorth) +
                        "  H:" + integerField(run.params.heading, 3));
  }
}

}  // namespace kav
