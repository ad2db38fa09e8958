#include "store/replacement_store.h"

#include <gtest/gtest.h>

#include "store/run_state.h"

#include "sample_scenery.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::Record;
using testing::SampleScenery;
using testing::TestRun;

TEST(ReplacementStoreTest, RecordsFollowEachOtherWithOneUnwrittenByte) {
  TestRun opened(SampleScenery().Build());
  // An earlier temporary file keeps the bytes that are never written.
  {
    std::FILE* f = std::fopen((opened.dir() + "/kav.xxx").c_str(), "wb");
    std::fputs(std::string(100, 'Z').c_str(), f);
    std::fclose(f);
  }
  opened.Open();
  RunState& run = opened.run();
  const std::string first = Record(2, 30).Colour(1).bytes();
  const std::string second = Record(2, 40).Colour(2).bytes();
  EXPECT_EQ(storeReplacement(run, 2, 1, first), 1);
  EXPECT_EQ(storeReplacement(run, 9, 1, second), 2);
  EXPECT_EQ(run.store.entries[1].offset, 0);
  EXPECT_EQ(run.store.entries[2].offset, 31);
  EXPECT_EQ(run.store.entries[2].length, 40);
  const std::string temporary = opened.FileText("kav.xxx");
  EXPECT_EQ(temporary.substr(0, 30), first);
  EXPECT_EQ(temporary[30], 'Z');
  EXPECT_EQ(temporary.substr(31, 40), second);
  EXPECT_EQ(temporary.substr(71), std::string(29, 'Z'));
  EXPECT_EQ(readObjectBytes(run, 2, 1), first);
  EXPECT_EQ(readObjectBytes(run, 9, 1), second);
  EXPECT_EQ(objectLength(run, 9, 1), 40);
}

TEST(ReplacementStoreTest, LatestRecordWinsAndDeletedObjectsReadEmpty) {
  const testing::SceneryBuilder sample = SampleScenery();
  const std::string file = sample.Build();
  TestRun opened(file);
  opened.Open();
  RunState& run = opened.run();
  EXPECT_EQ(readObjectBytes(run, 8, 2), file.substr(sample.RecordOffset(8, 2), 58));
  EXPECT_EQ(objectLength(run, 8, 2), 58);
  for (int length : {30, 31, 32}) storeReplacement(run, 3, 1, Record(3, length).bytes());
  EXPECT_EQ(run.objectTable[3][1].replacementIndex, 3);
  EXPECT_EQ(readObjectBytes(run, 3, 1), Record(3, 32).bytes());
  storeReplacement(run, 3, 1, "");
  EXPECT_EQ(readObjectBytes(run, 3, 1), "");
  EXPECT_EQ(objectLength(run, 3, 1), 0);
  // An empty record takes its byte too.
  EXPECT_EQ(run.store.nextFreeOffset, 31 + 32 + 33 + 1);
}

TEST(ChargeOutputSizeTest, LimitIsInclusiveAndTheSumStays) {
  struct Step {
    int32_t delta;
    bool accepted;
    int32_t size;
  };
  // The header claims 59990 bytes; the limit is the default 60000.
  const Step steps[] = {
      {10, true, 60000}, {1, false, 60001},  {0, false, 60001},
      {-1, true, 60000}, {11, false, 60011}, {-20, true, 59991},
  };
  TestRun opened(SampleScenery().ClaimedSize(59990).Build());
  opened.Open();
  RunState& run = opened.run();
  EXPECT_EQ(run.runningOutputSize, 59990);
  const std::string consoleBefore = opened.ConsoleText();
  const std::string reportBefore = opened.ReportText();
  int refused = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.delta);
    EXPECT_EQ(chargeOutputSize(run, s.delta), s.accepted);
    EXPECT_EQ(run.runningOutputSize, s.size);
    refused += s.accepted ? 0 : 1;
  }
  std::string lines;
  for (int i = 0; i < refused; ++i)
    lines += "*** Exceeding filesize limit, instruction skipped ***\n";
  EXPECT_EQ(opened.ConsoleText().substr(consoleBefore.size()), lines);
  EXPECT_EQ(opened.ReportText().substr(reportBefore.size()), lines);
}

TEST(ChargeOutputSizeTest, SizeSaturatesInsteadOfWrapping) {
  TestRun opened(SampleScenery().Build());
  opened.Open();
  RunState& run = opened.run();
  run.settings.filesizeLimit = INT32_MAX;
  run.runningOutputSize = INT32_MAX - 1;
  EXPECT_TRUE(chargeOutputSize(run, 100));
  EXPECT_EQ(run.runningOutputSize, INT32_MAX);
}

}  // namespace
}  // namespace kav
