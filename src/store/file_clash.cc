#include "store/file_clash.h"

#include "common/file_io.h"

#include "run/run_state.h"

#include "store/working_files.h"

namespace kav {
namespace {

// The name of the file in `role`, or nullopt when the run has none.
std::optional<std::string> nameOf(const RunState& run, FileRole role, std::string_view inputName) {
  switch (role) {
    case FileRole::kInput:
      return std::string(inputName);
    case FileRole::kInstructions:
      return run.settings.instructionFileName;
    case FileRole::kMacro:
      if (!run.settings.macroActive) return std::nullopt;
      return run.files.macroSource.name();
    case FileRole::kReport:
      return run.settings.reportFileName;
    case FileRole::kTemporary:
      if (run.files.temporaryName.empty()) return std::nullopt;
      return run.files.temporaryName;
    case FileRole::kOutput:
      if (outputNameIsEmpty(run.settings.outputName)) return std::nullopt;
      return run.settings.outputName;
  }
  return std::nullopt;
}

// The identity a file had when kav opened it: a file it reads, the report and
// the temporary file; empty for the output, and for a file not open (yet).
const FileIdentity& openedIdentity(const RunState& run, FileRole role) {
  static const FileIdentity kNone;
  switch (role) {
    case FileRole::kInput:
      return run.files.inputIdentity;
    case FileRole::kInstructions:
      return run.files.mainSource.identity();
    case FileRole::kMacro:
      return run.settings.macroActive ? run.files.macroSource.identity() : kNone;
    case FileRole::kReport:
      return run.files.report.isOpen() ? run.files.reportIdentity : kNone;
    case FileRole::kTemporary:
      return run.files.temporary.isOpen() ? run.files.temporaryIdentity : kNone;
    default:
      return kNone;
  }
}

const char* subjectWord(FileRole role) {
  switch (role) {
    case FileRole::kReport:
      return "Report";
    case FileRole::kTemporary:
      return "Temporary";
    default:
      return "Output";
  }
}

const char* otherWords(FileRole role) {
  switch (role) {
    case FileRole::kInput:
      return "input";
    case FileRole::kInstructions:
      return "DAT file";
    case FileRole::kMacro:
      return "MACro file";
    case FileRole::kReport:
      return "report file";
    case FileRole::kTemporary:
      return "temporary file";
    case FileRole::kOutput:
      return "output file";
  }
  return "";
}

}  // namespace

std::optional<FileRole> findClash(const RunState& run, std::string_view subject,
                                  std::string_view inputName,
                                  std::initializer_list<FileRole> others, bool* subjectNotRegular) {
  // The subject is looked up once for all the others.
  const ComparedName compared = comparedName(subject, run.files.currentFolder);
  if (subjectNotRegular != nullptr) *subjectNotRegular = compared.existsAsNonRegular;
  for (FileRole role : others) {
    // A file kav reads or holds open is what it opened, whatever its name
    // denotes now.
    if (const FileIdentity& opened = openedIdentity(run, role); opened.known()) {
      if (namesFile(compared, opened)) return role;
      continue;
    }
    std::optional<std::string> name = nameOf(run, role, inputName);
    if (name && !name->empty() && sameFile(compared, *name, run.files.currentFolder)) return role;
  }
  return std::nullopt;
}

std::string clashMessage(FileRole subject, FileRole other) {
  return std::string(subjectWord(subject)) + " file cannot be the same as " + otherWords(other) +
         ", please correct.";
}

}  // namespace kav
