// Opening the run's files and indexing the input scenery file.
#ifndef KAV_STORE_WORKING_FILES_H_
#define KAV_STORE_WORKING_FILES_H_

#include <optional>
#include <string_view>

namespace kav {

class AtomicFile;
struct RunState;

// Does its work once per run, at the first action instruction, "report" or
// "END": opens the report and temporary files, checks the output name,
// opens and indexes the input file and writes the listing. Ends the run on
// a fatal condition, and after the listing in a report-only run.
void openWorkingFiles(RunState& run);

// True when the output name names no file: it is empty or ends in "\" or
// "/" (a directory alone). Such a run has no output file.
bool outputNameIsEmpty(std::string_view name);

// Announces the output file, refuses a name that exists but is no regular
// file (the output replaces it, which a device must never be), and creates
// `output` as the sibling that will replace run.settings.outputName.
// `notRegular`, when given, says what a look at the name just before found
// (no question between), which is not looked at again.
void createOutputFile(RunState& run, AtomicFile& output,
                      std::optional<bool> notRegular = std::nullopt);

}  // namespace kav

#endif  // KAV_STORE_WORKING_FILES_H_
