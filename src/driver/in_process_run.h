// A whole run of kav as a function call: the command tail, the directory it
// works in and the keyboard's text in; the exit status and the console text
// out. Nothing of one run survives into the next, so tests and the fuzz
// targets run many jobs in one process.
#ifndef KAV_DRIVER_IN_PROCESS_RUN_H_
#define KAV_DRIVER_IN_PROCESS_RUN_H_

#include <string>

namespace kav {

struct RunRequest {
  std::string commandTail;       // the words after the program name
  std::string workingDirectory;  // where the run works; empty: where the caller is
  std::string stdinText;         // what the keyboard types
};

struct RunResult {
  int exitStatus = 0;
  std::string consoleText;  // what the run wrote to stdout
  std::string errorText;    // and to stderr
};

// Runs one job, or checks one when the tail starts with "--check" (as
// `kav --check` does), or runs one strictly after "--strict"; the other
// options are main's. The caller's working directory is restored
// afterwards; a working directory that cannot be entered is an environment error of the run. Does
// not touch the process set-up (descriptors, signal handlers): main does that once.
RunResult runInProcess(const RunRequest& request);

}  // namespace kav

#endif  // KAV_DRIVER_IN_PROCESS_RUN_H_
