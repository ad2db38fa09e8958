/*
 * Drives single instruction branches on a RunState and checks the parameters, settings and byte
 * codes they leave behind. Values travel as text: apply queues them as items, the branch reads and
 * converts them, and the test inspects params, settings or the colour table. State stays in the
 * TestRun between calls, so order matters where fsnorth precedes heading or units precedes range;
 * the table-driven tests start each row with a new TestRun. The last two tests cover what a
 * parameter reset keeps and how the centre behaves once a scenery file is open.
 */
#include "driver/parameter_keywords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/instruction_reader.h"
#include "run/parameter_reset.h"

#include "testing/diagnose_job.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using Branch = void (*)(RunState&);

// Runs one instruction branch with `values` as the items that follow it.
void apply(testing::TestRun& t, Branch branch, std::initializer_list<std::string> values) {
  // The items have to be queued before the call, because the branch pulls its values from the
  // run's instruction input. An empty list suits branches that take no value.
  t.feed(testing::datLines(values));
  branch(t.run());
}

// Builds expected codes from ints, so that 0 and 0xFF can be listed side by side: a plain string
// literal would end at its first zero byte, and the cast keeps the low eight bits of each int.
Bytes code(std::initializer_list<int> bytes) {
  Bytes out;
  for (int b : bytes) out.push_back(static_cast<char>(b));
  return out;
}

struct HeadingCase {
  const char* fsNorth;  // "" = no "fsnorth" first
  const char* value;
  int16_t expected;
};

// A negative value is not simply wrapped: it becomes 1800 tenths plus its size, so -45 gives 1800
// + 450 = 2250 and not 3150. fsNorth is then subtracted and the result brought into 0 to 3599, as
// in 50 - 100 = -50, which becomes 3550. The sum needs more than 16 bits: -1e308 saturates at
// -32768, turns into 34568 and leaves 2168 after nine full circles.
TEST(HeadingTest, TenthsCountFromNorthAndNegativeValuesTurnRound) {
  const HeadingCase cases[] = {
      {"", "90", 900},
      {"", "-90", 2700},
      {"", "-45", 2250},
      {"", "0", 0},
      {"", "0.25", 2},  // 2.5 tenths: halves go to the even neighbour
      {"", "0.75", 8},
      {"", "359.8", 3598},
      {"", "720", 0},
      {"10", "90", 800},
      {"10", "5", 3550},
      {"-10", "-90", 2800},
      {"", "1e9", 367},  // saturates at 32767 tenths
                         // before the sum
      // Ten times the value passes the largest double: it still saturates.
      {"", "1e308", 367},
      {"", "-1e308", 2168},
  };
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(std::string(c.fsNorth) + " / " + c.value);
    testing::TestRun t;
    // fsnorth has to run first, because heading subtracts the stored setting at the moment it is
    // read.
    if (*c.fsNorth != '\0') apply(t, fsnorthInstruction, {c.fsNorth});
    apply(t, headingInstruction, {c.value});
    EXPECT_EQ(t.run().params.heading, c.expected);
    EXPECT_EQ(t.run().params.headingCode, encodeAngle(c.expected));
  }
}

struct FsNorthCase {
  const char* value;
  int16_t expected;
};

// The tenths are reduced by a remainder that keeps its sign, so -3605 leaves -5 and not 3595. This
// differs from heading, which ends up non-negative. At the limits, 2147483647 leaves 847 and
// -2147483648 leaves -848.
TEST(FsNorthTest, SinglePrecisionTenthsKeepTheSignOfTheValue) {
  const FsNorthCase cases[] = {
      {"10", 100},
      {"-10", -100},
      {"360.5", 5},
      {"-360.5", -5},
      {"0.25", 2},
      // 1000000.04 is 1000000.0625 in single precision: 10000001 tenths, not 10000000.
      {"1000000.04", 2801},
      // Beyond the single-precision range: saturated at the 32-bit limits.
      {"1e39", 847},
      {"-1e39", -848},
  };
  for (const FsNorthCase& c : cases) {
    testing::TestRun t;
    apply(t, fsnorthInstruction, {c.value});
    EXPECT_EQ(t.run().settings.fsNorth, c.expected) << c.value;
  }
}

// One circle is added before the remainder is taken, which makes -100 tenths 3500 but cannot lift
// values below -3600 above zero. A negative remainder is still acceptable, because it has to
// encode to the same bytes as the angle one circle higher: -400 and 3200 share a code.
TEST(PitchAndBankTest, WrapIntoAFullCircle) {
  testing::TestRun t;
  apply(t, pitchInstruction, {"-10"});
  EXPECT_EQ(t.run().params.pitchCode, encodeAngle(3500));
  apply(t, bankInstruction, {"370"});
  EXPECT_EQ(t.run().params.bankCode, encodeAngle(100));
  apply(t, bankInstruction, {"-400"});  // (-4000 + 3600) MOD 3600 stays negative
  EXPECT_EQ(t.run().params.bankCode, encodeAngle(3200));
  apply(t, pitchInstruction, {"-1e308"});  // -32768 tenths
  EXPECT_EQ(t.run().params.pitchCode, encodeAngle(-29168 % 3600));
}

TEST(PositionTest, NorthEastAndRelativeKeepTheirCodes) {
  testing::TestRun t;
  // A reference, not a copy, so later checks see what each following instruction changes.
  InstructionParams& p = t.run().params;
  apply(t, eastInstruction, {"100"});
  apply(t, northInstruction, {"100"});
  EXPECT_EQ(p.eastCode, encodeCoordinate(100));
  // Pi is 3.14 in single precision, so a bearing of 90 degrees is not quite east.
  apply(t, relativeInstruction, {"90", "10"});
  // The offset is added to the current position. 90 degrees becomes 90 * 3.14 / 180 = 1.57
  // radians, whose cosine is about 0.0008, so a distance of 10 moves north by 0.00796 instead of
  // 0.
  EXPECT_NEAR(p.positionEast, 109.99999, 1e-5);
  EXPECT_NEAR(p.positionNorth, 100.00796, 1e-5);
  EXPECT_EQ(p.eastCode, encodeCoordinate(p.positionEast));
  EXPECT_EQ(p.northCode, encodeCoordinate(p.positionNorth));

  // fsNorth turns the bearing: 100 degrees with fsNorth 10 is nearly east too.
  apply(t, fsnorthInstruction, {"10"});
  apply(t, eastInstruction, {"0"});
  apply(t, northInstruction, {"0"});
  apply(t, relativeInstruction, {"100", "2"});
  EXPECT_NEAR(p.positionEast, 2.0, 1e-5);
  // The tolerance is wider than for east because the short pi leaves about 0.0016 of northward
  // drift over a distance of 2.
  EXPECT_NEAR(p.positionNorth, 0.0, 2e-3);
}

TEST(PositionTest, CenterBeforeTheFilesOpenEmptiesTheCodes) {
  testing::TestRun t;
  apply(t, northInstruction, {"5"});
  apply(t, centerInstruction, {});
  // No header has been read yet, so center copies an empty code along with position 0.
  EXPECT_TRUE(t.run().params.northCode.empty());
  EXPECT_TRUE(t.run().params.eastCode.empty());
  EXPECT_EQ(t.run().params.positionNorth, 0);

  t.run().inputHeader.centreNorth = 20000;
  t.run().inputHeader.centreNorthCode = encodeCoordinate(20000);
  // With the codes emptied by center and a centre now in the header, the reset takes both position
  // and code from there. A position set by an instruction survives a reset instead, as the 123 in
  // ResetTest shows.
  resetInstructionParams(t.run());
  EXPECT_EQ(t.run().params.positionNorth, 20000);
  EXPECT_EQ(t.run().params.northCode, encodeCoordinate(20000));
}

struct RangeCase {
  const char* units;  // "" = none given
  const char* range;
  int16_t expected;
};

// Unit words are matched without regard to case or surrounding blanks, and an unknown word such as
// xyz acts like no unit, with factor 1. The product is rounded half to even, so 2.5 gives 2, and
// is held within 16 bits: 32767 nm stays 32767. Text that is no number counts as 0.
TEST(RangeTest, ScaledByTheUnitsFactorAndSaturated) {
  const RangeCase cases[] = {
      {"NM", "2", 14},        {"xyz", "2", 2},          {"", "2", 2},   {" mt ", "640", 2},
      {"mt", "384", 2},       {"ft", "840", 1},         {"ml", "1", 6}, {"fs", "7", 7},
      {"nm", "32767", 32767}, {"nm", "-32768", -32768}, {"", "2.5", 2}, {"", "abc", 0},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::string(c.units) + " / " + c.range);
    testing::TestRun t;
    // The factor is applied when range is read, so units has to come before it.
    if (*c.units != '\0') apply(t, unitsInstruction, {c.units});
    apply(t, rangeInstruction, {c.range});
    EXPECT_EQ(t.run().params.rangeValue, c.expected);
  }
}

TEST(CodesTest, AltitudeAndOffsetsAreValueCodes) {
  testing::TestRun t;
  InstructionParams& p = t.run().params;
  apply(t, altInstruction, {"325"});
  EXPECT_EQ(p.altitudeCode, code({0, 100, 0, 0}));
  apply(t, altInstruction, {"-3.25"});
  EXPECT_EQ(p.altitudeCode, code({0, 0xFF, 0xFF, 0}));
  apply(t, zInstruction, {"100"});
  EXPECT_EQ(p.zCode, code({103, 0}));
  apply(t, zInstruction, {"50"});  // 51.65 rounds up
  EXPECT_EQ(p.zCode, code({52, 0}));
  apply(t, zInstruction, {"1.75e308"});  // the product passes the largest double
  EXPECT_EQ(p.zCode, code({0xFF, 0x7F}));
  apply(t, xInstruction, {"-1"});
  EXPECT_EQ(p.xCode, code({0xFF, 0xFF}));
  apply(t, yInstruction, {"40000"});
  EXPECT_EQ(p.yCode, code({0xFF, 0x7F}));
}

// The limits follow the width of the target: the file size saturates at 32 bits, dots at 16. A
// number too large even for a double, such as 1e999, is read as 0 and does not saturate. Halves go
// to the even neighbour, so 70000.5 drops to 70000 while 3.5 rises to 4.
TEST(IntegerParametersTest, RoundHalfToEvenAndSaturate) {
  testing::TestRun t;
  RunState& run = t.run();
  apply(t, filesizeInstruction, {"70000.5"});
  EXPECT_EQ(run.settings.filesizeLimit, 70000);
  apply(t, filesizeInstruction, {"1e10"});
  EXPECT_EQ(run.settings.filesizeLimit, INT32_MAX);
  apply(t, filesizeInstruction, {"1e999"});
  EXPECT_EQ(run.settings.filesizeLimit, 0);
  apply(t, scaleInstruction, {"3.5"});
  EXPECT_EQ(run.params.scale, 4);
  apply(t, dotsInstruction, {"-99999"});
  EXPECT_EQ(run.params.dots, -32768);
  apply(t, lightcolorInstruction, {"&HC"});
  EXPECT_EQ(run.params.lightColour, 12);
  apply(t, rwyneInstruction, {"1"});
  apply(t, rwyseInstruction, {"2"});
  apply(t, rwynwInstruction, {"3"});
  apply(t, rwyswInstruction, {"4"});
  // Folding the four fields into one number gives each its own digit, so two swapped runway
  // branches would show up at once.
  EXPECT_EQ(run.params.runwayNE * 1000 + run.params.runwaySE * 100 + run.params.runwayNW * 10 +
                run.params.runwaySW,
            1234);
  apply(t, typeInstruction, {"9"});
  EXPECT_EQ(run.params.objectClass, 9);
  EXPECT_TRUE(run.params.classGiven);
}

TEST(FlagsTest, KeywordsWithoutValuesReadNothing) {
  testing::TestRun t;
  RunState& run = t.run();
  // One item waits in the input while all the branches run. If one of them read a value, the last
  // check would no longer find it.
  t.feed(testing::datLines({"next"}));
  for (Branch b : {diagnoseInstruction, delpromptInstruction, dayoffInstruction, daylineInstruction,
                   lightsInstruction, allInstruction}) {
    b(run);
  }
  // Both keywords write the same field, so the later one wins: 2 after x16, then 1 after x4.
  x16Instruction(run);
  EXPECT_EQ(run.params.magnifyStep, 2);
  x4Instruction(run);
  EXPECT_EQ(run.params.magnifyStep, 1);
  EXPECT_TRUE(run.settings.diagnose && run.settings.deletePrompt && run.params.dayOff &&
              run.params.dayLine && run.params.lights);
  EXPECT_EQ(run.params.selectMode.word, "all");
  EXPECT_EQ(readInstructionItem(run), "next");
}

struct FindCase {
  std::vector<std::string> values;
  const char* mode;
  int16_t objectClass;
  int16_t selectOperand;
  const char* nextItem;  // the item left after the instruction
};

// The mode word is trimmed and lower-cased. all takes no number, exact takes a class and then an
// operand, and the other words here take one operand, even none. The item left over proves the
// count: one number too many or too few would shift every later instruction in a job. Class 8 is
// the default where none is read.
TEST(SelectionTest, FindReadsAsManyNumbersAsItsWordTakes) {
  const FindCase cases[] = {
      {{"ALL", "4"}, "all", 8, 0, "4"},
      {{"color", "4", "x"}, "color", 8, 4, "x"},
      {{" Exact ", "2", "7", "x"}, "exact", 2, 7, "x"},
      {{"height", "120.5", "x"}, "height", 8, 120, "x"},
      {{"none", "3", "x"}, "none", 8, 3, "x"},
  };
  for (const FindCase& c : cases) {
    SCOPED_TRACE(c.values[0]);
    testing::TestRun t;
    std::string text;
    for (const std::string& v : c.values) text += v + "\r\n";
    t.feed(text);
    findInstruction(t.run());
    EXPECT_EQ(t.run().params.selectMode.word, c.mode);
    EXPECT_EQ(t.run().params.objectClass, c.objectClass);
    EXPECT_EQ(t.run().params.selectOperand, c.selectOperand);
    EXPECT_EQ(readInstructionItem(t.run()), c.nextItem);
  }
}

TEST(SelectionTest, NumberAndExactSetTheirModes) {
  testing::TestRun t;
  InstructionParams& p = t.run().params;
  apply(t, numberInstruction, {"5"});
  EXPECT_EQ(p.selectMode.word, "number");
  EXPECT_EQ(p.selectOperand, 5);
  apply(t, exactInstruction, {"3", "4"});
  EXPECT_EQ(p.selectMode.word, "exact");
  EXPECT_EQ(p.objectClass, 3);
  EXPECT_EQ(p.selectOperand, 4);
}

// map takes a table index and two colours: the index becomes the day colour, and the dusk and
// night colours go into that row. Only the index is limited to 0-15, so a night colour of 300 is
// stored unchanged.
TEST(ColourTest, ColorSetsAllThreeAndMapChangesOneRow) {
  testing::TestRun t;
  RunState& run = t.run();
  apply(t, colorInstruction, {"1", "2", "3"});
  EXPECT_EQ(run.params.dayColour * 100 + run.params.duskColour * 10 + run.params.nightColour, 123);
  EXPECT_TRUE(run.params.colourGiven);
  apply(t, mapInstruction, {"15", "7", "300"});
  EXPECT_EQ(run.params.dayColour, 15);
  EXPECT_EQ(run.colourTable[15].duskColour, 7);
  EXPECT_EQ(run.colourTable[15].nightColour, 300);
  apply(t, filterInstruction, {"4"});
  EXPECT_TRUE(run.colourTable[4].colourFilter);
  EXPECT_EQ(t.consoleText(), "");
}

TEST(ColourTest, IndexOutsideTheTableChangesNothing) {
  testing::TestRun t;
  RunState& run = t.run();
  // A copy of the whole table, so that the final loop can detect a change in any row.
  std::array<ColourEntry, kColourCount> before = run.colourTable;
  apply(t, mapInstruction, {"16", "1", "1"});
  apply(t, filterInstruction, {"-1"});
  // A number that is not negative is printed with a blank in the place of the sign, hence "[ 16 ]"
  // beside "[-1 ]".
  EXPECT_EQ(t.consoleText(),
            "Error: value over 15 or under 0 [ 16 ]\n"
            "Error: value over 15 or under 0 [-1 ]\n");
  // Once the report is open the line goes there instead.
  t.openReport();
  apply(t, mapInstruction, {"-3", "1", "1"});
  EXPECT_EQ(t.reportText(), "Error: value over 15 or under 0 [-3 ]\n");
  EXPECT_EQ(run.params.dayColour, 0);
  for (int i = 0; i < kColourCount; ++i) {
    EXPECT_EQ(run.colourTable[i].duskColour, before[i].duskColour);
    EXPECT_EQ(run.colourTable[i].nightColour, before[i].nightColour);
    EXPECT_EQ(run.colourTable[i].colourFilter, before[i].colourFilter);
  }
}

struct CustomCase {
  const char* index;
  float expected;  // in customValue[index], when the index is 1-20
  const char* nextItem;
};

// The cap at 255 depends on the index: 3 and 10 turn 300 into 255, while 15 keeps it. An index
// outside 1-20 is refused before its value is read, so 300 stays in the input as the next item.
TEST(CustomTest, ByteCodesAreCappedAndOtherIndexesReadNoValue) {
  const CustomCase cases[] = {
      {"3", 255.0f, "x"}, {"15", 300.0f, "x"}, {"0", 0, "300"},
      {"21", 0, "300"},   {"10", 255.0f, "x"}, {"-1", 0, "300"},
  };
  for (const CustomCase& c : cases) {
    SCOPED_TRACE(c.index);
    testing::TestRun t;
    apply(t, customInstruction, {c.index, "300", "x"});
    int i = std::atoi(c.index);
    // Only these indexes name a value that can be checked; for the others the row's expected
    // number is not used.
    if (i >= 1 && i <= 20) {
      EXPECT_EQ(t.run().params.customValue[i], c.expected);
    }
    EXPECT_EQ(readInstructionItem(t.run()), c.nextItem);
  }
  testing::TestRun t;
  apply(t, customInstruction, {"4", "-7.1"});
  EXPECT_EQ(t.run().params.customValue[4], -7.1f);  // below 0 stays, in single precision
  // The neighbouring entry still holds its default of 0.5, so only the named index was written.
  EXPECT_EQ(t.run().params.customValue[5], 0.5f);
}

struct TextCase {
  Branch branch;
  const char* value;
  const char* expected;
};

// A frequency is trimmed, even inside quotes, and gets "00" added; the three-digit 122 gets ".00"
// before that, giving 122.0000. Empty text therefore becomes "00". Messages and the ident store a
// single blank for an empty value, and quotes protect a message's blanks and commas.
TEST(TextTest, MessagesFrequencyAndIdent) {
  const TextCase cases[] = {
      {freqInstruction, "122", "122.0000"},
      {freqInstruction, "9", "900"},
      {freqInstruction, "122.8", "122.800"},
      {freqInstruction, "122.85", "122.8500"},
      {freqInstruction, "\" 122 \"", "122.0000"},
      {freqInstruction, "", "00"},
      {msg1Instruction, "", " "},
      {msg2Instruction, "Tower", "Tower"},
      {msg3Instruction, "\" a, b \"", " a, b "},
      {idInstruction, "", " "},
      {idInstruction, "KAV", "KAV"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.value);
    testing::TestRun t;
    apply(t, c.branch, {c.value});
    InstructionParams& p = t.run().params;
    // Picks the field that belongs to the branch under test. The reference stays valid only while
    // t lives.
    const std::string& stored = c.branch == freqInstruction   ? p.frequencyText
                                : c.branch == idInstruction   ? p.identText
                                : c.branch == msg1Instruction ? p.messageText[1]
                                : c.branch == msg2Instruction ? p.messageText[2]
                                                              : p.messageText[3];
    EXPECT_EQ(stored, c.expected);
  }
}

// The reset is partial. Mode, units, range, heading, messages and custom values return to their
// defaults, while the operand, position, colours, ident, day line and magnification carry over to
// the next object. A job may rely on either half, so moving a parameter from one group to the
// other changes results.
TEST(ResetTest, DefaultsComeBackAndKeptParametersStay) {
  testing::TestRun t;
  RunState& run = t.run();
  InstructionParams& p = run.params;
  apply(t, numberInstruction, {"7"});
  apply(t, unitsInstruction, {"nm"});
  apply(t, rangeInstruction, {"2"});
  apply(t, headingInstruction, {"90"});
  apply(t, eastInstruction, {"123"});
  apply(t, colorInstruction, {"1", "2", "3"});
  apply(t, idInstruction, {"ID"});
  apply(t, msg1Instruction, {"M"});
  apply(t, customInstruction, {"2", "9"});
  apply(t, daylineInstruction, {});
  apply(t, x4Instruction, {});
  resetInstructionParams(run);
  EXPECT_EQ(p.selectMode.word, "none");
  EXPECT_EQ(p.selectOperand, 7);
  EXPECT_EQ(p.unitsFactor, 1.0f);
  EXPECT_EQ(p.rangeValue, -1);
  EXPECT_EQ(p.heading, 0);
  EXPECT_EQ(p.headingCode, code({0, 0}));
  EXPECT_EQ(p.positionEast, 123);
  EXPECT_EQ(p.eastCode, encodeCoordinate(123));
  EXPECT_EQ(p.dayColour, 1);
  EXPECT_EQ(p.identText, "ID");
  EXPECT_EQ(p.messageText[1], "");
  EXPECT_EQ(p.customValue[2], 0.5f);
  EXPECT_TRUE(p.dayLine);
  EXPECT_EQ(p.magnifyStep, 1);
  EXPECT_EQ(p.objectClass, 8);
}

// The position line under each echo shows the state after that instruction ran, so EAST changes
// only E and CENTER brings both back to the 16384 built into the header. The position already
// equals that centre at REPORT, before any instruction has set it.
TEST(CenterTest, OnceTheFilesAreOpenItIsTheInputCentre) {
  const std::string area =
      testing::SceneryBuilder().centre(16384, 16384).add(testing::Record(2, 40)).build();
  EXPECT_EQ(testing::diagnoseTrace(area, {"east", "5", "north", "6", "center", "end"}),
            " Ref: 2       Instruction: REPORT\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            " Ref: 3       Instruction: EAST\n"
            " E:    5.0000  N:16384.0000  H:  0\n"
            " Ref: 4       Instruction: NORTH\n"
            " E:    5.0000  N:    6.0000  H:  0\n"
            " Ref: 5       Instruction: CENTER\n"
            " E:16384.0000  N:16384.0000  H:  0\n"
            " Ref: 6       Instruction: END\n"
            " E:16384.0000  N:16384.0000  H:  0\n");
}

}  // namespace
}  // namespace kav
