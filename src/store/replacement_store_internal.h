// The store's own step, shown to its tests: every change of an object goes
// through the calls of replacement_store.h, which check and charge first.
#ifndef KAV_STORE_REPLACEMENT_STORE_INTERNAL_H_
#define KAV_STORE_REPLACEMENT_STORE_INTERNAL_H_

#include <cstdint>
#include <string_view>

namespace kav {

struct RunState;

// Appends `bytes` as a new record and points object (k, i) at it; returns the
// new replacement index. No length check and no charge. The bytes reach the
// temporary file by writePendingReplacements once the records kept back fill
// a file buffer; until then they are read from memory. REQUIRES: 1 <= k <= 9,
// 1 <= i <= object count.
int32_t storeReplacement(RunState& run, int k, int i, std::string_view bytes);

// Writes the records kept back in memory to the temporary file; a failure is
// an environment error.
void writePendingReplacements(RunState& run);

}  // namespace kav

#endif  // KAV_STORE_REPLACEMENT_STORE_INTERNAL_H_
