#include "store/replacement_store.h"

#include <algorithm>
#include <limits>

#include "common/buffered_file.h"
#include "common/run_end.h"

#include "format/scenery_format.h"

#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/replacement_store_internal.h"

namespace kav {
namespace {

// A record's length word is signed.
constexpr size_t kMaximumRecordLength = 32767;

// False, after its line, when the record's length does not fit its word.
bool recordLengthFits(RunState& run, std::string_view bytes) {
  // Exactly 32767 bytes still pass. The casts of bytes.size() to int32_t further down rely on this
  // bound.
  if (bytes.size() <= kMaximumRecordLength) return true;
  reportSkip(run, SkipReason::kElementTooLong);
  return false;
}

// The size never wraps: a hostile sequence of changes saturates instead.
void addToOutputSize(RunState& run, int32_t delta) {
  // The sum is formed in 64 bits so that it cannot overflow before the clamp: 2147483640 plus 100
  // is held at 2147483647.
  const int64_t sum = int64_t{run.runningOutputSize} + delta;
  run.runningOutputSize = static_cast<int32_t>(std::clamp<int64_t>(
      sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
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
  if (store.pending.empty()) store.pendingOffset = entry.offset;
  // Records lie one byte apart.
  store.pending.append(bytes).push_back('\0');
  store.entries.push_back(entry);
  store.nextFreeOffset = static_cast<int32_t>(next);
  const int32_t r = store.replacementCount();
  run.objectTable[k][i].replacementIndex = r;
  if (store.pending.size() >= kWriteBufferSize) writePendingReplacements(run);
  return r;
}

void writePendingReplacements(RunState& run) {
  ReplacementStore& store = run.store;
  if (store.pending.empty()) return;
  if (Status written = run.files.temporary.writeAt(store.pendingOffset, store.pending); !written) {
    failFileAccess("write", run.files.temporaryName, "temporary file", written);
  }
  store.pending.clear();
  if (run.files.temporaryCache) run.files.temporaryCache->drop();
}

std::string_view viewObjectBytes(RunState& run, int k, int i) {
  const ObjectEntry& object = run.objectTable[k][i];
  // Exactly the bytes indexed: a file that shrank under the run fails.
  if (object.replacementIndex > 0) {
    const ReplacementEntry& entry = run.store.entries[object.replacementIndex];
    if (entry.length == 0) return {};
    const ReplacementStore& store = run.store;
    if (!store.pending.empty() && entry.offset >= store.pendingOffset) {
      return std::string_view(store.pending)
          .substr(static_cast<size_t>(entry.offset - store.pendingOffset),
                  static_cast<size_t>(entry.length));
    }
    if (!run.files.temporaryCache) run.files.temporaryCache.emplace(run.files.temporary);
    Result<std::string_view> bytes =
        run.files.temporaryCache->viewExactly(entry.offset, static_cast<size_t>(entry.length));
    if (!bytes) failFileAccess("read", run.files.temporaryName, "temporary file", bytes.status());
    return *bytes;
  }
  if (object.end < object.start) return {};
  if (!run.files.inputCache) run.files.inputCache.emplace(run.files.input);
  Result<std::string_view> bytes = run.files.inputCache->viewExactly(
      object.start, static_cast<size_t>(object.end - object.start) + 1);
  if (!bytes) failFileAccess("read", run.settings.inputName, "input file", bytes.status());
  return *bytes;
}

Bytes readObjectBytes(RunState& run, int k, int i) { return Bytes(viewObjectBytes(run, k, i)); }

int32_t objectLength(const RunState& run, int k, int i) {
  const ObjectEntry& object = run.objectTable[k][i];
  if (object.replacementIndex > 0) return run.store.entries[object.replacementIndex].length;
  return std::max(0, object.end - object.start + 1);
}

bool checkOutputSizeLimit(RunState& run) {
  if (run.runningOutputSize <= run.settings.filesizeLimit) return true;
  reportSkip(run, SkipReason::kOverFilesizeLimit);
  return false;
}

bool chargeOutputSize(RunState& run, int32_t delta) {
  addToOutputSize(run, delta);
  return checkOutputSizeLimit(run);
}

namespace {

// The checks of every addition after the record's length: a class that
// already holds 32767 objects, then the charge.
int16_t appendObject(RunState& run, int k, std::string_view bytes) {
  ClassEntry& entry = run.classTable[k];
  if (entry.objectCount >= kMaximumObjectsPerClass) {
    reportSkip(run, SkipReason::kTooManyElements);
    return 0;
  }
  if (!chargeOutputSize(run, static_cast<int32_t>(bytes.size()))) return 0;
  entry.objectCount = static_cast<int16_t>(entry.objectCount + 1);
  // An added object has no input bytes (start = end = 0), and selections by
  // range or colour read its entry as range 0 and colour 0.
  run.objectTable[k].resize(static_cast<size_t>(entry.objectCount) + 1);
  run.objectTable[k].back().colour = 0;
  storeReplacement(run, k, entry.objectCount, bytes);
  // An empty record adds a deleted object: the output holds nothing more.
  if (!bytes.empty()) ++run.tally.effects;
  return entry.objectCount;
}

}  // namespace

int16_t addObject(RunState& run, int k, std::string_view bytes) {
  if (!recordLengthFits(run, bytes)) return 0;
  return appendObject(run, k, bytes);
}

int16_t addWholeRecord(RunState& run, int k, std::string_view bytes) {
  if (!recordLengthFits(run, bytes)) return 0;
  // Empty bytes add a deleted object; any others must read back as one record.
  if (!bytes.empty() && !isWholeRecord(bytes)) {
    reportSkip(run, SkipReason::kBadSceneryFile);
    return 0;
  }
  return appendObject(run, k, bytes);
}

bool replaceObject(RunState& run, int k, int i, std::string_view bytes) {
  if (!recordLengthFits(run, bytes)) return false;
  if (!chargeOutputSize(run, static_cast<int32_t>(bytes.size()) - objectLength(run, k, i))) {
    return false;
  }
  replaceObjectSameLength(run, k, i, bytes);
  return true;
}

void replaceObjectSameLength(RunState& run, int k, int i, std::string_view bytes) {
  // Bytes the object already holds are not stored again: the run's counts
  // and --strict see that nothing changed, and the output is the same. The
  // lengths first: a rewrite that adds commands needs no read to differ.
  if (static_cast<int64_t>(bytes.size()) == objectLength(run, k, i) &&
      bytes == viewObjectBytes(run, k, i)) {
    return;
  }
  storeReplacement(run, k, i, bytes);
  ++run.tally.effects;
}

void deleteObject(RunState& run, int k, int i) {
  addToOutputSize(run, -objectLength(run, k, i));
  storeReplacement(run, k, i, "");
  ++run.tally.effects;
}

}  // namespace kav
