// The built-in tables a run starts with: the sixteen colours with their dusk
// and night colours and filter marks, and the class names.
#ifndef KAV_RUN_BUILTIN_TABLES_H_
#define KAV_RUN_BUILTIN_TABLES_H_

namespace kav {

struct RunState;

// Fills the colour table and the class names from the built-in data, and
// gives every class an empty ObjectTable.
void initRunTables(RunState& run);

}  // namespace kav

#endif  // KAV_RUN_BUILTIN_TABLES_H_
