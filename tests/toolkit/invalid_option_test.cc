/*
 * Types an answer to the question that reportInvalidOption prints, then compares the whole console
 * text and notes whether the run ended. The call returns normally after a yes and throws RunEnded
 * otherwise.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/run_end.h"

#include "run/run_state.h"

#include "toolkit/object_checks.h"

#include "testing/test_run.h"

namespace kav {
namespace {

// Runs reportInvalidOption with `answer` typed; returns the console text.
std::string askInvalid(const std::string& answer, bool& aborted) {
  testing::TestRun t("", answer);
  t.run().params.selectMode = selectModeNamed("none");
  t.run().work.instructionText = "Poly";
  aborted = false;
  try {
    reportInvalidOption(t.run());
  } catch (const RunEnded& ended) {
    EXPECT_EQ(ended.exitCode, kExitAborted);
    aborted = true;
  }
  return t.consoleText();
}

TEST(ReportInvalidOptionTest, AsksAndAbortsUnlessYes) {
  const std::string question = "\a\n  NONE is not a valid option (POLY)  Proceed? (Y/N)";
  // Starts as true so that the first EXPECT_FALSE also proves that askInvalid resets it.
  bool aborted = true;
  EXPECT_EQ(askInvalid("y\n", aborted), question + "y\n");
  EXPECT_FALSE(aborted);
  EXPECT_EQ(askInvalid("no\n", aborted), question + "no\n KAV aborted by user...\n");
  EXPECT_TRUE(aborted);
  // With no input left the question counts as refused, and only the line break follows it.
  EXPECT_EQ(askInvalid("", aborted), question + "\n KAV aborted by user...\n");
  EXPECT_TRUE(aborted);
}

}  // namespace
}  // namespace kav
