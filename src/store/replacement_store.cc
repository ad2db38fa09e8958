// Placeholder until the store is built.
#include "store/replacement_store.h"

#include "store/run_state.h"

namespace kav {

int32_t storeReplacement(RunState&, int, int, std::string_view) { return 0; }
Bytes readObjectBytes(RunState&, int, int) { return Bytes(); }
bool chargeOutputSize(RunState& run, int32_t delta) {
  run.runningOutputSize += delta;
  return run.runningOutputSize <= run.settings.filesizeLimit;
}

}  // namespace kav
