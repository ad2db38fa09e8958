// The checks that decide whether an instruction may act on an addressed
// object (true = skip, after the check's own line), and deletion.
#ifndef KAV_OBJECTS_OBJECT_CHECKS_H_
#define KAV_OBJECTS_OBJECT_CHECKS_H_

#include <cstdint>

namespace kav {

struct RunState;

// Skips a class outside 1-9, an object outside 1..count, a deleted object.
[[nodiscard]] bool checkObjectElement(RunState& run, int32_t k, int32_t i);
// Skips a class outside 1-9 ("no such object").
[[nodiscard]] bool checkObjectClass(RunState& run, int32_t k);
// Skips an object that carries the tag command. REQUIRES: checkObjectElement
// passed.
[[nodiscard]] bool checkElementUnaltered(RunState& run, int32_t k, int32_t i);

// Stores an empty replacement for the object and lowers the output size by
// its length; with confirmAtSave, the save will ask first.
void markForDeletion(RunState& run, int32_t k, int32_t i, bool confirmAtSave);

// Asks whether to go on after a selection mode the running action does not
// take; returns only on "y", otherwise aborts the run.
void reportInvalidOption(RunState& run);

}  // namespace kav

#endif  // KAV_OBJECTS_OBJECT_CHECKS_H_
