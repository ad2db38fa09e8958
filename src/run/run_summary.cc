/*
 * Compares the object index with the replacement store to count what the output changes, and
 * combines that with the run's tally for the summary line and the strict verdict. The run state is
 * only read.
 */
#include "run/run_summary.h"

namespace kav {

OutputCounts countOutputObjects(const RunState& run) {
  OutputCounts counts;
  for (int k = 1; k <= kClassCount; ++k) {
    for (int i = 1; i <= run.classTable[k].objectCount; ++i) {
      const ObjectEntry& object = run.objectTable[k][i];
      // An object with start 120 and replacement length 40 counts as changed, with length 0 as
      // deleted; without a replacement it is not counted.
      if (object.replacementIndex == 0) continue;
      const bool empty = run.store.entries[object.replacementIndex].length == 0;
      // Added objects have no input bytes, and the header lies at offset 0.
      if (object.start == 0 && object.end == 0) {
        // An object added and then deleted counts nowhere.
        if (!empty) ++counts.added;
      } else if (empty) {
        ++counts.deleted;
      } else {
        ++counts.changed;
      }
    }
  }
  return counts;
}

std::string summaryLine(const RunState& run) {
  const RunTally& tally = run.tally;
  // Counts from a save win, so edits made after it do not show in the line.
  const OutputCounts counts = tally.saved ? *tally.saved : countOutputObjects(run);
  return "kav: " + run.settings.instructionFileName + ": " + std::to_string(tally.actions) +
         " actions, " + std::to_string(counts.changed) + " changed, " +
         std::to_string(counts.added) + " added, " + std::to_string(counts.deleted) + " deleted, " +
         std::to_string(tally.skipped) + " skipped";
}

bool jobMissedSomething(const RunState& run) {
  return run.tally.skipped > 0 || run.tally.idleActions > 0;
}

}  // namespace kav
