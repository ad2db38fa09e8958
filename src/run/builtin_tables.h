// The built-in tables a run starts with: the sixteen colours with their dusk
// and night colours and filter marks, and the class names.
#ifndef KAV_RUN_BUILTIN_TABLES_H_
#define KAV_RUN_BUILTIN_TABLES_H_

#include <string_view>

namespace kav {

struct RunState;

// Fills the colour table and the class names from the built-in data, and
// gives every class an empty ObjectTable.
void initRunTables(RunState& run);

// The 12-character name of class k (1-9), as the class table holds it.
std::string_view builtinClassName(int k);

// The name of colour c (0-15).
std::string_view builtinColourName(int c);

}  // namespace kav

#endif  // KAV_RUN_BUILTIN_TABLES_H_
