#include "store/replacement_store.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "common/run_end.h"

#include "store/run_state.h"

namespace kav {
namespace {

constexpr char kOverLimit[] = "*** Exceeding filesize limit, instruction skipped ***";

[[noreturn]] void failTemporary(RunState& run, const char* verb, const std::string& cause) {
  FailEnvironment(std::string(verb) + " " + run.files.temporaryName +
                  " (temporary file): " + cause);
}

}  // namespace

int32_t storeReplacement(RunState& run, int k, int i, std::string_view bytes) {
  ReplacementStore& store = run.store;
  if (store.replacementCount() == 0) store.nextFreeOffset = 0;
  const int64_t next = int64_t{store.nextFreeOffset} + static_cast<int64_t>(bytes.size()) + 1;
  if (next > std::numeric_limits<int32_t>::max())
    failTemporary(run, "cannot write", "file too large");
  ReplacementEntry entry{store.nextFreeOffset, static_cast<int32_t>(bytes.size())};
  if (!run.files.temporary.WriteAt(entry.offset, bytes)) {
    failTemporary(run, "cannot write", SystemError());
  }
  store.entries.push_back(entry);
  store.nextFreeOffset = static_cast<int32_t>(next);
  const int32_t r = store.replacementCount();
  run.objectTable[k][i].replacementIndex = r;
  return r;
}

Bytes readObjectBytes(RunState& run, int k, int i) {
  const ObjectEntry& object = run.objectTable[k][i];
  std::optional<Bytes> bytes;
  if (object.replacementIndex > 0) {
    const ReplacementEntry& entry = run.store.entries[object.replacementIndex];
    if (entry.length == 0) return Bytes();
    bytes = run.files.temporary.ReadAt(entry.offset, static_cast<size_t>(entry.length));
    if (!bytes) failTemporary(run, "cannot read", SystemError());
  } else {
    if (object.end < object.start) return Bytes();
    bytes =
        run.files.input.ReadAt(object.start, static_cast<size_t>(object.end - object.start) + 1);
    if (!bytes) {
      FailEnvironment("cannot read " + run.settings.inputName + " (input file): " + SystemError());
    }
  }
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

}  // namespace kav
