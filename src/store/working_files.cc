#include "store/working_files.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "common/atomic_file.h"
#include "common/file_io.h"
#include "common/process_guard.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/end_of_run.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/file_clash.h"
#include "store/report_listing.h"
#include "store/scenery_index.h"

namespace kav {
namespace {

constexpr char kTemporaryBaseName[] = "kav.xxx";

// Ends the run when the file about to be created as `subject` would be one
// of `others`; else tells whether the name exists as no regular file.
bool refuseClash(RunState& run, FileRole subject, const std::string& name,
                 std::string_view inputName, std::initializer_list<FileRole> others) {
  bool notRegular = false;
  if (std::optional<FileRole> other = findClash(run, name, inputName, others, &notRegular)) {
    endRunFatally(run, clashMessage(subject, *other));
  }
  return notRegular;
}

// The input's name with its directory, also while inputName is still bare.
std::string prefixedInputName(const RunState& run) {
  return run.settings.inDir + run.settings.inputName;
}

const Status kNotRegular = Status::failure(FailureKind::kNotRegularFile);

// A file with other names would be emptied through all of them (a macro
// linked as kav.xxx): it is refused before anything is truncated.
Status checkSingleName(uint64_t links) {
  return links > 1 ? Status::failure(FailureKind::kOtherNames) : Status();
}

// Refusals that leave every file as the run found it.
bool leavesFilesAlone(const Status& status) {
  return status.kind() == FailureKind::kInUse || status.kind() == FailureKind::kOtherNames;
}

// Leaves the report as it was found: closed, and gone when this run made it.
void giveBackReportFile(RunState& run) {
  static_cast<void>(run.files.report.close());
  if (run.files.report.createdByOpen()) static_cast<void>(removeFile(run.settings.reportFileName));
}

// A run that finds the report or the temporary file in use by another run
// changes no file: the report is opened and locked first, and emptied only
// once the temporary file is locked too.
void openReportFile(RunState& run) {
  const std::string& name = run.settings.reportFileName;
  announceFileOpening(run, name, "report file");
  // Found before the open, which must not wait on a FIFO.
  if (refuseClash(run, FileRole::kReport, name, prefixedInputName(run),
                  {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro})) {
    failFileAccess("create", name, "report file", kNotRegular);
  }
  const std::string path = osPath(name);
  if (Status opened = run.files.report.openKept(path, /*kindChecked=*/true); !opened) {
    failFileAccess("create", name, "report file", opened);
  }
  Status locked = run.files.report.lock();
  if (locked) locked = checkSingleName(run.files.report.linkCount());
  if (!locked) {
    giveBackReportFile(run);
    failFileAccess("open", name, "report file", locked);
  }
  run.files.reportIdentity = run.files.report.identity(path, run.files.currentFolder);
  // A run that a signal ends keeps the report as far as it got.
  run.files.report.writeOutOnSignal();
}

void emptyReportFile(RunState& run) {
  if (Status emptied = run.files.report.truncate(); !emptied) {
    failFileAccess("write", run.settings.reportFileName, "report file", emptied);
  }
}

// `notRegular`: the name exists as no regular file.
Status openAndLockTemporaryFile(RunState& run, bool notRegular) {
  const std::string& name = run.files.temporaryName;
  // The normal end deletes it, which a device or a link's target must never be.
  if (notRegular) return kNotRegular;
  const std::string path = osPath(name);
  if (Status opened = run.files.temporary.openReadWrite(path, /*kindChecked=*/true); !opened)
    return opened;
  if (Status locked = run.files.temporary.lock(); !locked) return locked;
  if (Status single = checkSingleName(run.files.temporary.linkCount()); !single) return single;
  run.files.temporaryIdentity = run.files.temporary.identity(path, run.files.currentFolder);
  return Status();
}

void openTemporaryFile(RunState& run) {
  run.files.temporaryName = run.settings.outDir + kTemporaryBaseName;
  const std::string& name = run.files.temporaryName;
  announceFileOpening(run, name, "temporary file");
  bool notRegular = false;
  if (std::optional<FileRole> other = findClash(
          run, name, prefixedInputName(run),
          {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro, FileRole::kReport},
          &notRegular)) {
    emptyReportFile(run);
    endRunFatally(run, clashMessage(FileRole::kTemporary, *other));
  }
  Status locked = openAndLockTemporaryFile(run, notRegular);
  if (leavesFilesAlone(locked)) {
    static_cast<void>(run.files.temporary.close());
    giveBackReportFile(run);
  } else {
    emptyReportFile(run);
  }
  if (!locked) failFileAccess("open", name, "temporary file", locked);
}

// Announces the output file and refuses a name that exists but is no
// regular file; `notRegular` as for createOutputFile.
void announceOutputFile(RunState& run, std::optional<bool> notRegular) {
  const std::string& name = run.settings.outputName;
  announceFileOpening(run, name, "output file");
  // The output replaces the name, which a device must never be.
  if (notRegular ? *notRegular : existsAsNonRegularFile(name)) {
    failFileAccess("create", name, "output file", kNotRegular);
  }
}

// Any earlier output of that name is removed: a run that ends without a save
// leaves no output file. A sibling is created and removed first, as the save
// will create one: a folder where that fails fails now. That sibling is no
// save's, so it leaves the siblings of killed runs to the first save; its
// creation and removal, which wait on nothing, hold off the caught signals
// together.
void clearOutputFile(RunState& run, bool notRegular) {
  const std::string& name = run.settings.outputName;
  announceOutputFile(run, notRegular);
  {
    CaughtSignalsBlocked blocked;
    AtomicFile probe;
    if (Status created = probe.create(osPath(name), /*sweep=*/false); !created) {
      failFileAccess("create", name, "output file", created);
    }
    if (Status discarded = probe.discard(); !discarded) {
      failFileAccess("delete", name, "output file", discarded);
    }
  }
  if (Status removed = removeFile(name); !removed) {
    failFileAccess("delete", name, "output file", removed);
  }
}

// Ends the run for an index that stopped before the end of class 9.
[[noreturn]] void endIndexStopped(RunState& run, const SceneryIndex& index) {
  switch (index.stop) {
    case IndexStop::kReadFailed:
      failFileAccess("read", run.settings.inputName, "input file", index.readStatus);
    case IndexStop::kCorruptRecord:
    case IndexStop::kBadSource:
    case IndexStop::kComplete:
      break;
  }
  endRunFatally(run, indexStopLine(index));
}

// Opens the input, when it can be opened, before any other file is checked
// or created: every check then compares with the file opened here, which a
// file created later under another spelling cannot change.
void takeInputFile(RunState& run) {
  run.console.flush();
  Result<std::string> path = findExistingFile(prefixedInputName(run));
  if (path && run.files.input.openFound(*path)) {
    run.files.inputIdentity = run.files.input.identity(*path, run.files.currentFolder);
  }
}

// Indexes the input that takeInputFile opened. A missing input, or one that
// is not a readable regular file, counts as a file of length 0.
SceneryIndex openAndIndexInput(RunState& run) {
  announceFileOpening(run, run.settings.inputName, "input file");
  if (!run.files.input.isOpen()) endRunFatally(run, kBadSourceLine);
  FileSceneryReader reader(run.files.input);
  SceneryIndex index = indexScenery(reader);
  if (!index.headerRead) endIndexStopped(run, index);
  return index;
}

void showCentre(RunState& run, const SceneryHeader& header) {
  const std::array<std::string, 2> lines = centreLines(header.centreEast, header.centreNorth);
  for (const std::string& line : lines) run.console.line(line);
  for (const std::string& line : lines) reportLine(run, line);
  reportLine(run, "");
  reportLine(run, "");
}

// Takes the header and the ObjectTable from the index.
void loadIndex(RunState& run, SceneryIndex& index) {
  run.inputHeader = std::move(index.header);
  run.runningOutputSize = run.inputHeader.claimedSize;
  for (int k = 1; k <= kClassCount; ++k) {
    run.classTable[k].objectCount = static_cast<int16_t>(index.classes[k].size());
    std::vector<ObjectEntry>& objects = run.objectTable[k];
    objects.assign(1, ObjectEntry{});
    for (const IndexedRecord& record : index.classes[k]) {
      ObjectEntry object;
      object.start = record.start;
      object.end = record.start + record.length - 1;
      object.range = record.range;
      object.colour = record.colour;
      objects.push_back(object);
    }
  }
}

}  // namespace

void createOutputFile(RunState& run, AtomicFile& output, std::optional<bool> notRegular) {
  const std::string& name = run.settings.outputName;
  announceOutputFile(run, notRegular);
  if (Status created = output.create(osPath(name)); !created) {
    failFileAccess("create", name, "output file", created);
  }
}

bool outputNameIsEmpty(std::string_view name) {
  return name.empty() || name.back() == '\\' || name.back() == '/';
}

void openWorkingFiles(RunState& run) {
  if (run.files.filesOpen) return;
  run.files.filesOpen = true;
  RunSettings& s = run.settings;
  takeInputFile(run);
  openReportFile(run);
  openTemporaryFile(run);
  reportLine(run, kBanner);
  reportLine(run, "");
  reportLine(run, " This file..... " + s.reportFileName);

  s.inputName = s.inDir + s.inputName;
  s.outputName = s.outDir + s.outputName;
  if (!outputNameIsEmpty(s.outputName)) {
    const bool notRegular =
        refuseClash(run, FileRole::kOutput, s.outputName, s.inputName,
                    {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro, FileRole::kReport,
                     FileRole::kTemporary});
    clearOutputFile(run, notRegular);
  }
  SceneryIndex index = openAndIndexInput(run);
  consoleAndReport(run, " Source file... " + s.inputName);
  consoleAndReport(run, " Created file.. " + s.outputName);
  reportLine(run, "");
  showCentre(run, index.header);
  listScenery(run, index);
  if (index.stop != IndexStop::kComplete) endIndexStopped(run, index);
  loadIndex(run, index);
  if (s.reportOnly) endRun(run);
}

}  // namespace kav
