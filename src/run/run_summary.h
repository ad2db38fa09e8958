// What a run did, as the line on stderr at its normal end says it, and what
// `kav --strict` judges a job by.
#ifndef KAV_RUN_RUN_SUMMARY_H_
#define KAV_RUN_RUN_SUMMARY_H_

#include <string>

#include "run/run_state.h"

namespace kav {

// The objects of the output as the index and the replacement store hold it
// now: input objects with stored bytes (changed) or none (deleted), and added
// objects that hold a record.
OutputCounts countOutputObjects(const RunState& run);

// "kav: NAME.DAT: A actions, C changed, N added, D deleted, S skipped", the
// objects counted in the output the last save wrote, or as the run leaves
// them when no save wrote one.
std::string summaryLine(const RunState& run);

// True when an instruction was skipped or an action did nothing: a --strict
// run that would end with 0 ends with kExitNothingDone.
bool jobMissedSomething(const RunState& run);

}  // namespace kav

#endif  // KAV_RUN_RUN_SUMMARY_H_
