/*
 * Runs the program with no arguments and expects the message on stdout, exit status 2 and no file
 * left behind.
 */
#include "driver/run.h"

#include <gtest/gtest.h>

#include "testing/kav_runner.h"

namespace kav {
namespace {

using testing::DatLines;
using testing::RunKav;

TEST(RunEndToEndTest, NoArgumentPrintsTwoLinesAndFails) {
  testing::KavRun run = RunKav({}, "");
  EXPECT_EQ(run.stdoutText, "         requires a command line argument.\n\n");
  EXPECT_EQ(run.exitStatus, 2);
  EXPECT_TRUE(run.files.empty());
}

}  // namespace
}  // namespace kav
