// The ends of a run: the normal end with its banner, and the abnormal ends
// that leave the temporary file on disk.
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
