#include "store/save.h"

#include <array>
#include <optional>
#include <string>

#include "common/atomic_file.h"
#include "common/buffered_file.h"
#include "common/console.h"
#include "common/file_io.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/report_file.h"
#include "run/run_state.h"
#include "run/run_summary.h"

#include "store/file_clash.h"
#include "store/replacement_store.h"
#include "store/working_files.h"

namespace kav {
namespace {

constexpr char kDeletionQuestion[] = " You are about to delete some elements.";

// The output's length from the lengths of the current records alone. In 64
// bits: sections of a hostile input may overlap, so the sum of its records
// is not bounded by its length.
int64_t plannedOutputLength(const RunState& run) {
  int64_t length = static_cast<int64_t>(run.inputHeader.bytes.size());
  for (int k = 1; k <= kClassCount; ++k) {
    length += 1;
    for (int i = 1; i <= run.classTable[k].objectCount; ++i) length += objectLength(run, k, i);
  }
  return length;
}

// The refusals that leave the run going with nothing written; true when the
// save may go on. `notRegular` receives whether the name exists as no
// regular file.
bool outputAcceptable(RunState& run, int64_t total, bool& notRegular) {
  const std::string& name = run.settings.outputName;
  if (outputNameIsEmpty(name)) {
    consoleAndReport(run, " SAVE aborted, no output file name");
    return false;
  }
  if (std::optional<FileRole> other =
          findClash(run, name, run.settings.inputName,
                    {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro, FileRole::kReport,
                     FileRole::kTemporary},
                    &notRegular)) {
    run.console.bell();
    consoleAndReport(run, clashMessage(FileRole::kOutput, *other));
    return false;
  }
  if (total > kMaximumFileSize) {
    consoleAndReport(run, " SAVE aborted, output too large:" + printedNumber(total) + "bytes");
    return false;
  }
  return true;
}

void checkWritten(RunState& run, const Status& written) {
  if (!written) failFileAccess("write", run.settings.outputName, "output file", written);
}

void writeOutput(RunState& run, AtomicFile& output, int64_t offset, std::string_view bytes) {
  checkWritten(run, output.file().writeAt(offset, bytes));
}

void storeSectionOffsets(Bytes& header, const SectionOffsets& offsets) {
  // The index refuses inputs whose header cannot hold the offsets; this only
  // keeps the stores inside the header whatever the caller did.
  if (header.size() < kMinimumHeaderLength) header.resize(kMinimumHeaderLength, '\0');
  storeU16(header, kFileSizeOffset, static_cast<uint16_t>(offsets[kFileEndSection]));
  for (int k = 1; k <= kClassCount; ++k) {
    storeU16(header, sectionOffsetField(k), static_cast<uint16_t>(offsets[k]));
  }
}

void reportSectionLine(RunState& run, int k) {
  std::string line = printedNumber(k);
  padToZone(line);
  line += hexUpper(static_cast<uint32_t>(run.sectionOffsets[k]));
  padToZone(line);
  line += hexUpper(static_cast<uint32_t>(run.sectionOffsets[k + 1]));
  reportLine(run, line);
}

}  // namespace

void saveOutputFile(RunState& run) {
  // Until the output is renamed into place, this save wrote nothing.
  run.lastSaveWroteNothing = true;
  bool notRegular = false;
  if (!outputAcceptable(run, plannedOutputLength(run), notRegular)) return;
  // After a question the name is looked at again: it may have changed.
  const bool asked = run.pendingDeletionConfirm;
  if (asked && !confirmProceedReported(run, kDeletionQuestion)) {
    reportLine(run, " SAVE aborted by user");
    run.console.line(" SAVE aborted by user");
    return;
  }
  const std::string& name = run.settings.outputName;
  // Written beside the output and renamed over it at the end: whatever ends
  // the run before that (a failed write or read, a report line that cannot be
  // written, a signal) leaves the output name as it was.
  AtomicFile output;
  createOutputFile(run, output, asked ? std::nullopt : std::optional<bool>(notRegular));
  // The sections follow the header without a gap: one buffered pass, then
  // the header again with the offsets.
  BufferedWriter sections(output.file(), 0);
  checkWritten(run, sections.append(run.inputHeader.bytes));
  run.sectionOffsets[1] = static_cast<int32_t>(run.inputHeader.bytes.size());
  for (int k = 1; k <= kClassCount; ++k) {
    int32_t& end = run.sectionOffsets[k + 1];
    end = run.sectionOffsets[k] + 1;
    for (int i = 1; i <= run.classTable[k].objectCount; ++i) {
      const std::string_view bytes = viewObjectBytes(run, k, i);
      checkWritten(run, sections.append(bytes));
      end += static_cast<int32_t>(bytes.size());
    }
    checkWritten(run, sections.append(std::string(1, static_cast<char>(kEndMarker))));
    if (run.settings.diagnose) reportSectionLine(run, k);
  }
  checkWritten(run, sections.flush());
  storeSectionOffsets(run.inputHeader.bytes, run.sectionOffsets);
  writeOutput(run, output, 0, run.inputHeader.bytes);
  if (Status committed = output.commit(); !committed) {
    failFileAccess("write", name, "output file", committed);
  }
  run.lastSaveWroteNothing = false;
  run.tally.saved = countOutputObjects(run);
  consoleAndReport(run, "");
  consoleAndReport(
      run, " " + name + ": " + printedNumber(run.sectionOffsets[kFileEndSection]) + "bytes");
}

}  // namespace kav
