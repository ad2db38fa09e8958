#include <gtest/gtest.h>

#include <string>

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/run_state.h"

#include "store/replacement_store.h"

#include "actions/library.h"

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::Record;

// The frequency is held as decimal digits in hex, without the hundreds: 109.35 is whole 0x09 and
// fraction 0x35, and 110.50 is 0x10 and 0x50. The word at 20 is the direction, which may be
// negative.
Record ils(int length, uint8_t fraction, uint8_t whole, double east, double north, int16_t w) {
  return Record(1, length)
      .byte(9, 0x4F)
      .byte(10, fraction)
      .byte(11, whole)
      .coordinate(12, east)
      .coordinate(16, north)
      .word(20, static_cast<uint16_t>(w));
}

// The gate number sits in the low four bits of byte 45, so 0xA5 is gate 5. Byte 7 is the low byte
// of the range, which a match needs to be 50.
Record gate(int length, uint8_t rangeLow, uint8_t numberByte, double east, double north,
            uint16_t w) {
  return Record(8, length)
      .byte(7, rangeLow)
      .byte(45, numberByte)
      .coordinate(17, east)
      .coordinate(25, north)
      .word(34, w);
}

class IlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.openReport();
    // Same bytes in a 25-byte navaid, then two ILS on 109.35, then another.
    t.addObject(1, ils(25, 0x35, 0x09, 100, 200, 30).bytes());
    t.addObject(1, ils(24, 0x35, 0x09, 20000.5, 30000.25, 2700).bytes());
    t.addObject(1, ils(24, 0x35, 0x09, 1000, 2000, -2700).bytes());
    t.addObject(1, ils(24, 0x00, 0x09, 3000, 4000, 1).bytes());
    t.addObject(1, ils(24, 0x50, 0x10, 5000, 6000, 0).byte(9, 0x4E).bytes());
  }
  void locate(const std::string& item) {
    t.feed(testing::datLines({item}));
    locateIls(t.run());
  }
  testing::TestRun t;
};

TEST_F(IlsTest, TakesTheFirst24ByteMatchAndDeletesIt) {
  RunState& run = t.run();
  run.settings.fsNorth = 100;
  locate("109.35");
  const InstructionParams& p = run.params;
  // The text is the item as given with two zeros added, so 109.35 becomes 109.3500 and 110.5
  // becomes 110.500.
  EXPECT_EQ(p.frequencyText, "109.3500");
  EXPECT_EQ(p.eastCode, testing::coordinateCode(20000.5));
  EXPECT_EQ(p.northCode, testing::coordinateCode(30000.25));
  EXPECT_DOUBLE_EQ(p.positionEast, 20000.5);
  EXPECT_DOUBLE_EQ(p.positionNorth, 30000.25);
  // 2700 x 10 / 3 = 9000; + 7200 - fsNorth, modulo 3600.
  EXPECT_EQ(p.heading, 1700);
  EXPECT_EQ(p.headingCode, encodeAngle(1700));
  EXPECT_EQ(run.work.currentClass, 1);
  EXPECT_EQ(run.work.currentObject, 2);
  // Object 1 has the same frequency and mark but is 25 bytes long, so it is passed over and keeps
  // its length.
  EXPECT_EQ(objectLength(run, 1, 1), 25);
  EXPECT_EQ(objectLength(run, 1, 2), 0);
  EXPECT_EQ(objectLength(run, 1, 3), 24);
  // The deletion line goes to both outputs, the result line to the report only.
  EXPECT_EQ(t.reportText(), "  Marking object  1  element  2  for deletion\n  ILS found\n");
  EXPECT_EQ(t.consoleText(), "  Marking object  1  element  2  for deletion\n");
}

TEST_F(IlsTest, ADeletedIlsIsNoMatchSoTheNextOneOnTheFrequencyIsTaken) {
  RunState& run = t.run();
  // The first search deletes object 2, whose length is then 0, so the second one reaches object 3.
  // The third finds nothing left on the frequency and must leave the values of the second in
  // place.
  locate("109.35");
  locate("109.35");
  EXPECT_EQ(run.work.currentObject, 3);
  // -9000 + 7200 keeps its sign in the remainder; the code is that of 180 degrees.
  EXPECT_EQ(run.params.heading, -1800);
  EXPECT_EQ(run.params.headingCode, encodeAngle(1800));
  const InstructionParams before = run.params;
  locate("109.35");
  EXPECT_EQ(run.params.eastCode, before.eastCode);
  EXPECT_EQ(run.params.heading, before.heading);
  EXPECT_EQ(run.work.currentObject, 3);
  EXPECT_EQ(t.reportText(),
            "  Marking object  1  element  2  for deletion\n  ILS found\n"
            "  Marking object  1  element  3  for deletion\n  ILS found\n"
            "  ILS not found\n");
}

TEST_F(IlsTest, WholeFrequenciesAndTheMarkByte) {
  RunState& run = t.run();
  locate("109");
  EXPECT_EQ(run.work.currentObject, 4);
  // 1 x 10 / 3 rounds to 3.
  EXPECT_EQ(run.params.heading, 3);
  // Object 5 holds 110.50 but not the mark 0x4F.
  locate("110.5");
  EXPECT_EQ(run.params.frequencyText, "110.500");
  EXPECT_EQ(run.work.currentObject, 4);
  EXPECT_EQ(t.reportText(),
            "  Marking object  1  element  4  for deletion\n  ILS found\n  ILS not found\n");
}

TEST_F(IlsTest, NotFoundChangesOnlyTheFrequencyText) {
  RunState& run = t.run();
  // Values set beforehand show that a failed search writes neither of them.
  run.params.heading = 450;
  run.params.northCode.clear();
  locate("112.1");
  EXPECT_EQ(run.params.frequencyText, "112.100");
  EXPECT_EQ(run.params.heading, 450);
  EXPECT_TRUE(run.params.northCode.empty());
  EXPECT_EQ(run.work.currentObject, 0);
  EXPECT_EQ(t.reportText(), "  ILS not found\n");
}

class GateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    t.openReport();
    // The first two objects also carry number 5, each failing one other condition, so a search for
    // 5 has to reach object 3.
    t.addObject(8, gate(56, 50, 5, 1, 1, 0).bytes());  // too short
    t.addObject(8, gate(57, 49, 5, 1, 1, 0).bytes());  // range low byte not 50
    t.addObject(8, gate(57, 50, 0xA5, 700.5, 800.75, 16384).bytes());
    t.addObject(8, gate(57, 50, 0x07, 900, 1000, 65535).bytes());
    // Low bits of 15 are also those of -1, so a search that masked the number asked for would
    // wrongly match this gate.
    t.addObject(8, gate(57, 50, 0x0F, 900, 1000, 1000).bytes());
  }
  // Returns the whole report so far, not just the lines of this call.
  std::string locate(const std::string& item) {
    t.feed(testing::datLines({item}));
    locateGate(t.run());
    return t.reportText();
  }
  testing::TestRun t;
};

TEST_F(GateTest, TakesTheFirst57ByteGateWithTheNumberInTheLowNibble) {
  RunState& run = t.run();
  run.settings.fsNorth = 300;  // not applied to gates
  EXPECT_EQ(locate("5"), "  Marking object  8  element  3  for deletion\n  Gate found: ( 5)\n");
  const InstructionParams& p = run.params;
  EXPECT_EQ(p.eastCode, testing::coordinateCode(700.5));
  EXPECT_EQ(p.northCode, testing::coordinateCode(800.75));
  EXPECT_DOUBLE_EQ(p.positionEast, 700.5);
  EXPECT_DOUBLE_EQ(p.positionNorth, 800.75);
  // 16384 x 10 / 182 is 900.2, which rounds to 900, a quarter turn in tenths of a degree.
  EXPECT_EQ(p.heading, 900);
  // The length is given because the code begins with a zero byte, at which a plain literal would
  // end.
  EXPECT_EQ(p.headingCode, std::string("\x00\x40", 2));
  EXPECT_EQ(run.work.currentClass, 8);
  EXPECT_EQ(run.work.currentObject, 3);
  EXPECT_EQ(objectLength(run, 8, 3), 0);
}

TEST_F(GateTest, HeadingCodeRoundsDownWithoutTheHalfTenth) {
  RunState& run = t.run();
  run.macro.baseHeading = 100;
  locate("5");
  EXPECT_EQ(run.params.heading, 1000);
  // floor(1000 x 65536 / 3600) = 18204 = 0x471C; encodeAngle would differ.
  EXPECT_EQ(run.params.headingCode, std::string("\x1C\x47", 2));
  EXPECT_NE(run.params.headingCode, encodeAngle(1000));
  // Another 900 gate 5 with base heading 101: 1001 x 65536 / 3600 =
  // 18222.65, down to 18222 = 0x472E where rounding would give 18223.
  t.addObject(8, gate(57, 50, 5, 1, 1, 16384).bytes());
  run.macro.baseHeading = 101;
  locate("5");
  EXPECT_EQ(run.params.heading, 1001);
  EXPECT_EQ(run.params.headingCode, std::string("\x2E\x47", 2));
  // 65535 x 10 / 182 rounds to 3601: past a full turn, heading 1 (+ the base).
  run.macro.baseHeading = 0;
  locate("7");
  EXPECT_EQ(run.params.heading, 1);
  EXPECT_EQ(run.params.headingCode, std::string("\x12\x00", 2));
}

TEST_F(GateTest, NumbersThatCannotMatchAndTheFieldOverflow) {
  struct Case {
    const char* item;
    const char* line;
  };
  // 21 and 16 have low nibbles 5 and 0 but are no gate numbers.
  const Case cases[] = {
      {"16", "  Gate not found: (16)\n"},    {"21", "  Gate not found: (21)\n"},
      {"123", "  Gate not found: (%123)\n"}, {"-1", "  Gate not found: (-1)\n"},
      {"3", "  Gate not found: ( 3)\n"},
  };
  // Grows with each case because locate returns the accumulated report.
  std::string expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    expected += c.line;
    EXPECT_EQ(locate(c.item), expected);
  }
  EXPECT_EQ(t.run().work.currentObject, 0);
  EXPECT_EQ(t.consoleText(), "");
}

}  // namespace
}  // namespace kav
