/*
 * Exercises the store that holds changed records and the add, replace and delete calls built on
 * it, directly on the state of an opened run. A new record takes the next free offset, waits in
 * memory and later goes to kav.xxx, while the object table points at the latest record for each
 * object. Adding, replacing and deleting also move the running output size, which is checked
 * against the file size limit. The tests therefore compare three things: the bytes read back, the
 * size, and the lines written to console and report.
 */
#include "store/replacement_store.h"

#include <gtest/gtest.h>

#include "common/buffered_file.h"

#include "run/run_state.h"

#include "store/replacement_store_internal.h"

#include "testing/sample_scenery.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::Record;
using testing::sampleScenery;
using testing::TestRun;

TEST(ReplacementStoreTest, RecordsFollowEachOtherOneByteApart) {
  // Construction only prepares the folder; the run starts at open(), which leaves room to put a
  // kav.xxx there first.
  TestRun opened(sampleScenery().build());
  // An earlier temporary file keeps the bytes past the last record.
  {
    std::FILE* f = std::fopen((opened.dir() + "/kav.xxx").c_str(), "wb");
    std::fputs(std::string(100, 'Z').c_str(), f);
    std::fclose(f);
  }
  opened.open();
  RunState& run = opened.run();
  const std::string first = Record(2, 30).colour(1).bytes();
  const std::string second = Record(2, 40).colour(2).bytes();
  EXPECT_EQ(storeReplacement(run, 2, 1, first), 1);
  // The record was built as class 2 but goes to object 1 of class 9: the slot comes from the
  // arguments, not from the bytes. Replacements are numbered from 1 across all classes, so this
  // one is 2.
  EXPECT_EQ(storeReplacement(run, 9, 1, second), 2);
  EXPECT_EQ(run.store.entries[1].offset, 0);
  // The first record fills bytes 0 to 29 and byte 30 separates the two, so the second starts at
  // 31.
  EXPECT_EQ(run.store.entries[2].offset, 31);
  EXPECT_EQ(run.store.entries[2].length, 40);
  // Kept back until the instruction ends, and read from memory meanwhile.
  EXPECT_EQ(opened.fileText("kav.xxx"), std::string(100, 'Z'));
  EXPECT_EQ(readObjectBytes(run, 9, 1), second);
  writePendingReplacements(run);
  const std::string temporary = opened.fileText("kav.xxx");
  EXPECT_EQ(temporary.substr(0, 30), first);
  EXPECT_EQ(temporary[30], '\0');
  EXPECT_EQ(temporary.substr(31, 40), second);
  // The second record ends at byte 70 and its separator is byte 71, so 28 of the 100 old bytes
  // remain, from 72 on.
  EXPECT_EQ(temporary.substr(72), std::string(28, 'Z'));
  // The same reads must give the same bytes after the write as before it, so a caller need not
  // know whether a record is still pending.
  EXPECT_EQ(readObjectBytes(run, 2, 1), first);
  EXPECT_EQ(readObjectBytes(run, 9, 1), second);
  EXPECT_EQ(objectLength(run, 9, 1), 40);
}

TEST(ReplacementStoreTest, LatestRecordWinsAndDeletedObjectsReadEmpty) {
  const testing::SceneryBuilder sample = sampleScenery();
  const std::string file = sample.build();
  TestRun opened(file);
  opened.open();
  RunState& run = opened.run();
  // With no replacement stored, the bytes and the length come from the input file.
  EXPECT_EQ(readObjectBytes(run, 8, 2), file.substr(sample.recordOffset(8, 2), 58));
  EXPECT_EQ(objectLength(run, 8, 2), 58);
  for (int length : {30, 31, 32}) storeReplacement(run, 3, 1, Record(3, length).bytes());
  // Each store adds an entry and none is reused: the three get indexes 1 to 3, and the table keeps
  // only the last. The two older records still take up their offsets.
  EXPECT_EQ(run.objectTable[3][1].replacementIndex, 3);
  EXPECT_EQ(readObjectBytes(run, 3, 1), Record(3, 32).bytes());
  // An empty record is a replacement like the others, so reads give nothing instead of falling
  // back to the bytes in the input file.
  storeReplacement(run, 3, 1, "");
  EXPECT_EQ(readObjectBytes(run, 3, 1), "");
  EXPECT_EQ(objectLength(run, 3, 1), 0);
  // An empty record takes its byte too.
  EXPECT_EQ(run.store.nextFreeOffset, 31 + 32 + 33 + 1);
}

TEST(ChargeOutputSizeTest, LimitIsInclusiveAndTheSumStays) {
  // The steps share one run, so each starts from the sum the one before left. A refused charge
  // stays in the sum: after 60001 even a delta of 0 is refused, and only the -1 brings it back to
  // 60000, which is accepted.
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
  TestRun opened(sampleScenery().claimedSize(59990).build());
  opened.open();
  RunState& run = opened.run();
  EXPECT_EQ(run.runningOutputSize, 59990);
  // Opening may already have written text, so only what follows these two snapshots is compared.
  const std::string consoleBefore = opened.consoleText();
  const std::string reportBefore = opened.reportText();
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
  EXPECT_EQ(opened.consoleText().substr(consoleBefore.size()), lines);
  EXPECT_EQ(opened.reportText().substr(reportBefore.size()), lines);
}

TEST(ChargeOutputSizeTest, SizeSaturatesInsteadOfWrapping) {
  TestRun opened(sampleScenery().build());
  opened.open();
  RunState& run = opened.run();
  // With the limit at the largest value, the saturated sum is still within it and the charge is
  // accepted. Plain addition would pass INT32_MAX by 99.
  run.settings.filesizeLimit = INT32_MAX;
  run.runningOutputSize = INT32_MAX - 1;
  EXPECT_TRUE(chargeOutputSize(run, 100));
  EXPECT_EQ(run.runningOutputSize, INT32_MAX);
}

// The lines a refused addition or replacement writes, on the console and
// in the report alike.
const char kTooLong[] = "  Instruction skipped (element too long)\n";
const char kTooMany[] = "  Instruction skipped (too many elements)\n";
const char kOverLimit[] = "*** Exceeding filesize limit, instruction skipped ***\n";

TEST(AddObjectTest, ChecksChargeAndNumbering) {
  struct Case {
    const char* name;
    int k;
    size_t length;
    int16_t objectsBefore;  // -1 = as in the sample
    // The limit is raised to 2000000 for the 32768-byte record so that only its length can be the
    // reason for the refusal.
    int32_t limit;
    int16_t number;  // 0 = refused
    int32_t charged;
    const char* lines;
  };
  // The sample holds 515 bytes, one river and no road.
  const Case cases[] = {
      {"after the input objects", 3, 40, -1, 60000, 2, 40, ""},
      {"first of an empty class", 4, 28, -1, 60000, 1, 28, ""},
      {"longest record", 9, 32767, -1, 60000, 2, 32767, ""},
      {"record too long for its length word", 9, 32768, -1, 2000000, 0, 0, kTooLong},
      {"class full", 4, 28, 32767, 60000, 0, 0, kTooMany},
      {"up to the limit", 4, 85, -1, 600, 1, 85, ""},
      {"over the limit, charged all the same", 4, 86, -1, 600, 0, 86, kOverLimit},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRun opened(sampleScenery().build());
    opened.open();
    RunState& run = opened.run();
    run.settings.filesizeLimit = c.limit;
    if (c.objectsBefore >= 0) {
      run.classTable[c.k].objectCount = c.objectsBefore;
      // Objects count from 1 and slot 0 is spare, so the table needs one entry more than the
      // count. A full class has 32767 objects, the largest number an int16_t can hold.
      run.objectTable[c.k].resize(static_cast<size_t>(c.objectsBefore) + 1);
    }
    const int16_t before = run.classTable[c.k].objectCount;
    const size_t consoleBefore = opened.consoleText().size();
    const size_t reportBefore = opened.reportText().size();
    const std::string bytes = Record(c.k, static_cast<int>(c.length)).bytes();
    EXPECT_EQ(addObject(run, c.k, bytes), c.number);
    // Length and class count are checked before the charge, so those refusals leave the size at
    // 515. The limit is checked by charging: 515 + 85 = 600 passes, while 515 + 86 = 601 is
    // refused and stays in the sum.
    EXPECT_EQ(run.runningOutputSize, 515 + c.charged);
    EXPECT_EQ(opened.consoleText().substr(consoleBefore), c.lines);
    EXPECT_EQ(opened.reportText().substr(reportBefore), c.lines);
    if (c.number == 0) {
      // A refused addition must leave neither a number taken in the class nor a record in the
      // store.
      EXPECT_EQ(run.classTable[c.k].objectCount, before);
      EXPECT_EQ(run.store.replacementCount(), 0);
    } else {
      // Asserted: the lines below index the table by the expected number.
      ASSERT_EQ(run.classTable[c.k].objectCount, c.number);
      ASSERT_GT(run.objectTable[c.k].size(), static_cast<size_t>(c.number));
      EXPECT_EQ(readObjectBytes(run, c.k, c.number), bytes);
      // An added object has no place in the input file, so both its offsets are 0 and its bytes
      // come from the store alone.
      EXPECT_EQ(run.objectTable[c.k][c.number].start, 0);
      EXPECT_EQ(run.objectTable[c.k][c.number].end, 0);
    }
  }
}

TEST(ReplacementStoreTest, KeptBackRecordsAreWrittenOnceTheyFillTheBuffer) {
  TestRun opened(sampleScenery().build());
  opened.open();
  RunState& run = opened.run();
  // Each record and the byte after it a third of the buffer and a little.
  const int length = static_cast<int>(kWriteBufferSize / 3);
  // Rounding down loses at most 2 bytes, but three records bring 3 separator bytes, so three
  // always exceed the buffer by at least one byte, whatever its size, while two stay below it.
  const std::string record = Record(9, length).bytes();
  storeReplacement(run, 9, 1, record);
  storeReplacement(run, 9, 1, record);
  EXPECT_EQ(opened.fileText("kav.xxx"), "");
  storeReplacement(run, 9, 1, record);  // more than the buffer kept back
  // The third store writes all that was kept back, the separator after the last record included.
  EXPECT_EQ(opened.fileText("kav.xxx").size(), 3 * (record.size() + 1));
  EXPECT_TRUE(run.store.pending.empty());
  EXPECT_EQ(readObjectBytes(run, 9, 1), record);
}

TEST(ReplaceObjectTest, ChargesTheChangeInLength) {
  // Only the difference to the old 28 bytes is charged to the 515: a length of 38 gives 525, and
  // 39 gives 526, which is refused but kept in the sum. A length of 20 gives 507, accepted
  // although 515 was above the limit of 510.
  struct Case {
    const char* name;
    size_t length;  // of the new river, which was 28 bytes
    int32_t limit;
    bool stored;
    int32_t size;
    const char* lines;
  };
  const Case cases[] = {
      {"longer, up to the limit", 38, 525, true, 525, ""},
      {"longer, over the limit", 39, 525, false, 526, kOverLimit},
      {"shorter, back under the limit from above it", 20, 510, true, 507, ""},
      {"too long for its length word", 32768, 2000000, false, 515, kTooLong},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRun opened(sampleScenery().build());
    opened.open();
    RunState& run = opened.run();
    run.settings.filesizeLimit = c.limit;
    const std::string before = readObjectBytes(run, 3, 1);
    const size_t consoleBefore = opened.consoleText().size();
    const std::string bytes = Record(3, static_cast<int>(c.length)).bytes();
    EXPECT_EQ(replaceObject(run, 3, 1, bytes), c.stored);
    EXPECT_EQ(run.runningOutputSize, c.size);
    EXPECT_EQ(opened.consoleText().substr(consoleBefore), c.lines);
    // After a refusal the object still reads as its old record, even where the charge was kept.
    EXPECT_EQ(readObjectBytes(run, 3, 1), c.stored ? bytes : before);
  }
}

TEST(ReplaceObjectSameLengthTest, StoresWithoutACharge) {
  TestRun opened(sampleScenery().build());
  opened.open();
  RunState& run = opened.run();
  // Over the limit already: a charged replacement of the same length would
  // be refused.
  run.settings.filesizeLimit = 10;
  const int32_t size = run.runningOutputSize;
  const size_t consoleBefore = opened.consoleText().size();
  const std::string bytes = Record(3, 28).range(77).bytes();
  // The size is left alone here, so a record of another length would put the running size out of
  // step with the records.
  replaceObjectSameLength(run, 3, 1, bytes);
  EXPECT_EQ(readObjectBytes(run, 3, 1), bytes);
  EXPECT_EQ(run.runningOutputSize, size);
  EXPECT_EQ(opened.consoleText().substr(consoleBefore), "");
}

TEST(DeleteObjectTest, LowersTheSizeByTheCurrentLengthAndSaturates) {
  TestRun opened(sampleScenery().build());
  opened.open();
  RunState& run = opened.run();
  const int32_t size = run.runningOutputSize;
  // The replacement raises the size by 32, from 515 to 547, and the deletion takes off the current
  // 60 bytes, which leaves 487. Taking off the input's 28 bytes would leave 519.
  ASSERT_TRUE(replaceObject(run, 3, 1, Record(3, 60).bytes()));
  deleteObject(run, 3, 1);
  EXPECT_EQ(run.runningOutputSize, size - 28);
  EXPECT_EQ(objectLength(run, 3, 1), 0);
  EXPECT_EQ(readObjectBytes(run, 3, 1), "");
  // A size already at the bottom stays there instead of wrapping.
  run.runningOutputSize = std::numeric_limits<int32_t>::min() + 10;
  // This object is 58 bytes long and only 10 are left above the minimum, so a plain subtraction
  // would overflow.
  deleteObject(run, 8, 2);
  EXPECT_EQ(run.runningOutputSize, std::numeric_limits<int32_t>::min());
}

}  // namespace
}  // namespace kav
