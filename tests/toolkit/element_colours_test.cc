/*
 * Builds a small scenery with two coloured records, loads it into a run and checks which day, dusk
 * and night colours are derived for each. A second test covers the rule that decides, from the
 * selection mode and the given-colour flag, whether colours are derived at all.
 */
#include "toolkit/element_colours.h"

#include <gtest/gtest.h>

#include "run/run_state.h"

#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

TEST(DeriveElementColoursTest, TakesTheRecordedColourAndItsTableColours) {
  testing::TestRun t(testing::SceneryBuilder()
                         .add(testing::Record(2, 40).colour(12))
                         .add(testing::Record(5, 40).colour(4))
                         .build());
  t.open();
  RunState& run = t.run();
  run.colourTable[4].nightColour = 15;  // as "map" leaves it
  // Dusk becomes 4 here, yet night must be 5 and not the 15 just set for entry 4: both are looked
  // up by the recorded colour 12, not chained through dusk.
  deriveElementColours(run, 2, 1);
  EXPECT_EQ(run.params.dayColour, 12);
  EXPECT_EQ(run.params.duskColour, 4);  // Red: dusk 4, night 5
  EXPECT_EQ(run.params.nightColour, 5);
  deriveElementColours(run, 5, 1);
  EXPECT_EQ(run.params.dayColour, 4);
  EXPECT_EQ(run.params.duskColour, 12);  // Orange: dusk 12
  EXPECT_EQ(run.params.nightColour, 15);
}

TEST(DerivesColoursTest, NotForANumberNorForAGivenColour) {
  testing::TestRun t;
  RunState& run = t.run();
  EXPECT_FALSE(derivesColours(run, SelectionMode::kNumber));
  EXPECT_TRUE(derivesColours(run, SelectionMode::kColour));
  EXPECT_TRUE(derivesColours(run, SelectionMode::kRange));
  EXPECT_TRUE(derivesColours(run, SelectionMode::kAll));
  run.params.colourGiven = true;
  EXPECT_FALSE(derivesColours(run, SelectionMode::kColour));
  EXPECT_TRUE(derivesColours(run, SelectionMode::kAll));
}

}  // namespace
}  // namespace kav
