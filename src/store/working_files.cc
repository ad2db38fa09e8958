#include "store/working_files.h"

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "common/atomic_file.h"
#include "common/buffered_file.h"
#include "common/file_io.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "store/file_clash.h"
#include "store/report_file.h"
#include "store/report_listing.h"
#include "store/run_ends.h"
#include "store/run_state.h"
#include "store/scenery_format.h"

namespace kav {
namespace {

constexpr char kTemporaryBaseName[] = "kav.xxx";
constexpr char kBadSource[] = " Bad source file request...";
// Record offsets are 32-bit; a larger input could not be indexed.
constexpr int64_t kMaximumInputLength = std::numeric_limits<int32_t>::max() - 65536;

// Ends the run when the file about to be created as `subject` would be one
// of `others`.
void refuseClash(RunState& run, FileRole subject, const std::string& name,
                 std::string_view inputName, std::initializer_list<FileRole> others) {
  if (std::optional<FileRole> other = findClash(run, name, inputName, others)) {
    endRunFatally(run, clashMessage(subject, *other));
  }
}

// The input's name with its directory, also while inputName is still bare.
std::string prefixedInputName(const RunState& run) {
  return run.settings.inDir + run.settings.inputName;
}

const Status kNotRegular = Status::failure(FailureKind::kNotRegularFile);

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
  announceOpening(run.console, name, "report file");
  refuseClash(run, FileRole::kReport, name, prefixedInputName(run),
              {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro});
  // Found before the open, which must not wait on a FIFO.
  if (isSpecialFile(name)) failFileAccess("create", name, "report file", kNotRegular);
  if (Status opened = run.files.report.openKept(osPath(name)); !opened) {
    failFileAccess("create", name, "report file", opened);
  }
  if (Status locked = run.files.report.lock(); !locked) {
    giveBackReportFile(run);
    failFileAccess("open", name, "report file", locked);
  }
}

void emptyReportFile(RunState& run) {
  if (Status emptied = run.files.report.truncate(); !emptied) {
    failFileAccess("write", run.settings.reportFileName, "report file", emptied);
  }
}

Status openAndLockTemporaryFile(RunState& run) {
  const std::string& name = run.files.temporaryName;
  // The normal end deletes it, which a device or a link's target must never be.
  if (isSpecialFile(name)) return kNotRegular;
  if (Status opened = run.files.temporary.openReadWrite(osPath(name)); !opened) return opened;
  return run.files.temporary.lock();
}

void openTemporaryFile(RunState& run) {
  run.files.temporaryName = run.settings.outDir + kTemporaryBaseName;
  const std::string& name = run.files.temporaryName;
  announceOpening(run.console, name, "temporary file");
  if (std::optional<FileRole> other = findClash(
          run, name, prefixedInputName(run),
          {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro, FileRole::kReport})) {
    emptyReportFile(run);
    endRunFatally(run, clashMessage(FileRole::kTemporary, *other));
  }
  Status locked = openAndLockTemporaryFile(run);
  if (locked.kind() == FailureKind::kInUse) {
    static_cast<void>(run.files.temporary.close());
    giveBackReportFile(run);
  } else {
    emptyReportFile(run);
  }
  if (!locked) failFileAccess("open", name, "temporary file", locked);
}

// Any earlier output of that name is removed: a run that ends without a save
// leaves no output file. A sibling is created and removed first, as the save
// will create one: a folder where that fails fails now.
void clearOutputFile(RunState& run) {
  const std::string& name = run.settings.outputName;
  AtomicFile probe;
  createOutputFile(run, probe);
  if (Status discarded = probe.discard(); !discarded) {
    failFileAccess("delete", name, "output file", discarded);
  }
  if (Status removed = removeFile(name); !removed) {
    failFileAccess("delete", name, "output file", removed);
  }
}

Bytes checkedInput(RunState& run, Result<Bytes> bytes) {
  if (!bytes) failFileAccess("read", run.settings.inputName, "input file", bytes.status());
  return std::move(*bytes);
}

Bytes readInput(RunState& run, int64_t offset, size_t count) {
  return checkedInput(run, run.files.input.readAt(offset, count));
}

// Opens the input, when it can be opened, before any other file is checked
// or created: every check then compares with the file opened here, which a
// file created later under another spelling cannot change.
void takeInputFile(RunState& run) {
  run.console.flush();
  Result<std::string> path = findExistingFile(prefixedInputName(run));
  if (path && run.files.input.openRead(*path)) {
    run.files.inputIdentity = run.files.input.identity(*path);
  }
}

// Refuses an input that cannot hold a header: missing, not a readable
// regular file, shorter than 50 bytes, or a class-1 offset that leaves no
// room for the nine section offsets.
void openInputFile(RunState& run) {
  announceOpening(run.console, run.settings.inputName, "input file");
  int64_t length = 0;
  if (run.files.input.isOpen()) {
    if (Result<int64_t> size = run.files.input.size()) length = *size;
  }
  Bytes head = length > 0 ? readInput(run, 0, kMinimumInputLength) : Bytes();
  if (length < kMinimumInputLength || length > kMaximumInputLength ||
      wordAt(head, sectionOffsetField(1)) < kMinimumHeaderLength) {
    endRunFatally(run, kBadSource);
  }
}

[[noreturn]] void corruptRecordStart(RunState& run, int lead, int64_t offset) {
  endRunFatally(run, "Corrupt file; cannot proceed [hcode:" + printedNumber(lead) + "/" +
                         printedNumber(offset + 1));
}

// Reads the records of class k from its section offset to its end marker,
// filling ObjectTable and listing each record. The windows come through
// `input`, one read per buffer rather than per record.
void indexClass(RunState& run, BufferedReader& input, int k) {
  ClassEntry& entry = run.classTable[k];
  std::vector<ObjectEntry>& objects = run.objectTable[k];
  objects.assign(1, ObjectEntry{});
  entry.objectCount = 0;
  const size_t window = static_cast<size_t>(windowSize(k));
  const int colourAt = colourByteOffset(k);
  int64_t p = entry.sectionOffset;
  for (;;) {
    Bytes bytes = checkedInput(run, input.readAt(p, window));
    uint8_t lead = byteAt(bytes, 0);
    if (lead == kEndMarker) break;
    if (lead != kLeadByte) corruptRecordStart(run, lead, p);
    int16_t length = signedWordAt(bytes, 1);
    // A record that cannot step forward, or one more than a class can
    // number, cannot be indexed.
    if (length <= 0 || entry.objectCount == kMaximumObjectsPerClass) {
      corruptRecordStart(run, lead, p);
    }
    ObjectEntry object;
    object.start = static_cast<int32_t>(p);
    object.end = static_cast<int32_t>(p + length - 1);
    object.range = signedWordAt(bytes, kRangeOffset);
    object.colour = colourAt < 0 ? -1 : static_cast<int16_t>(byteAt(bytes, colourAt) % 16);
    objects.push_back(object);
    entry.objectCount = static_cast<int16_t>(entry.objectCount + 1);
    listObject(run, k, entry.objectCount, bytes, object.start);
    p += length;
  }
  listClassSummary(run, k);
}

void showCentre(RunState& run) {
  Bytes head = readInput(run, kCentreEastOffset, 8);
  run.centreEastCode = Bytes(4, '\0');
  run.centreNorthCode = Bytes(4, '\0');
  for (size_t j = 0; j < 4; ++j) {
    run.centreEastCode[j] = static_cast<char>(byteAt(head, j));
    run.centreNorthCode[j] = static_cast<char>(byteAt(head, 4 + j));
  }
  run.centreEast = decodeCoordinate(run.centreEastCode);
  run.centreNorth = decodeCoordinate(run.centreNorthCode);
  const std::string east = " East  center: " + decimalField(run.centreEast) + " ";
  const std::string north = " North center: " + decimalField(run.centreNorth) + " ";
  run.console.line(east);
  run.console.line(north);
  reportLine(run, east);
  reportLine(run, north);
  reportLine(run, "");
  reportLine(run, "");
}

}  // namespace

void createOutputFile(RunState& run, AtomicFile& output) {
  const std::string& name = run.settings.outputName;
  announceOpening(run.console, name, "output file");
  // The output replaces the name, which a device must never be.
  if (isSpecialFile(name)) failFileAccess("create", name, "output file", kNotRegular);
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
    refuseClash(run, FileRole::kOutput, s.outputName, s.inputName,
                {FileRole::kInput, FileRole::kInstructions, FileRole::kMacro, FileRole::kReport,
                 FileRole::kTemporary});
    clearOutputFile(run);
  }
  openInputFile(run);
  consoleAndReport(run, " Source file... " + s.inputName);
  consoleAndReport(run, " Created file.. " + s.outputName);
  reportLine(run, "");

  showCentre(run);
  Bytes head = readInput(run, 0, kMinimumInputLength);
  run.runningOutputSize = wordAt(head, kFileSizeOffset);
  for (int k = 1; k <= kClassCount; ++k) {
    run.classTable[k].sectionOffset = wordAt(head, sectionOffsetField(k));
  }
  int32_t total = 0;
  BufferedReader input(run.files.input);
  for (int k = 1; k <= kClassCount; ++k) {
    indexClass(run, input, k);
    total += run.classTable[k].objectCount;
  }
  listTotals(run, total);
  run.headerBytes = readInput(run, 0, static_cast<size_t>(run.classTable[1].sectionOffset));
  if (s.reportOnly) endRun(run);
}

}  // namespace kav
