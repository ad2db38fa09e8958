// One run of kav: start-up from the command tail, the instruction loop and
// the ends of the run.
#ifndef KAV_DRIVER_START_RUN_H_
#define KAV_DRIVER_START_RUN_H_

#include <string>
#include <string_view>
#include <vector>

namespace kav {

class Console;
// Runs the job the command tail names on `console`; returns the process exit
// status. With `strict` (`kav --strict`), a run that would end with 0 but
// skipped an instruction or ran an action that did nothing ends with 6.
int startRun(std::string_view commandTail, const Console& console, bool strict = false);

// At most maxWords words of the tail; blanks and tabs separate them.
std::vector<std::string> splitCommandLine(std::string_view tail, size_t maxWords);

// The names a first command word (and the second) give a run. A scenery
// file as the word gives its folder as outDir and its name as the input;
// the input folder starts empty, whatever the word.
struct DerivedNames {
  std::string instructionFileName, reportFileName;
  std::string outDir, inputName, outputName;
  bool reportOnly = false;
};
DerivedNames deriveFileNames(const std::vector<std::string>& words);

// Whether a command word names a scenery file: its last name holds a dot and
// the word ends in "sc1", letters in any case.
bool namesSceneryFile(std::string_view word);

}  // namespace kav

#endif  // KAV_DRIVER_START_RUN_H_
