#include "run/builtin_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "run/run_state.h"

#include "testing/golden.h"

namespace kav {
namespace {

// The tables as text, one row a line, pinned by a golden file rather than
// copied here.
std::string tablesText(const RunState& run) {
  std::string text;
  for (int i = 0; i < kColourCount; ++i) {
    const ColourEntry& c = run.colourTable[i];
    text += "colour " + std::to_string(i) + ": " + c.name + " / dusk " +
            std::to_string(c.duskColour) + " / night " + std::to_string(c.nightColour) +
            " / filter " + std::to_string(c.colourFilter ? 1 : 0) + "\n";
  }
  for (int k = 1; k <= kClassCount; ++k) {
    text += "class " + std::to_string(k) + ": " + run.classTable[k].name + "\n";
  }
  return text;
}

TEST(RunTablesTest, BuiltInColoursAndClassNames) {
  RunState run;
  initRunTables(run);
  testing::expectMatchesGolden(tablesText(run), "tests/golden/builtin_tables.txt");
  EXPECT_EQ(run.settings.filesizeLimit, 60000);
  EXPECT_FALSE(run.settings.deletePrompt);
}

}  // namespace
}  // namespace kav
