// The one way a run ends, normally or not: RunEnded, thrown only by the
// functions below and those of run/end_of_run.h (which lists every end, where
// it is decided and its status), and caught once, in the driver, while the
// files can still be closed.
#ifndef KAV_COMMON_RUN_END_H_
#define KAV_COMMON_RUN_END_H_

#include <string>
#include <string_view>

#include "common/status.h"

namespace kav {

// Process exit statuses.
enum ExitStatus : int {
  kExitNormal = 0,       // "end", end of the main file, report-only end
  kExitBadScenery = 1,   // fatal condition of the scenery data
  kExitNoArgument = 2,   // no command-line argument
  kExitEnvironment = 3,  // a file that cannot be opened, created, read or written
  kExitAborted = 4,      // " KAV aborted by user..."
  // The normal end of a job not carried out in full: the size limit ended
  // it, or its last save wrote no output.
  kExitIncomplete = 5,
  // `kav --strict` only: a run that would end with kExitNormal skipped an
  // instruction or ran an action that did nothing.
  kExitNothingDone = 6,
  // A fault of kav itself: an exception escaped the run (the value
  // sysexits.h calls EX_SOFTWARE).
  kExitInternalError = 70,
  // "--check": the job has findings (0 without, kExitEnvironment for a file
  // that cannot be read).
  kExitCheckFindings = 1,
};

struct RunEnded {  // deliberately not a std::exception
  int exitCode;
  // The line for stderr of an environment error ("kav: ..."), written by the
  // catcher to the run's console; empty for the other ends.
  std::string errorLine;
};

// Ends the run with `exitCode`. The caller has written its messages.
[[noreturn]] void throwRunEnded(int exitCode);

// An error of the environment: ends the run with kExitEnvironment and the
// line "kav: " + message for stderr.
[[noreturn]] void failEnvironment(std::string_view message);

// A file that cannot be opened, created, read, written or deleted:
// "cannot <verb> <name> (<role>): <cause>", the cause being the one the
// failed call returned.
[[noreturn]] void failFileAccess(std::string_view verb, std::string_view name,
                                 std::string_view role, const Status& cause);

}  // namespace kav

#endif  // KAV_COMMON_RUN_END_H_
