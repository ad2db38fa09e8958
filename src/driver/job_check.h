// `kav --check`: reads a job's instruction file, and the macro files it
// calls, item by item as a run would, with the reader and the keyword table
// of the run, and reports what the run would do other than the writer meant:
// a misspelt keyword read as a comment, a keyword taken as a value, a value
// that holds no number, a selection no action takes, an item never run, a
// missing file; and, from the input scenery where the run opens it, an
// instruction that will select nothing there, or an input the run cannot
// use. It writes no file.
#ifndef KAV_DRIVER_JOB_CHECK_H_
#define KAV_DRIVER_JOB_CHECK_H_

#include <string>
#include <vector>

namespace kav {

class Console;

struct Finding {
  std::string file;  // as the run names it
  int line = 0;      // from 1
  std::string text;  // without "warning: "

  bool operator==(const Finding&) const = default;
};

// "FILE:LINE: warning: TEXT", the form editors jump to.
std::string findingLine(const Finding& finding);

// Checks the job that `names[0]` names as kav's command word does (a job
// name, an instruction file or a scenery file), against the first further
// name that names a scenery file in place of its input, then each other
// name as a macro file on its own, unless the job already called it. Writes
// each finding to the console, and a line on stderr when the scenery was not
// read; returns 0 when there is no finding, 1 when there are some, and 3
// (after a "kav: " line on stderr) when a file cannot be read.
// REQUIRES: !names.empty().
int checkJob(const std::vector<std::string>& names, Console& console);

// `kav --check` with the words after it: checkJob, or status 2 with a line on
// stderr when no name follows.
int runCheckOption(const std::vector<std::string>& words, Console& console);

}  // namespace kav

#endif  // KAV_DRIVER_JOB_CHECK_H_
