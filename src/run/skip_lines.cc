/*
 * Maps each skip reason to its fixed line, counts the skip and writes the line to console and
 * report. The count feeds both the summary line and the strict verdict, where a single skip is
 * enough, so a handler that refuses an instruction calls reportSkip once for it.
 */
#include "run/skip_lines.h"

#include "run/report_file.h"
#include "run/run_state.h"

namespace kav {
namespace {

// The exact text of the line.
std::string_view skipLine(SkipReason reason) {
  // There is no default case, so a compiler that checks enum switches can point out a new reason
  // that has no line yet.
  switch (reason) {
    case SkipReason::kNoSuchObjectType:
      return "  Instruction skipped (no such object type)";
    case SkipReason::kNoSuchObject:
      return "  Instruction skipped (no such object)";
    case SkipReason::kNoSuchElement:
      return "  Instruction skipped (no such element)";
    case SkipReason::kDeletedElement:
      return "  Instruction skipped (deleted element)";
    case SkipReason::kAlteredElement:
      return "  Instruction skipped (altered element)";
    case SkipReason::kElementTooShort:
      return "  Instruction skipped (element too short)";
    case SkipReason::kElementTooLong:
      return "  Instruction skipped (element too long)";
    case SkipReason::kTooManyElements:
      return "  Instruction skipped (too many elements)";
    case SkipReason::kBadSceneryFile:
      return "  Instruction skipped (bad scenery file)";
    case SkipReason::kFileInUse:
      return "  Instruction skipped (file in use)";
    case SkipReason::kCannotCreateFile:
      return "  Instruction skipped (cannot create file)";
    // This line has its own wording, so a search for "Instruction skipped (" does not find it.
    case SkipReason::kOverFilesizeLimit:
      return "*** Exceeding filesize limit, instruction skipped ***";
  }
  return "";
}
}  // namespace

void reportSkip(RunState& run, SkipReason reason) {
  ++run.tally.skipped;
  consoleAndReport(run, skipLine(reason));
}

}  // namespace kav
