/*
 * Keeps the colour and class data as constants and copies them into the run's own tables, so a run
 * can change its copies freely. The two name lookups read the constants, not the run, and index
 * them without a range check.
 */
#include "run/builtin_tables.h"

#include "run/run_state.h"

namespace kav {

namespace {

struct ColourRow {
  const char* name;
  int16_t dusk;
  int16_t night;
};

// Colour index = row; the dusk and night colours an element of that day
// colour takes when an instruction gives none.
constexpr ColourRow kColourRows[kColourCount] = {
    {"Black", 13, 0},  {"Dark Green", 8, 10}, {"Dark blue", 2, 10}, {"Light blue", 6, 2},
    {"Orange", 12, 8}, {"Light Grey", 10, 0}, {"Royal blue", 2, 2}, {"Sky blue", 6, 2},
    {"Khaki", 10, 0},  {"Yellow", 13, 8},     {"Dark Grey", 10, 0}, {"Light Green", 1, 8},
    {"Red", 4, 5},     {"Gold", 5, 10},       {"White*", 14, 10},   {"White", 14, 5},
};

// The empty first name lets a class number serve as the index without subtracting 1.
constexpr const char* kClassNames[kClassCount + 1] = {
    "",
    "navaid   [1]",
    "polygon  [2]",
    "river    [3]",
    "road     [4]",
    "line     [5]",
    "runway   [6]",
    "mountain [7]",
    "gate     [8]",
    "building [9]",
};

}  // namespace

std::string_view builtinClassName(int k) { return kClassNames[k]; }

std::string_view builtinColourName(int c) { return kColourRows[c].name; }

void initRunTables(RunState& run) {
  for (int i = 0; i < kColourCount; ++i) {
    // The last value is the filter mark: i == 0 sets it for Black alone.
    run.colourTable[i] = {kColourRows[i].name, kColourRows[i].dusk, kColourRows[i].night, i == 0};
  }
  for (int k = 1; k <= kClassCount; ++k) {
    run.classTable[k].name = kClassNames[k];
    // Leaves exactly one default entry, the unused index 0, so the first object appended gets
    // number 1.
    run.objectTable[k].assign(1, ObjectEntry{});
  }
}

}  // namespace kav
