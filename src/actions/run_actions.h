// The actions on the run as a whole rather than on objects: "save",
// "report" and "end".
#ifndef KAV_ACTIONS_RUN_ACTIONS_H_
#define KAV_ACTIONS_RUN_ACTIONS_H_

namespace kav {

struct RunState;

// "save": opens the working files and writes the output file. Inside a macro
// file it is ignored entirely: a macro file describes a piece of scenery, the
// main file decides when to write.
void saveAction(RunState& run);

// "report": the working files are open, so the listing is written; resets
// the parameters.
void reportAction(RunState& run);

// "end" (the item "END"): does nothing itself. The instruction loop decides
// the end (see run/end_of_run.h): it dispatches "END" so that the working
// files are opened as for any action and the item echoed, then ends the run
// with endRun.
void endAction(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_RUN_ACTIONS_H_
