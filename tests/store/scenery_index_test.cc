// The index over bytes in memory: the header read once, the records of each
// class, and where and why an index stops.
#include "store/scenery_index.h"

#include <gtest/gtest.h>

#include "testing/sample_scenery.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::Record;
using testing::sampleScenery;
using testing::SceneryBuilder;

// The reader lives only for this call. Tests that compare header or record bytes keep the file in
// a named string to cut the expected part from.
SceneryIndex indexOf(const std::string& file) {
  MemorySceneryReader reader(file);
  return indexScenery(reader);
}

TEST(SceneryIndexTest, HeaderAndRecordsOfEveryClass) {
  const SceneryBuilder builder = sampleScenery();
  const std::string file = builder.build();
  const SceneryIndex index = indexOf(file);
  ASSERT_EQ(index.stop, IndexStop::kComplete);
  EXPECT_EQ(index.lastClass, 9);
  EXPECT_EQ(index.header.claimedSize, static_cast<int32_t>(file.size()));
  EXPECT_EQ(index.header.bytes, file.substr(0, 40));
  EXPECT_EQ(index.header.centreEastCode, testing::coordinateCode(16384.5));
  EXPECT_EQ(index.header.centreNorthCode, testing::coordinateCode(20000));
  EXPECT_DOUBLE_EQ(index.header.centreEast, 16384.5);
  EXPECT_DOUBLE_EQ(index.header.centreNorth, 20000);
  // Indexed by class number, so the entry at 0 is only a filler. Class 4 has no record in the
  // sample, classes 1 and 8 have two each, and the entries add up to its 10 objects.
  const size_t counts[] = {0, 2, 1, 1, 0, 1, 1, 1, 2, 1};
  for (int k = 1; k <= kClassCount; ++k) {
    SCOPED_TRACE(k);
    // Checked for class 4 too: a class without records still has its section offset in the header.
    EXPECT_EQ(index.header.sectionOffsets[k], builder.sectionOffset(k));
    // An assertion rather than an expectation, since the loop below reads counts[k] elements of
    // this vector.
    ASSERT_EQ(index.classes[k].size(), counts[k]);
    for (size_t j = 0; j < counts[k]; ++j) {
      const IndexedRecord& record = index.classes[k][j];
      // The builder numbers the records of a class from 1, the index from 0.
      EXPECT_EQ(record.start, builder.recordOffset(k, static_cast<int>(j + 1)));
      EXPECT_EQ(record.head.size(), static_cast<size_t>(windowSize(k)));
      EXPECT_EQ(record.head, file.substr(static_cast<size_t>(record.start), record.head.size()));
    }
  }
  const IndexedRecord& polygon = index.classes[2][0];
  EXPECT_EQ(polygon.length, 30);
  EXPECT_EQ(polygon.range, -1);
  EXPECT_EQ(polygon.colour, 7);  // 0x27 modulo 16
  // The lowest signed 16-bit value, which an unsigned reading would turn into 32768.
  EXPECT_EQ(index.classes[9][0].range, -32768);
  // -1 stands for no colour, which no value modulo 16 can be.
  EXPECT_EQ(index.classes[9][0].colour, -1);
}

TEST(SceneryIndexTest, HeaderLongerThanItsFixedFieldsIsReadWhole) {
  const std::string file = SceneryBuilder().headerLength(70).add(Record(9, 58).range(3)).build();
  const SceneryIndex index = indexOf(file);
  ASSERT_EQ(index.stop, IndexStop::kComplete);
  EXPECT_EQ(index.header.bytes, file.substr(0, 70));
  ASSERT_EQ(index.classes[9].size(), 1u);
  // The range comes out right only if the record is looked for behind all 70 header bytes.
  EXPECT_EQ(index.classes[9][0].range, 3);
}

TEST(SceneryIndexTest, BadSources) {
  const std::string good = SceneryBuilder().add(Record(2, 30)).build();
  struct Case {
    const char* name;
    std::string file;
  };
  const Case cases[] = {
      {"empty", ""},
      {"49 bytes", testing::truncated(good, 49)},
      {"class-1 offset 25", testing::withSectionOffset(good, 1, 25)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SceneryIndex index = indexOf(c.file);
    EXPECT_EQ(index.stop, IndexStop::kBadSource);
    EXPECT_FALSE(index.headerRead);
  }
  // One byte more than the 49 above and the header passes; the cut then shows as a corrupt record
  // instead of a bad source.
  EXPECT_EQ(indexOf(testing::truncated(good, 50)).stop, IndexStop::kCorruptRecord);
}

TEST(SceneryIndexTest, StopsAtACorruptRecordKeepingWhatCameBefore) {
  SceneryBuilder builder;
  // The stray byte goes into section 3 behind two good records, so the index has to step over both
  // before it meets it.
  builder.add(Record(1, 58)).add(Record(3, 28)).add(Record(3, 28)).addBytes(3, "?");
  const SceneryIndex index = indexOf(builder.build());
  ASSERT_EQ(index.stop, IndexStop::kCorruptRecord);
  EXPECT_TRUE(index.headerRead);
  EXPECT_EQ(index.lastClass, 3);
  EXPECT_EQ(index.classes[1].size(), 1u);
  EXPECT_EQ(index.classes[3].size(), 2u);
  EXPECT_EQ(index.corruptLead, '?');
  // The second class-3 record is 28 bytes long, so the stray byte sits right at its end.
  EXPECT_EQ(index.corruptOffset, builder.recordOffset(3, 2) + 28);
}

TEST(SceneryIndexTest, RecordThatCannotStepIsCorrupt) {
  SceneryBuilder builder;
  // The explicit length 3 keeps the two zero bytes, which a plain C string would drop. With a
  // length of zero the next record would start where this one does, and the index would never move
  // on.
  builder.headerLength(50).addBytes(5, std::string(">\0\0", 3));
  const SceneryIndex index = indexOf(builder.build());
  EXPECT_EQ(index.stop, IndexStop::kCorruptRecord);
  EXPECT_EQ(index.lastClass, 5);
  EXPECT_EQ(index.corruptLead, '>');
  EXPECT_EQ(index.corruptOffset, builder.sectionOffset(5));
}

TEST(SceneryIndexTest, ARecordTooShortForItsColourByteHasNoColour) {
  // Each class's colour byte at the record's length and one byte further:
  // the shorter record's window would reach the next record's length word.
  struct Case {
    int k;
    // Counted from 0: a record of colourAt bytes ends just before its colour byte, and one of
    // colourAt + 1 bytes ends with it. For class 2, 26 bytes fill offsets 0 to 25, and the 27th is
    // the colour.
    int colourAt;
  };
  for (const Case& c : {Case{2, 26}, Case{4, 26}, Case{5, 24}, Case{8, 45}}) {
    SCOPED_TRACE(c.k);
    SceneryBuilder builder;
    // The short record comes first, with another behind it whose bytes could be mistaken for a
    // colour, and again last, with no record of its class following.
    builder.add(Record(c.k, c.colourAt))
        .add(Record(c.k, c.colourAt + 1).colour(9))
        .add(Record(c.k, c.colourAt));
    const SceneryIndex index = indexOf(builder.build());
    ASSERT_EQ(index.stop, IndexStop::kComplete);
    ASSERT_EQ(index.classes[c.k].size(), 3u);
    EXPECT_EQ(index.classes[c.k][0].colour, -1);
    EXPECT_EQ(index.classes[c.k][1].colour, 9);
    EXPECT_EQ(index.classes[c.k][2].colour, -1);
  }
}

// Fails every read that starts at or after `failFrom`.
class FailingReader : public SceneryReader {
 public:
  FailingReader(std::string_view bytes, int64_t failFrom) : memory_(bytes), fail_from_(failFrom) {}
  // Never fails, so with failFrom 0 it is the first view that fails, not the size.
  Result<int64_t> size() override { return memory_.size(); }
  Result<std::string_view> viewAt(int64_t offset, size_t count) override {
    // Only the start counts: a read that begins below the limit and runs past it still goes to
    // memory_.
    if (offset >= fail_from_) return Status::systemError(5);
    return memory_.viewAt(offset, count);
  }

 private:
  MemorySceneryReader memory_;
  int64_t fail_from_;
};

TEST(SceneryIndexTest, ReadFailureStopsWithItsStatus) {
  SceneryBuilder builder;
  builder.add(Record(2, 30)).add(Record(4, 28));
  const std::string file = builder.build();
  // The limit is the start of section 4, so the class-2 record is read and kept before the
  // failure.
  FailingReader reader(file, builder.sectionOffset(4));
  const SceneryIndex index = indexScenery(reader);
  ASSERT_EQ(index.stop, IndexStop::kReadFailed);
  EXPECT_EQ(index.readStatus.errorNumber(), 5);
  EXPECT_EQ(index.lastClass, 4);
  EXPECT_EQ(index.classes[2].size(), 1u);
  // Here even the view of the header fails, so headerRead stays false.
  FailingReader failsAtOnce(file, 0);
  EXPECT_FALSE(indexScenery(failsAtOnce).headerRead);
}

}  // namespace
}  // namespace kav
