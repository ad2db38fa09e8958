/*
 * Tries the byte and word checks at both limits and one step beyond. The limits themselves pass
 * silently, and each failure adds one line to the report.
 */
#include "toolkit/value_checks.h"

#include <gtest/gtest.h>

#include "testing/test_run.h"

namespace kav {
namespace {

TEST(ValueChecksTest, LimitsPassAndFailuresWriteOneReportLine) {
  testing::TestRun t;
  t.openReport();
  RunState& run = t.run();
  EXPECT_TRUE(checkByteValue(run, 0));
  EXPECT_TRUE(checkByteValue(run, 255));
  EXPECT_FALSE(checkByteValue(run, -1));
  EXPECT_FALSE(checkByteValue(run, 256));
  EXPECT_TRUE(checkWordValue(run, -32768));
  EXPECT_TRUE(checkWordValue(run, 32767));
  EXPECT_FALSE(checkWordValue(run, 32768));
  EXPECT_FALSE(checkWordValue(run, -32769));
  // A positive number has a blank where a negative one has its minus sign, hence "[ 256 ]" but
  // "[-1 ]".
  EXPECT_EQ(t.reportText(),
            "Error: value over 255 or under 0 [-1 ]\n"
            "Error: value over 255 or under 0 [ 256 ]\n"
            "Error: value over 32767 or under -32768 [ 32768 ]\n"
            "Error: value over 32767 or under -32768 [-32769 ]\n");
  EXPECT_EQ(t.consoleText(), "");
}

}  // namespace
}  // namespace kav
