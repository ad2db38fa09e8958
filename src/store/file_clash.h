// The rule that no file kav writes or deletes is a file it reads or already
// writes: the run's files by role, and the clash line for a refused name.
#ifndef KAV_STORE_FILE_CLASH_H_
#define KAV_STORE_FILE_CLASH_H_

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

struct RunState;

enum class FileRole {
  kInput,         // the input scenery file
  kInstructions,  // the instruction (DAT) file
  kMacro,         // the active macro file; none outside a macro
  kReport,
  kTemporary,  // none before it is named
  kOutput,
};

// The first of `others` that denotes the same file as `subject`, a file kav
// is about to create under that exact name. A file kav reads is compared
// with the file it opened, never looked up again by name; the others, and a
// read file not open yet, by name (sameFile). `inputName` is the input's
// name with its directory. `subjectNotRegular`, when given, receives whether
// the subject exists as no regular file (existsAsNonRegularFile), from the
// same look.
std::optional<FileRole> findClash(const RunState& run, std::string_view subject,
                                  std::string_view inputName,
                                  std::initializer_list<FileRole> others,
                                  bool* subjectNotRegular = nullptr);

// "<What> file cannot be the same as <other>, please correct." for the
// report, temporary or output file.
std::string clashMessage(FileRole subject, FileRole other);

}  // namespace kav

#endif  // KAV_STORE_FILE_CLASH_H_
