// Polygon, river and road rewrites on a loaded scenery: the rewritten bytes,
// the report lines, the selections, the checks that leave an object alone,
// magnification and "patch".
#include "actions/shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_end.h"

#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/object_checks.h"

#include "testing/hex_text.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::bytesFromHex;
using testing::hexText;
using testing::Record;
using testing::SceneryBuilder;
using testing::wordOf;

// A shape object of class k: its colour command 25 E2 02 c 00 at 23, then
// `body`.
Record shape(int k, int colour, const std::string& body) {
  // The command takes offsets 23-27, so the body starts at 28 and an empty body gives a 28-byte
  // object.
  Record r(k, 28 + static_cast<int>(body.size()));
  const std::string command = bytesFromHex("25 E2 02 00 00");
  for (size_t j = 0; j < command.size(); ++j) r.byte(23 + static_cast<int>(j), command[j]);
  // This has to follow the loop above, which writes the command with a zero in the colour's place.
  r.colour(colour);
  for (size_t j = 0; j < body.size(); ++j) {
    r.byte(28 + static_cast<int>(j), static_cast<uint8_t>(body[j]));
  }
  return r;
}

// An outline: a start point, a colour command, two segments, the end byte
// and six bytes the colour scan never examines.
const std::string kBody = bytesFromHex(
    "40 00 01 00 02 A5 E2 02 03 00 41 10 00 20 00 C1 30 00 40 00 29 "
    "29 2F 29 29 29 29");
// The same with the colour command turned into the "SK" skip.
const std::string kBodyScanned = bytesFromHex(
    "40 00 01 00 02 0B 05 00 53 4B 41 10 00 20 00 C1 30 00 40 00 29 "
    "29 2F 29 29 29 29");

// Builds the 35 bytes that a rewrite puts before the body: 15 for night, 15 for dusk and 5 for
// day. The night skip at offset 12 holds 0x17 = 23 and the dusk skip at 27 holds 8. Both lead to
// 35, the first byte after the blocks, so each part passes over the colours that follow it.
std::string blocks(int day, int dusk, int night) {
  std::string out = bytesFromHex("23 0F 00 8C 02 04 00 25 E2 02 00 00 0B 17 00");
  out[10] = static_cast<char>(night);
  std::string duskBlock = bytesFromHex("23 0F 00 8C 02 02 00 25 E2 02 00 00 0B 08 00");
  duskBlock[10] = static_cast<char>(dusk);
  std::string dayBlock = bytesFromHex("25 E2 02 00 00");
  dayBlock[3] = static_cast<char>(day);
  return out + duskBlock + dayBlock;
}

// A fixture on a scenery: opens it and keeps what the report held after the
// listing, so that tests see only the lines of the instruction.
class ShapeRewrite {
 public:
  // The scenery has to be opened before the report is measured, since opening it writes the
  // listing that lines() leaves out. The answers are the console input for tests in which the
  // instruction asks a question.
  explicit ShapeRewrite(const std::string& scenery, const std::string& answers = "")
      : t_(scenery, answers) {
    t_.open();
    listed_ = t_.reportText().size();
  }
  RunState& run() { return t_.run(); }
  testing::TestRun& test() { return t_; }
  // Selects object i by number, with these colours.
  void select(int16_t i, int16_t day, int16_t dusk, int16_t night) {
    // Selecting by number uses the three colours as given here; nothing is derived from the
    // object's own colour.
    InstructionParams& p = run().params;
    p.selectMode = selectModeNamed("#");
    p.selectOperand = i;
    p.dayColour = day;
    p.duskColour = dusk;
    p.nightColour = night;
  }
  // Runs the instruction on class k.
  void edit(int k, ShapeEdit edit = ShapeEdit::kInPlace) {
    editShapeElements(run(), static_cast<int16_t>(k), edit);
  }
  std::string lines() { return t_.reportText().substr(listed_); }
  std::string object(int k, int i) { return readObjectBytes(run(), k, i); }

 private:
  testing::TestRun t_;
  size_t listed_ = 0;
};

// Polygons and rivers are tagged RC and have the colour commands in their body replaced, while a
// road without lights is tagged PC and keeps its body byte for byte. The new object has 23 header
// bytes, 5 for the tag, 35 for the blocks and then the body, which makes 63 + 27 = 90.
TEST(ShapeRewriteTest, PolygonAndRiverGetBlocksAndScannedBodyRoadKeepsItsBody) {
  struct Case {
    int k;
    const char* tag;
    const std::string& body;
  };
  const Case cases[] = {{2, "RC", kBodyScanned}, {3, "RC", kBodyScanned}, {4, "PC", kBody}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.k);
    const Record original = shape(c.k, 4, kBody).range(300).position(1000, 2000);
    ShapeRewrite s(SceneryBuilder().add(original).build());
    RunState& run = s.run();
    s.select(1, 4, 12, 8);
    s.edit(c.k);

    const std::string out = s.object(c.k, 1);
    ASSERT_EQ(out.size(), kBody.size() + 63);
    std::string head = original.bytes().substr(0, 23);
    // Setting the low byte of the length is enough here, because 90 fits in one byte and the high
    // byte stays zero.
    head[1] = static_cast<char>(out.size());
    EXPECT_EQ(out.substr(0, 23), head);
    EXPECT_EQ(out.substr(23, 5), bytesFromHex("0B 05 00") + c.tag);
    EXPECT_EQ(out.substr(28, 35), blocks(4, 12, 8));
    EXPECT_EQ(out.substr(63), c.body);
    EXPECT_EQ(s.lines(), "  Executed: element type " + std::to_string(c.k) +
                             "   # 1  day: 4  dusk: 12  nite: 8 \n");
    // The five-byte colour command gives way to the tag of the same size, so the growth is the 35
    // bytes of the blocks alone.
    EXPECT_EQ(run.runningOutputSize,
              static_cast<int32_t>(SceneryBuilder().add(original).build().size()) + 35);
  }
}

// A road of body length 40: one outline of six points (its first half two
// segments, of length 500 and 96), then bytes that hold no further outline.
const std::string kLitRoadBody = bytesFromHex(
    "00 40 00 00 00 00 41 2C 01 90 01 41 2C 01 F0 01 41 00 00 00 00 41 00 00 "
    "00 00 41 00 00 00 00 29 29 29 29 29 29 29 29 29");

// The result is 63 + 40 = 103 bytes up to the end of the body and 33 for the lights, 136 in all.
// The light part opens with a skip of 0x21 = 33 bytes, which leads from 103 to the end, so day and
// dusk pass over the dots after the body.
TEST(ShapeRewriteTest, ARoadWithLightsEndsWithItsDotsAndSkipsItsBodyAtNight) {
  ShapeRewrite s(SceneryBuilder().add(shape(4, 4, kLitRoadBody)).build());
  RunState& run = s.run();
  s.select(1, 4, 12, 8);
  run.params.lights = true;
  s.edit(4);
  const std::string out = s.object(4, 1);
  ASSERT_EQ(out.size(), 136u);
  EXPECT_EQ(wordOf(out, 1), 136);
  EXPECT_EQ(out.substr(23, 5), bytesFromHex("0B 05 00 52 4C"));
  std::string night = blocks(4, 12, 8);
  // The night skip lies at 28 + 12 = 40 in the object, and 40 + 66 = 106. That is past the body
  // and past the three-byte skip at 103, right on the light colour command, so night shows the
  // dots and not the body.
  night[13] = 66;  // 26 + the body length
  EXPECT_EQ(out.substr(28, 35), night);
  EXPECT_EQ(out.substr(63, 40), kLitRoadBody);
  // After the skip and the colour command 12 09 come two dotted lines of 14 bytes, one for each
  // segment in the first half of the outline. The first runs from (0, 0) to (300, 400) and ends in
  // 9, the second from there to (300, 496) and ends in 2.
  EXPECT_EQ(hexText(out.substr(103)),
            "0B 21 00 12 09 "
            "2A 00 00 00 00 00 00 2C 01 00 00 90 01 09 "
            "2A 2C 01 00 00 90 01 2C 01 00 00 F0 01 02");
  EXPECT_EQ(s.lines(), "  Executed: element type 4   # 1  day: 4  dusk: 12  nite: 8 \n");
  EXPECT_FALSE(run.params.lights);
}

TEST(ShapeRewriteTest, ALightColourOverAByteLeavesTheRoad) {
  ShapeRewrite s(SceneryBuilder().add(shape(4, 4, kLitRoadBody)).build());
  RunState& run = s.run();
  s.select(1, 4, 12, 8);
  run.params.lights = true;
  // 256 is the first value that no longer fits in a byte. The light colour is refused like the
  // other colours, and the object stays whole, without even its day, dusk and night blocks.
  run.params.lightColour = 256;
  s.edit(4);
  EXPECT_EQ(s.lines(), "Error: value over 255 or under 0 [ 256 ]\n");
  EXPECT_EQ(s.object(4, 1), shape(4, 4, kLitRoadBody).bytes());
}

// "lights" is for roads: polygons and rivers are rewritten without dots.
TEST(ShapeRewriteTest, LightsLeavePolygonsWithoutDots) {
  ShapeRewrite s(SceneryBuilder().add(shape(2, 4, kBody)).build());
  s.select(1, 4, 12, 8);
  s.run().params.lights = true;
  s.edit(2);
  EXPECT_EQ(s.object(2, 1).size(), kBody.size() + 63);
}

// A range value of -1 means that none was given, so the object keeps its 300, stored as 2C 01.
// Zero is a real value and is written. The parameter goes back to -1 afterwards so that it does
// not carry over to a later instruction.
TEST(ShapeRewriteTest, RangeValueIsWrittenOnlyWhenZeroOrMore) {
  struct Case {
    int16_t rangeValue;
    std::string field;
  };
  const Case cases[] = {
      {-1, bytesFromHex("2C 01")}, {0, bytesFromHex("00 00")}, {2000, bytesFromHex("D0 07")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rangeValue);
    ShapeRewrite s(SceneryBuilder().add(shape(2, 1, "").range(300)).build());
    s.run().params.selectMode = selectModeNamed("all");
    s.run().params.rangeValue = c.rangeValue;
    s.edit(2);
    EXPECT_EQ(s.object(2, 1).substr(7, 2), c.field);
    EXPECT_EQ(s.run().params.rangeValue, -1);  // reset afterwards
  }
}

// The step is added to byte 10 only if the sum is at most 8: 6 + 2 gives 8, but 7 + 2 would give 9
// and leaves the 7 with no line in the report. The factor reported is 4 to the power of the step,
// so step 2 reads 16. The objects here are roads, yet the line says Polygon.
TEST(ShapeRewriteTest, MagnificationRaisesTheScaleStepUpToEight) {
  struct Case {
    int16_t magnifyStep;
    uint8_t scaleStep;
    uint8_t expected;
    const char* line;
  };
  const Case cases[] = {
      {1, 7, 8, " Polygon # 1  magnified by  4 \n"},
      {2, 7, 7, ""},
      {2, 6, 8, " Polygon # 1  magnified by  16 \n"},
      {1, 8, 8, ""},
      {0, 7, 7, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.magnifyStep) + " on " + std::to_string(c.scaleStep));
    ShapeRewrite s(SceneryBuilder().add(shape(4, 0, "").byte(10, c.scaleStep)).build());
    s.run().params.selectMode = selectModeNamed("all");
    s.run().params.magnifyStep = c.magnifyStep;
    s.edit(4);
    EXPECT_EQ(static_cast<uint8_t>(s.object(4, 1)[10]), c.expected);
    EXPECT_EQ(s.lines().substr(0, s.lines().find("  Executed")), c.line);
    // The step is used up even where the scale could not be raised.
    EXPECT_EQ(s.run().params.magnifyStep, 0);
  }
}

// The step must last for the whole loop and be cleared only after it, or the second object would
// keep its scale of 2. The third object already carries a tag and is passed over as altered.
TEST(ShapeRewriteTest, EveryObjectOfALoopIsMagnifiedAndTheStepStaysWhenNoneGetsThere) {
  ShapeRewrite s(SceneryBuilder()
                     .add(shape(3, 0, "").byte(10, 1))
                     .add(shape(3, 0, "").byte(10, 2))
                     .add(shape(3, 0, "").tag('R', 'C'))
                     .build());
  RunState& run = s.run();
  run.params.selectMode = selectModeNamed("all");
  run.params.magnifyStep = 1;
  s.edit(3);
  EXPECT_EQ(s.object(3, 1)[10], 2);
  EXPECT_EQ(s.object(3, 2)[10], 3);
  EXPECT_NE(s.lines().find(" Polygon # 2  magnified by  4 "), std::string::npos);
  EXPECT_EQ(run.params.magnifyStep, 0);

  // Only the altered object is selected: it never gets to the step.
  run.params.selectMode = selectModeNamed("#");
  run.params.selectOperand = 3;
  run.params.magnifyStep = 2;
  s.edit(3);
  // The only selected object is turned away before magnification is looked at, so the step is kept
  // for the next instruction.
  EXPECT_EQ(run.params.magnifyStep, 2);
}

// Objects of class 2 with ranges and colours; "range" and "color" pick by
// the values recorded at indexing.
TEST(ShapeRewriteTest, SelectionsPickTheirObjectsAndDeriveColours) {
  struct Case {
    const char* selectMode;
    int16_t selectOperand;
    bool colourGiven;
    std::vector<int> rewritten;
    const char* firstLine;
  };
  const Case cases[] = {
      {"range", 100, false, {2, 4}, "  Executed: element type 2   # 2  day: 4  dusk: 12  nite: 8 "},
      {"color", 4, false, {2, 3}, "  Executed: element type 2   # 2  day: 4  dusk: 12  nite: 8 "},
      {"color", 4, true, {2, 3}, "  Executed: element type 2   # 2  day: 1  dusk: 2  nite: 3 "},
      {"all",
       0,
       false,
       {1, 2, 3, 4},
       "  Executed: element type 2   # 1  day: 0  dusk: 13  nite: 0 "},
      {"num", 4, true, {4}, "  Executed: element type 2   # 4  day: 1  dusk: 2  nite: 3 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selectMode);
    ShapeRewrite s(SceneryBuilder()
                       .add(shape(2, 0, "").range(100))
                       .add(shape(2, 4, "").range(101))
                       .add(shape(2, 4, "").range(5))
                       .add(shape(2, 9, "").range(32000))
                       .build());
    RunState& run = s.run();
    run.params.selectMode = selectModeNamed(c.selectMode);
    run.params.selectOperand = c.selectOperand;
    run.params.colourGiven = c.colourGiven;
    run.params.dayColour = 1;
    run.params.duskColour = 2;
    run.params.nightColour = 3;
    s.edit(2);
    std::vector<int> rewritten;
    for (int i = 1; i <= 4; ++i) {
      // With an empty body an object has 28 bytes before the rewrite and 63 after it, so the size
      // alone tells which ones were rewritten.
      if (s.object(2, i).size() == 63) rewritten.push_back(i);
    }
    EXPECT_EQ(rewritten, c.rewritten);
    EXPECT_EQ(s.lines().substr(0, s.lines().find('\n')), c.firstLine);
    // Cleared by the "color" selection only.
    EXPECT_EQ(run.params.colourGiven, c.colourGiven && std::string(c.selectMode) != "color");
    // The selection is spent by the instruction, so the next one has to be given its own.
    EXPECT_EQ(run.params.selectMode.word, "none");
  }
}

TEST(ShapeRewriteTest, AnAllLoopSkipsWhatItCannotRewriteAndGoesOn) {
  // With the 35 added bytes this object would reach 32775, more than a signed 16-bit number can
  // hold. The 27-byte record below fails at the other end, since the colour command needs offsets
  // 23-27 and so at least 28 bytes.
  Record tooLong(2, 32740);
  for (int j = 28; j < 32740; ++j) tooLong.byte(j, 0x29);
  ShapeRewrite s(SceneryBuilder()
                     .add(shape(2, 1, ""))
                     .add(shape(2, 1, ""))
                     .add(shape(2, 1, "").tag('R', 'C'))
                     .add(Record(2, 27))
                     .add(tooLong)
                     .add(shape(2, 1, ""))
                     .build());
  RunState& run = s.run();
  markForDeletion(run, 2, 2, false);
  // Measured after the marking, so that anything it reports stays out of the comparison.
  const size_t before = s.lines().size();
  run.params.selectMode = selectModeNamed("all");
  s.edit(2);
  // Six objects give six lines, in order. Each refusal concerns one object only, and the last one
  // is rewritten like the first.
  EXPECT_EQ(s.lines().substr(before),
            "  Executed: element type 2   # 1  day: 1  dusk: 8  nite: 10 \n"
            "  Instruction skipped (deleted element)\n"
            "  Instruction skipped (altered element)\n"
            "  Instruction skipped (element too short)\n"
            "  Instruction skipped (element too long)\n"
            "  Executed: element type 2   # 6  day: 1  dusk: 8  nite: 10 \n");
  EXPECT_EQ(s.object(2, 3), shape(2, 1, "").tag('R', 'C').bytes());
  EXPECT_EQ(s.object(2, 5).size(), 32740u);
}

TEST(ShapeRewriteTest, AColourOverAByteLeavesTheObjectAndNamesOnlyTheFirst) {
  ShapeRewrite s(SceneryBuilder().add(shape(4, 1, "")).build());
  // Both the dusk colour 256 and the night colour -1 are out of range. The colours are checked in
  // the order day, dusk, night, and the first bad one ends the check, so -1 is not reported.
  s.select(1, 3, 256, -1);
  s.edit(4);
  EXPECT_EQ(s.lines(), "Error: value over 255 or under 0 [ 256 ]\n");
  EXPECT_EQ(s.object(4, 1), shape(4, 1, "").bytes());
}

TEST(ShapeRewriteTest, TheSizeLimitRefusesEveryLaterObjectOfTheLoop) {
  SceneryBuilder b;
  for (int i = 0; i < 3; ++i) b.add(shape(2, 0, ""));
  const std::string file = b.build();
  ShapeRewrite s(file);
  RunState& run = s.run();
  // Each rewrite adds 35 bytes. The first fits into the 40 allowed and leaves 5, so the second and
  // third are each refused, with a line of their own.
  run.settings.filesizeLimit = static_cast<int32_t>(file.size()) + 40;
  run.params.selectMode = selectModeNamed("all");
  s.edit(2);
  const std::string refused = "*** Exceeding filesize limit, instruction skipped ***\n";
  EXPECT_EQ(s.lines(),
            "  Executed: element type 2   # 1  day: 0  dusk: 13  nite: 0 \n" + refused + refused);
  EXPECT_EQ(s.object(2, 2), shape(2, 0, "").bytes());
  EXPECT_EQ(s.object(2, 3), shape(2, 0, "").bytes());
}

// The polygon's rewritten bytes are added as a new gate, number 8 after the seven existing ones,
// and the polygon itself is then marked for deletion. The gate gets the tag and the scanned body
// that a polygon rewritten in place would have.
TEST(ShapeRewriteTest, PatchAddsAGateAfterTheLastAndDeletesThePolygon) {
  SceneryBuilder b;
  for (int i = 0; i < 5; ++i) b.add(shape(2, 4, kBody));
  for (int i = 0; i < 7; ++i) b.add(Record(8, 50));
  ShapeRewrite s(b.build());
  RunState& run = s.run();
  s.select(5, 4, 12, 8);
  const int32_t size = run.runningOutputSize;
  s.edit(2, ShapeEdit::kPatchIntoGates);
  EXPECT_EQ(run.classTable[8].objectCount, 8);
  const std::string gate = s.object(8, 8);
  EXPECT_EQ(gate.size(), kBody.size() + 63);
  EXPECT_EQ(gate.substr(23, 5), bytesFromHex("0B 05 00 52 43"));
  EXPECT_EQ(gate.substr(63), kBodyScanned);
  EXPECT_EQ(s.object(2, 5), "");
  // The gate adds 90 bytes and the deleted polygon takes away its 55, which leaves 35, the same
  // growth as a rewrite in place.
  EXPECT_EQ(run.runningOutputSize, size + 35);
  EXPECT_EQ(s.lines(),
            "  Executed: element type 8   # 8  day: 4  dusk: 12  nite: 8 \n"
            "  Marking object  2  element  5  for deletion\n");
}

TEST(ShapeRewriteTest, AModeTheRewriteDoesNotTakeAsks) {
  for (const char* mode : {"none", "height", "exact"}) {
    SCOPED_TRACE(mode);
    ShapeRewrite s(SceneryBuilder().add(shape(2, 0, "")).build(), "y\n");
    s.run().params.selectMode = selectModeNamed(mode);
    // The question names the instruction in capitals. The test calls the rewrite directly, so it
    // has to supply that text itself.
    s.run().work.instructionText = "poly";
    s.edit(2);
    EXPECT_NE(s.test().consoleText().find(" is not a valid option (POLY) "), std::string::npos);
    EXPECT_EQ(s.object(2, 1), shape(2, 0, "").bytes());
    EXPECT_EQ(s.run().params.selectMode.word, "none");
  }
}

// Six bytes that are never examined, whatever they hold.
const std::string kTail = "\x7F\x7F\x7F\x7F\x7F\x7F";

// The scan must know each command's length to find the next one: 5 bytes for 25, 40 and 41, 2 for
// 12 and 1 for 29 and 2F, with or without the top bit. A 25 inside another command's operands is
// therefore left alone. The replacement is also 5 bytes long, so the body keeps its size. Scanning
// stops when six bytes are left.
TEST(ReplaceCode37Test, StepsOverKnownCommandsAndTagsColourCommands) {
  struct Case {
    const char* name;
    std::string body;
    std::string expected;
  };
  const Case cases[] = {
      {"six bytes or fewer stay as they are", "\x25\x01\x02\x03\x04\x05",
       "\x25\x01\x02\x03\x04\x05"},
      {"empty body", "", ""},
      {"colour command with the top bit", "\xA5\x01\x02\x03\x04" + kTail,
       std::string("\x0B\x05\x00SK", 5) + kTail},
      {"plain colour command", "\x25\x01\x02\x03\x04" + kTail,
       std::string("\x0B\x05\x00SK", 5) + kTail},
      {"one-byte commands then a colour command", "\x29\xAF\x25\x01\x02\x03\x04" + kTail,
       "\x29\xAF" + std::string("\x0B\x05\x00SK", 5) + kTail},
      {"point commands hide a colour code", "\x40\x25\x25\x25\x25\xC1\x25\x25\x25\x25" + kTail,
       "\x40\x25\x25\x25\x25\xC1\x25\x25\x25\x25" + kTail},
      {"point commands, the other two codes", "\xC0\x25\x25\x25\x25\x41\x25\x25\x25\x25" + kTail,
       "\xC0\x25\x25\x25\x25\x41\x25\x25\x25\x25" + kTail},
      {"two-byte colour command hides a code", "\x12\x25\x92\x01" + kTail,
       "\x12\x25\x92\x01" + kTail},
  };
  testing::TestRun opened("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(replaceCode37Commands(opened.run(), c.body), c.expected);
  }
  // None of the cases may print the corrupt file message, although each tail is made of bytes that
  // are not known commands.
  EXPECT_EQ(opened.consoleText(), "");
}

// Since the skip command is unknown to the scan, a body that has been through it once cannot go
// through again. This is why altered objects have to be turned away before their body is scanned.
TEST(ReplaceCode37Test, UnknownCodeEndsTheRun) {
  // The skip command itself is not in the table.
  for (const std::string& body :
       {std::string("\x0B\x05\x00SK", 5) + kTail, "\x29\x29\x29\x01" + kTail}) {
    // A fresh run for each body keeps the message of the first out of the console text checked for
    // the second.
    testing::TestRun opened("");
    try {
      replaceCode37Commands(opened.run(), body);
      ADD_FAILURE() << "the run went on";
    } catch (const RunEnded& ended) {
      EXPECT_EQ(ended.exitCode, kExitBadScenery);
    }
    EXPECT_EQ(opened.consoleText(), "Corrupt file\n");
  }
}

}  // namespace
}  // namespace kav
