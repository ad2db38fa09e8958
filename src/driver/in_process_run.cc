/*
 * Runs one job inside the calling process: the console streams are replaced by captured ones, the
 * first word of the command tail selects check, strict or plain run, and the captured texts are
 * returned with the exit status.
 */
#include "driver/in_process_run.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/directory_visit.h"
#include "common/memory_stream.h"
#include "common/process_guard.h"
#include "common/run_end.h"

#include "driver/job_check.h"
#include "driver/start_run.h"

namespace kav {

RunResult runInProcess(const RunRequest& request) {
  RunResult result;
  CapturedStream out, err;
  std::string keyboard = request.stdinText;
  std::FILE* in = openTextStream(keyboard);
  // Without all three streams no run is started; only `in` needs closing by hand here.
  if (out.file() == nullptr || err.file() == nullptr || in == nullptr) {
    if (in != nullptr) std::fclose(in);
    result.exitStatus = kExitEnvironment;
    result.errorText = "kav: cannot capture the console\n";
    return result;
  }
  {
    DirectoryVisit visit;
    std::string cause =
        request.workingDirectory.empty() ? "" : visit.enter(request.workingDirectory);
    Console console(out.file(), in, err.file());
    // The split words serve to recognise the option and to feed the check; startRun gets the
    // unsplit tail.
    std::vector<std::string> words = splitCommandLine(request.commandTail, SIZE_MAX);
    if (cause.empty() && !words.empty() && words[0] == "--check") {
      result.exitStatus = runCheckOption({words.begin() + 1, words.end()}, console);
    } else if (cause.empty() && !words.empty() && words[0] == "--strict") {
      const std::string_view tail = request.commandTail;
      // 8 is the length of "--strict": from "--strict job" the run receives " job".
      result.exitStatus = startRun(tail.substr(tail.find("--strict") + 8), console, true);
    } else if (cause.empty()) {
      result.exitStatus = startRun(request.commandTail, console);
    } else {
      console.errorLine("kav: cannot enter " + request.workingDirectory + ": " + cause);
      result.exitStatus = kExitEnvironment;
    }
    // A run that ended by an exception has left its file for removal named.
    clearFileRemovedOnSignal();
  }
  // Closed only after the block above has ended, as the Console there was built on this stream.
  std::fclose(in);
  result.consoleText = out.text();
  result.errorText = err.text();
  return result;
}

}  // namespace kav
