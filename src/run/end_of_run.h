// The ends of a run: the normal end with its banner, and the abnormal ends
// that leave the temporary file on disk. Every end of a run, normal or not,
// is a RunEnded (common/run_end.h) thrown by one of the functions below or
// by failFileAccess/failEnvironment, and caught once, in startRun, which
// returns its status. These are all the ways a run ends:
//
//   end                       decided where                           status
//   the END item (an "end"    the instruction loop (runInstructionLoop, 0, 5 or 6
//   item, the main file's     driver/start_run.cc): dispatches "END"   (endRun)
//   end or its last item)     so that the files are opened, then
//                             endRun
//   report only ("/r")        openWorkingFiles (store/working_files),  as endRun
//                             once the listing is written: endRun
//   the size limit            dispatchInstruction (driver/dispatcher): 5
//                             at an item over filesize: the save as
//                             by "save", then endRun
//   last save wrote nothing   endRun (run.lastSaveWroteNothing, set by 5
//                             the save)
//   --strict, nothing done    endRun (jobMissedSomething)              6
//   fatal scenery condition   endRunFatally / endRunAbnormally: the    1
//                             index at the opening, a file clash, an
//                             unknown patch code, "Corrupt file" in a
//                             body
//   no command-line argument  startRun, before any file is opened      2
//                             (returned, not thrown)
//   an environment error      failFileAccess / failEnvironment, where  3
//                             the file call failed
//   a "no" to a question      endRunAborted (reportInvalidOption, the  4
//                             library's missing file; a "no" to the
//                             save's deletion question aborts only
//                             that save)
//   an escaped exception      main.cc's catch                          70
//   a signal                  the process guard: the temporary file    the signal's
//                             removed, the signal raised again
#ifndef KAV_RUN_END_OF_RUN_H_
#define KAV_RUN_END_OF_RUN_H_

#include <string_view>

namespace kav {

struct RunState;

// The normal end: an empty line and the banner, the summary line on stderr,
// every file closed, the temporary file deleted. Never returns. The status
// is kExitIncomplete when the size limit ended the job or its last save
// wrote no output; else kExitNothingDone for a --strict run that missed
// something (jobMissedSomething), else kExitNormal.
[[noreturn]] void endRun(RunState& run);

// An abnormal end (fatal scenery condition, abort): every file closed, the
// temporary file left on disk. The caller has written its messages.
[[noreturn]] void endRunAbnormally(RunState& run, int exitCode);

// A fatal condition of the scenery data: the bell, `message` on the console,
// then the abnormal end with kExitBadScenery.
[[noreturn]] void endRunFatally(RunState& run, std::string_view message);

// Any answer but "y" to a question that must be answered: " KAV aborted by
// user..." on the console, then the abnormal end with kExitAborted.
[[noreturn]] void endRunAborted(RunState& run);

// Closes every file, reporting nothing; used on every end.
void closeAllFiles(RunState& run);

constexpr char kBanner[] = " KAV ver 03 [E]";

}  // namespace kav

#endif  // KAV_RUN_END_OF_RUN_H_
