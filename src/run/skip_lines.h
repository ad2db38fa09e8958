// The lines with which an instruction is skipped or refused, in one list.
// Each goes to the console, then the same line to the report.
#ifndef KAV_RUN_SKIP_LINES_H_
#define KAV_RUN_SKIP_LINES_H_

#include <string_view>

namespace kav {

struct RunState;

enum class SkipReason {
  kNoSuchObjectType,  // class outside 1-9, where an object is addressed
  kNoSuchObject,      // class outside 1-9, where only a class is named
  kNoSuchElement,
  kDeletedElement,
  kAlteredElement,
  kElementTooShort,
  kElementTooLong,
  kTooManyElements,
  kBadSceneryFile,
  kFileInUse,
  kCannotCreateFile,
  kOverFilesizeLimit,
};

// Writes the line to the console and the report.
void reportSkip(RunState& run, SkipReason reason);

}  // namespace kav

#endif  // KAV_RUN_SKIP_LINES_H_
