// "library" and "replace": the patch codes on the library object, the
// refusals, and whole runs that place library objects.
#include "actions/library.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "common/run_end.h"

#include "run/run_state.h"

#include "store/replacement_store.h"

#include "testing/kav_runner.h"
#include "testing/library_builder.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::datLines;
using testing::LibraryBuilder;
using testing::Record;
using testing::SceneryBuilder;

// T is where the patch table starts: the leading word of 2 bytes plus the 40 of the record.
constexpr int kLength = 40;  // of the library record; T = 42

// A record whose contents are 0xAA, so that every written byte shows.
std::string plainRecord(int k = 9) {
  // The first three bytes stay as Record made them. The default k is 9 although objects go to
  // class 8 by default, which shows that the class comes from the parameters and not from the
  // record.
  std::string r = Record(k, kLength).bytes();
  for (int i = 3; i < kLength; ++i) r[i] = '\xAA';
  return r;
}

// An empty `bytes` returns the record unchanged. `at` plus the size of `bytes` must stay within
// the record, or the result grows longer than the original.
std::string overwritten(std::string record, int at, const std::string& bytes) {
  return record.replace(at, bytes.size(), bytes);
}

std::string scenery() {
  return SceneryBuilder().centre(16384, 16384).add(Record(2, 30).colour(3)).build();
}

// A run with its working files open and the library file "tower.sc0".
class LibraryRun {
 public:
  // The report is read after open(), so that place() doesn't return the lines written while
  // opening. libDir needs its closing slash, because the tests expect the file name directly
  // behind it.
  LibraryRun() : t(scenery()) {
    t.open();
    reportBefore_ = t.reportText();
    t.run().settings.libDir = t.dir() + "/";
  }
  RunState& run() { return t.run(); }
  // Runs "library tower" on `library`; the report lines it wrote.
  std::string place(const LibraryBuilder& library) {
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before addLibraryObject() reads it.
    std::ofstream(t.dir() + "/tower.sc0", std::ios::binary) << library.build();
    t.feed(datLines({"tower"}));
    addLibraryObject(run());
    // Cuts off what was there before the call, which works because the report only grows. If
    // addLibraryObject() throws, this is not reached, and the caller has to look at the console
    // instead.
    std::string report = t.reportText().substr(reportBefore_.size());
    reportBefore_ = t.reportText();
    return report;
  }
  // Objects count from 1, so the count is also the number of the newest one. The class must not be
  // empty.
  std::string lastObject(int k = 8) {
    return readObjectBytes(run(), k, run().classTable[k].objectCount);
  }
  std::string executed(int k, int i) {
    return "  Executed: " + t.dir() + "/tower.sc0 as element type " + std::to_string(k) + "   # " +
           std::to_string(i) + " \n";
  }

  // Public, so that a test outside the fixture can reach the console text.
  testing::TestRun t;

 private:
  std::string reportBefore_;
};

// LibraryRun is a class of its own so that LibraryUnknownCodeTest can make a new run for each
// code, where one fixture object would serve for a single ended run.
class LibraryTest : public ::testing::Test, public LibraryRun {};

TEST_F(LibraryTest, ATableStartingWithTheEndAddsTheObjectUnchanged) {
  EXPECT_EQ(place(LibraryBuilder(plainRecord())), executed(8, 1));
  EXPECT_EQ(lastObject(), plainRecord());
  EXPECT_EQ(place(LibraryBuilder(plainRecord())), executed(8, 2));
  EXPECT_EQ(run().classTable[8].objectCount, 2);
  EXPECT_NE(t.consoleText().find("  Attempting to open " + t.dir() + "/tower.sc0 (scenery file)\n"),
            std::string::npos);
}

// The fourteen letters go to offsets 3, 5, 7 and so on up to 29, and the two custom codes to 31
// and 32. Capital N, E and A write all four bytes of their code; the small letters write its last
// two, so 'n' puts 03 04 at offset 5.
TEST_F(LibraryTest, EveryParameterCodeWritesItsBytes) {
  InstructionParams& p = run().params;
  p.northCode = "\x01\x02\x03\x04";
  p.eastCode = "\x11\x12\x13\x14";
  p.altitudeCode = "\x21\x22\x23\x24";
  p.headingCode = "\x31\x32";
  p.pitchCode = "\x41\x42";
  p.bankCode = "\x51\x52";
  p.xCode = "\x61\x62";
  p.yCode = "\x71\x72";
  p.zCode = "\x81\x82";
  p.rangeValue = 300;
  p.scale = 7;
  // Custom code 1 writes one byte and custom code 11 a word, low byte first: 200 gives C8, and -2
  // gives FE FF.
  p.customValue[1] = 200;
  p.customValue[11] = -2.5f;  // rounds half to even: -2
  LibraryBuilder library(plainRecord());
  const char codes[] = "NnEeAahpbxyzrs";
  for (int j = 0; codes[j] != '\0'; ++j) {
    library.patch(static_cast<uint8_t>(codes[j]), LibraryBuilder::target(3 + 2 * j));
  }
  library.patch(1, LibraryBuilder::target(31)).patch(11, LibraryBuilder::target(32));
  place(library);
  // Four-byte codes are overwritten in part by the next entry's two bytes.
  std::string expected = plainRecord();
  expected = overwritten(expected, 3, "\x01\x02\x03\x04");
  expected = overwritten(expected, 5, "\x03\x04");
  expected = overwritten(expected, 7, "\x11\x12\x13\x14");
  expected = overwritten(expected, 9, "\x13\x14");
  expected = overwritten(expected, 11, "\x21\x22\x23\x24");
  expected = overwritten(expected, 13, "\x23\x24");
  expected = overwritten(expected, 15, "\x31\x32\x41\x42\x51\x52\x61\x62\x71\x72\x81\x82");
  // 300 is 0x012C and is stored as 2C 01, followed by the scale 7 as 07 00. The length is given
  // because the last byte is zero.
  expected = overwritten(expected, 27, std::string("\x2C\x01\x07\x00", 4));
  expected = overwritten(expected, 31, "\xC8\xFE\xFF");
  EXPECT_EQ(lastObject(), expected);
}

struct PatchCase {
  const char* what;
  uint8_t code;
  std::function<void(InstructionParams&)> set;
  std::string written;  // at record offset 10; "" = nothing
};

// A custom value near 0.5 counts as not set: 0.4 and 0.6 write nothing, while 0.3 rounds to 0 and
// 0.61 to 1. In a word, a value above 32767 is written as 65536 minus itself, so 40000 gives
// 25536, which is 0x63C0. A scale of -1 is not set either, but a range of -1 writes 80 00, as -5
// does.
TEST_F(LibraryTest, ValuesThatAreNotSetWriteNothing) {
  const PatchCase cases[] = {
      {"custom 3 at 0.5", 3, [](InstructionParams& p) { p.customValue[3] = 0.5f; }, ""},
      {"custom 3 at 0.3", 3, [](InstructionParams& p) { p.customValue[3] = 0.3f; },
       std::string(1, '\0')},
      {"custom 3 at 0.4", 3, [](InstructionParams& p) { p.customValue[3] = 0.4f; }, ""},
      {"custom 3 at 0.6", 3, [](InstructionParams& p) { p.customValue[3] = 0.6f; }, ""},
      {"custom 3 at 0.61", 3, [](InstructionParams& p) { p.customValue[3] = 0.61f; }, "\x01"},
      {"custom 10 at 2.5", 10, [](InstructionParams& p) { p.customValue[10] = 2.5f; }, "\x02"},
      {"custom 10 at 255", 10, [](InstructionParams& p) { p.customValue[10] = 255; }, "\xFF"},
      {"custom 12 at 40000", 12, [](InstructionParams& p) { p.customValue[12] = 40000; },
       "\xC0\x63"},
      {"custom 12 at 30000", 12, [](InstructionParams& p) { p.customValue[12] = 30000; },
       "\x30\x75"},
      {"custom 12 at 32768", 12, [](InstructionParams& p) { p.customValue[12] = 32768; },
       std::string("\x00\x80", 2)},
      {"custom 12 at 65535", 12, [](InstructionParams& p) { p.customValue[12] = 65535; },
       std::string("\x01\x00", 2)},
      {"custom 20 at -32768", 20, [](InstructionParams& p) { p.customValue[20] = -32768; },
       std::string("\x00\x80", 2)},
      {"custom 20 at 0.4", 20, [](InstructionParams& p) { p.customValue[20] = 0.4f; }, ""},
      {"r at -1", 'r', [](InstructionParams& p) { p.rangeValue = -1; }, std::string("\x80\x00", 2)},
      {"r at -5", 'r', [](InstructionParams& p) { p.rangeValue = -5; }, std::string("\x80\x00", 2)},
      {"r at 0", 'r', [](InstructionParams& p) { p.rangeValue = 0; }, std::string(2, '\0')},
      {"s at -1", 's', [](InstructionParams& p) { p.scale = -1; }, ""},
      {"s at -2", 's', [](InstructionParams& p) { p.scale = -2; }, "\xFE\xFF"},
      {"N unset", 'N', [](InstructionParams& p) { p.northCode.clear(); }, ""},
      {"n unset", 'n', [](InstructionParams& p) { p.northCode.clear(); }, ""},
      {"E unset", 'E', [](InstructionParams& p) { p.eastCode.clear(); }, ""},
      {"e unset", 'e', [](InstructionParams& p) { p.eastCode.clear(); }, ""},
  };
  // The cases share one run. A placed object resets the parameters, so a value set by one case
  // doesn't reach the next.
  for (const PatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    c.set(run().params);
    place(LibraryBuilder(plainRecord()).patch(c.code, LibraryBuilder::target(10)));
    EXPECT_EQ(lastObject(), overwritten(plainRecord(), 10, c.written));
  }
}

// Raw targets count from the start of the file, 2 more than the record offset. T - 2 is 40, which
// is record offset 38, so 01 and 02 fill the last two bytes.
TEST_F(LibraryTest, BytesPastTheRecordAreDropped) {
  run().params.northCode = "\x01\x02\x03\x04";
  const int tableOffset = 2 + kLength;
  // At T - 2 only two bytes land in the record; the third on T, the fourth
  // past the image. At -2 the last two bytes land on the leading word, not in
  // the record; targets past T and far before the file write nothing.
  place(LibraryBuilder(plainRecord())
            .patch('N', static_cast<int16_t>(tableOffset - 2))
            .patch('N', -2)
            .patch('N', static_cast<int16_t>(tableOffset + 1))
            .patch('N', -32768));
  std::string expected = overwritten(plainRecord(), kLength - 2, "\x01\x02");
  EXPECT_EQ(lastObject(), expected);
}

// Values outside 1 to 9 fall back to class 8.
TEST_F(LibraryTest, TheClassIsObjectClassOrEight) {
  const int cases[][2] = {{0, 8}, {10, 8}, {-1, 8}, {3, 3}, {1, 1}, {9, 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c[0]);
    run().params.objectClass = static_cast<int16_t>(c[0]);
    // Read before placing, because three of the cases add to class 8 and its count keeps rising.
    int before = run().classTable[c[1]].objectCount;
    EXPECT_EQ(place(LibraryBuilder(plainRecord())), executed(c[1], before + 1));
    EXPECT_EQ(lastObject(c[1]), plainRecord());
    // The reset brings objectClass back to 8.
    EXPECT_EQ(run().params.objectClass, 8);
  }
}

TEST_F(LibraryTest, ACustomValueThatDoesNotFitAddsNothingAndResetsNothing) {
  struct Case {
    uint8_t code;
    float value;
    const char* line;
  };
  const Case cases[] = {
      {5, -1, "Error: value over 255 or under 0 [-1 ]\n"},
      {5, -0.6f, "Error: value over 255 or under 0 [-1 ]\n"},
      {15, 100000, "Error: value over 32767 or under -32768 [-34464 ]\n"},
      {15, -40000, "Error: value over 32767 or under -32768 [-40000 ]\n"},
      {15, -32768.6f, "Error: value over 32767 or under -32768 [-32769 ]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    InstructionParams& p = run().params;
    p.objectClass = 3;
    // Code 0 would end the run with an exception, so a normal return proves that the table is left
    // at the refused entry.
    p.customValue[c.code] = c.value;
    // An 'r' before the refused entry leaves rangeValue as it was.
    EXPECT_EQ(place(LibraryBuilder(plainRecord())
                        .patch('r', LibraryBuilder::target(5))
                        .patch(c.code, LibraryBuilder::target(10))
                        .patch(0, 5)),  // never reached
              c.line);
    EXPECT_EQ(run().classTable[3].objectCount, 0);
    EXPECT_EQ(p.objectClass, 3);
    EXPECT_EQ(p.rangeValue, -1);
    EXPECT_EQ(p.customValue[c.code], c.value);
  }
}

// The true table offset is 42, and 4 and 43 lie on either side of it. In the third file the
// missing end is noticed before the first entry is applied; otherwise code 0 would end the run.
TEST_F(LibraryTest, ABadFileIsSkippedBeforeAnyPatchAndResetsNothing) {
  const LibraryBuilder cases[] = {
      LibraryBuilder(plainRecord()).claimedTableOffset(4),
      LibraryBuilder(plainRecord()).claimedTableOffset(43),
      LibraryBuilder(plainRecord())
          .patch(0, 5)
          .withoutEnd(),  // no end: the unknown code is not reached
  };
  for (const LibraryBuilder& library : cases) {
    run().params.objectClass = 3;
    EXPECT_EQ(place(library), "  Instruction skipped (bad scenery file)\n");
    EXPECT_EQ(run().classTable[3].objectCount, 0);
    EXPECT_EQ(run().params.objectClass, 3);
  }
}

TEST_F(LibraryTest, ARefusedChargeAddsNothingButResets) {
  run().params.objectClass = 3;
  // Leaves room for 39 more bytes, one less than the record needs. Unlike a bad file or a bad
  // custom value, this refusal comes with a reset, so objectClass returns to 8.
  run().settings.filesizeLimit = run().runningOutputSize + kLength - 1;
  EXPECT_EQ(place(LibraryBuilder(plainRecord())),
            "*** Exceeding filesize limit, instruction skipped ***\n");
  EXPECT_EQ(run().classTable[3].objectCount, 0);
  EXPECT_EQ(run().params.objectClass, 8);
}

// 21 is the first number after the custom codes, whose last tested one is 20. The valid 'r' ahead
// of the unknown code must not leave a partly patched object behind.
TEST(LibraryUnknownCodeTest, EndsTheRunWithNothingAdded) {
  for (uint8_t code : {uint8_t{77}, uint8_t{0}, uint8_t{21}, uint8_t{254}}) {
    SCOPED_TRACE(code);
    LibraryRun library;
    try {
      library.place(LibraryBuilder(plainRecord()).patch('r', 5).patch(code, 5));
      ADD_FAILURE() << "the run went on";
    } catch (const RunEnded& end) {
      EXPECT_EQ(end.exitCode, kExitBadScenery);
    }
    const std::string line = "\acase: " + std::to_string(code) + " not supported.  Sorry.\n";
    std::string console = library.t.consoleText();
    // Guards the subtraction below, which would wrap round if the console text were shorter than
    // the line.
    ASSERT_GE(console.size(), line.size());
    EXPECT_EQ(console.substr(console.size() - line.size()), line);
    EXPECT_EQ(library.run().classTable[8].objectCount, 0);
  }
}

}  // namespace
}  // namespace kav
