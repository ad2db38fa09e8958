#include "store/replacement_store.h"

#include <algorithm>
#include <limits>

#include "common/run_end.h"

#include "store/report_file.h"
#include "store/run_state.h"
#include "store/scenery_format.h"

namespace kav {
namespace {

constexpr char kOverLimit[] = "*** Exceeding filesize limit, instruction skipped ***";
constexpr char kTooLong[] = "  Instruction skipped (element too long)";
constexpr char kTooMany[] = "  Instruction skipped (too many elements)";
// A record's length word is signed.
constexpr size_t kMaximumRecordLength = 32767;

// False, after its line, when the record's length does not fit its word.
bool recordLengthFits(RunState& run, std::string_view bytes) {
  if (bytes.size() <= kMaximumRecordLength) return true;
  consoleAndReport(run, kTooLong);
  return false;
}

}  // namespace

int32_t storeReplacement(RunState& run, int k, int i, std::string_view bytes) {
  ReplacementStore& store = run.store;
  if (store.replacementCount() == 0) store.nextFreeOffset = 0;
  const int64_t next = int64_t{store.nextFreeOffset} + static_cast<int64_t>(bytes.size()) + 1;
  if (next > std::numeric_limits<int32_t>::max())
    failFileAccess("write", run.files.temporaryName, "temporary file",
                   Status::failure(FailureKind::kTooLarge));
  ReplacementEntry entry{store.nextFreeOffset, static_cast<int32_t>(bytes.size())};
  if (Status written = run.files.temporary.writeAt(entry.offset, bytes); !written) {
    failFileAccess("write", run.files.temporaryName, "temporary file", written);
  }
  store.entries.push_back(entry);
  store.nextFreeOffset = static_cast<int32_t>(next);
  const int32_t r = store.replacementCount();
  run.objectTable[k][i].replacementIndex = r;
  return r;
}

Bytes readObjectBytes(RunState& run, int k, int i) {
  const ObjectEntry& object = run.objectTable[k][i];
  // Exactly the bytes indexed: a file that shrank under the run fails.
  if (object.replacementIndex > 0) {
    const ReplacementEntry& entry = run.store.entries[object.replacementIndex];
    if (entry.length == 0) return Bytes();
    Result<Bytes> bytes =
        run.files.temporary.readExactly(entry.offset, static_cast<size_t>(entry.length));
    if (!bytes) failFileAccess("read", run.files.temporaryName, "temporary file", bytes.status());
    return *bytes;
  }
  if (object.end < object.start) return Bytes();
  Result<Bytes> bytes =
      run.files.input.readExactly(object.start, static_cast<size_t>(object.end - object.start) + 1);
  if (!bytes) failFileAccess("read", run.settings.inputName, "input file", bytes.status());
  return *bytes;
}

int32_t objectLength(const RunState& run, int k, int i) {
  const ObjectEntry& object = run.objectTable[k][i];
  if (object.replacementIndex > 0) return run.store.entries[object.replacementIndex].length;
  return std::max(0, object.end - object.start + 1);
}

bool chargeOutputSize(RunState& run, int32_t delta) {
  // The size never wraps: a hostile sequence of charges saturates instead.
  const int64_t sum = int64_t{run.runningOutputSize} + delta;
  run.runningOutputSize = static_cast<int32_t>(std::clamp<int64_t>(
      sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  if (run.runningOutputSize > run.settings.filesizeLimit) {
    consoleAndReport(run, kOverLimit);
    return false;
  }
  return true;
}

int16_t addObject(RunState& run, int k, std::string_view bytes) {
  if (!recordLengthFits(run, bytes)) return 0;
  ClassEntry& entry = run.classTable[k];
  if (entry.objectCount >= kMaximumObjectsPerClass) {
    consoleAndReport(run, kTooMany);
    return 0;
  }
  if (!chargeOutputSize(run, static_cast<int32_t>(bytes.size()))) return 0;
  entry.objectCount = static_cast<int16_t>(entry.objectCount + 1);
  // Added objects have no input bytes: start = end = 0.
  run.objectTable[k].resize(static_cast<size_t>(entry.objectCount) + 1);
  storeReplacement(run, k, entry.objectCount, bytes);
  return entry.objectCount;
}

bool replaceObject(RunState& run, int k, int i, std::string_view bytes) {
  if (!recordLengthFits(run, bytes)) return false;
  if (!chargeOutputSize(run, static_cast<int32_t>(bytes.size()) - objectLength(run, k, i))) {
    return false;
  }
  storeReplacement(run, k, i, bytes);
  return true;
}

}  // namespace kav
