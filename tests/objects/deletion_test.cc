// "delete" end to end: the marking line before the echo, the object missing
// from the saved file, and the question the save asks after "delprompt".
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "store/run_state.h"

#include "objects/object_checks.h"

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::datLines;
using testing::Record;
using testing::runKav;
using testing::SceneryBuilder;

// Deletes elements through whole runs of the program and compares the saved scenery with one built
// without them. The records differ in length and position by their number, so the comparison tells
// which one was removed. Deletion has two stages, marking during the run and leaving out at the
// save, and the tests look at the console or report for the first and at out.sc1 for the second.
// The last test calls the marking function directly on an opened run, to set a size that a script
// would not easily reach.
Record building(int n) { return Record(9, 40 + n).position(1000 * n, 2000 * n); }

// The class 2 record is added whatever the list holds, so an empty list still gives a scenery with
// one object in it.
std::string buildings(std::initializer_list<int> numbers) {
  SceneryBuilder builder;
  builder.centre(16384, 16384).add(Record(2, 30).colour(3));
  for (int n : numbers) builder.add(building(n));
  return builder.build();
}

// The report from the first marking line on.
std::string echoes(const testing::KavRun& run) {
  const std::string& report = run.file("job.RPT");
  size_t at = report.find("  Marking");
  // Without a marking line the whole report is returned. Calling substr with npos would throw,
  // while this lets the comparison fail and show the text.
  return at == std::string::npos ? report : report.substr(at);
}

// The second request for number 2 is answered with "deleted element" and does not hit building 3.
// Numbers therefore stay fixed after a marking, and the gap closes in the saved file.
TEST(DeletionTest, SecondDeletionIsSkippedAndTheSaveLeavesTheObjectOut) {
  testing::KavRun run = runKav({{"area.sc1", buildings({1, 2, 3})},
                                {"job.DAT", datLines({"input", "area", "output", "out", "delete",
                                                      "9, 2", "del, 9, 2", "save", "end"})}},
                               "job");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string expected =
      "  Marking object  9  element  2  for deletion\n"
      " Ref: 2       Instruction: DELETE\n"
      "  Instruction skipped (deleted element)\n"
      " Ref: 3       Instruction: DEL\n";
  EXPECT_EQ(echoes(run).substr(0, expected.size()), expected);
  EXPECT_NE(run.stdoutText.find(expected), std::string::npos);
  EXPECT_EQ(run.file("out.sc1"), buildings({1, 3}));
}

// "delete" and "del" are followed directly by other instructions. If they read a class and number
// after "exact", they would swallow those instructions. Both "exact" and "find exact" are tried.
TEST(DeletionTest, ExactAddressingReadsNoNumbers) {
  testing::KavRun run =
      runKav({{"area.sc1", buildings({1, 2})},
              {"job.DAT", datLines({"input", "area", "output", "out", "exact", "9", "1", "delete",
                                    "find", "exact", "2", "1", "del", "save", "end"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.stdoutText.find("  Marking object  9  element  1  for deletion\n"
                                " Ref: 3       Instruction: DELETE\n"),
            std::string::npos);
  EXPECT_NE(run.stdoutText.find("  Marking object  2  element  1  for deletion\n"
                                " Ref: 5       Instruction: DEL\n"),
            std::string::npos);
  // The expected file is built by hand because buildings() would put the deleted class 2 record
  // back.
  EXPECT_EQ(run.file("out.sc1"), SceneryBuilder().centre(16384, 16384).add(building(2)).build());
}

struct PromptCase {
  const char* answer;
  bool saved;
};

TEST(DeletionTest, DelpromptAsksAtSaveEvenWhenTheObjectIsMissing) {
  // The empty answer means that input ends at the question, which counts as a refusal just like
  // "n".
  const PromptCase cases[] = {{"y\n", true}, {"n\n", false}, {"", false}};
  for (const PromptCase& c : cases) {
    SCOPED_TRACE(c.answer);
    testing::KavRun run =
        runKav({{"area.sc1", buildings({1})},
                {"job.DAT", datLines({"input", "area", "output", "out", "delprompt", "delete", "9",
                                      "999", "save", "end"})}},
               "job", c.answer);
    // A refused save ends the run with status 5 and leaves no output file, so the contents are
    // compared only when the save was accepted.
    EXPECT_EQ(run.exitStatus, c.saved ? 0 : 5);
    EXPECT_NE(run.stdoutText.find("  Instruction skipped (no such element)\n"
                                  " Ref: 3       Instruction: DELETE\n"),
              std::string::npos);
    EXPECT_NE(run.stdoutText.find(" You are about to delete some elements. Proceed? (Y/N)"),
              std::string::npos);
    EXPECT_EQ(run.has("out.sc1"), c.saved);
    if (c.saved) {
      EXPECT_EQ(run.file("out.sc1"), buildings({1}));
    }
  }
}

// No answer is supplied here, so a question would also stop the save and the output file would be
// missing.
TEST(DeletionTest, WithoutDelpromptTheSaveDoesNotAsk) {
  testing::KavRun run =
      runKav({{"area.sc1", buildings({1})},
              {"job.DAT",
               datLines({"input", "area", "output", "out", "delete", "9", "1", "save", "end"})}},
             "job");
  EXPECT_EQ(run.stdoutText.find("Proceed?"), std::string::npos);
  EXPECT_EQ(run.file("out.sc1"), buildings({}));
}

// Shared sections of a hostile input can subtract more than was charged: the
// size saturates instead of overflowing.
TEST(DeletionTest, SizeSubtractionSaturates) {
  testing::TestRun opened(buildings({1}));
  opened.open();
  RunState& run = opened.run();
  // Ten bytes are left above the lowest 32-bit value, fewer than the 41 of the record being
  // marked. Plain signed subtraction would overflow, which is undefined in C++.
  run.runningOutputSize = std::numeric_limits<int32_t>::min() + 10;
  markForDeletion(run, 9, 1, false);
  EXPECT_EQ(run.runningOutputSize, std::numeric_limits<int32_t>::min());
}

}  // namespace
}  // namespace kav
