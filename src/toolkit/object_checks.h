// The checks that decide whether an instruction may act on an addressed
// object (true = skip, after the check's own line), the one read of an object
// an action makes with the checks it needs, and deletion.
#ifndef KAV_TOOLKIT_OBJECT_CHECKS_H_
#define KAV_TOOLKIT_OBJECT_CHECKS_H_

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

struct RunState;

// True (skip, after the check's line) for a class outside 1-9, an object
// outside 1..count or a deleted object; false when the object may be worked
// on. Reads no object bytes.
[[nodiscard]] bool checkObjectElement(RunState& run, int32_t k, int32_t i);
// True (skip, after the line "no such object") for a class outside 1-9.
[[nodiscard]] bool checkObjectClass(RunState& run, int32_t k);
// True (skip, after the check's line) when the bytes carry the tag command,
// false for an object not altered yet (the tag bytes are not compared).
[[nodiscard]] bool checkElementUnaltered(RunState& run, std::string_view bytes);

// What an action asks of the object it works on, checked in this order after
// checkObjectElement: each value fits a byte (checkByteValue, stopping at the
// first that does not), the object is unaltered, it has at least
// minimumLength bytes ("element too short").
struct ObjectRequirements {
  std::span<const int32_t> byteValues;
  bool unaltered = false;
  int32_t minimumLength = 0;
};

// The bytes of object (k, i), read once, when every check passes; nullopt
// after the line of the first check that skips the instruction.
std::optional<Bytes> readObjectForAction(RunState& run, int32_t k, int32_t i,
                                         const ObjectRequirements& needs);
// The same bytes without a copy, where the store holds them: valid until the
// next read or change of an object (a rewrite that builds its new record
// before storing it).
std::optional<std::string_view> viewObjectForAction(RunState& run, int32_t k, int32_t i,
                                                    const ObjectRequirements& needs);

// Marks the object deleted (the "Marking object" line, then the store's
// deleteObject); with confirmAtSave, the save will ask first.
void markForDeletion(RunState& run, int32_t k, int32_t i, bool confirmAtSave);

// Asks whether to go on after a selection mode the running action does not
// take; returns only on "y", otherwise aborts the run.
void reportInvalidOption(RunState& run);

}  // namespace kav

#endif  // KAV_TOOLKIT_OBJECT_CHECKS_H_
