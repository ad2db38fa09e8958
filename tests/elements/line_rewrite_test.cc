// "line" end to end: the rewritten bytes in the saved file, the report lines
// of each selection, and the checks that leave a line as it was.
#include "elements/line_rewrite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/element_bytes.h"
#include "testing/hex_text.h"
#include "testing/kav_runner.h"
#include "testing/save_job.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::bytesFromHex;
using testing::dotted;
using testing::lineRecord;
using testing::point;

// Input and expected output come from this one builder, so they differ only in the lines passed
// in. Beside its objects the file has 43 bytes: with the class 2 object of 30 and two lines of 40
// that makes 153, the size one of the reports below shows.
std::string scenery(const std::vector<std::string>& lines) {
  testing::SceneryBuilder builder;
  builder.centre(16384, 16384).add(testing::Record(2, 30).colour(3));
  for (const std::string& line : lines) builder.addBytes(5, line);
  return builder.build();
}

testing::KavRun runLines(const std::vector<std::string>& lines,
                         const std::vector<std::string>& instructions,
                         const std::string& answers = "") {
  return testing::runSaveJob(scenery(lines), instructions, answers);
}

// Compares with a whole file rebuilt from the lines that should remain, so its size and the class
// 2 object are checked too. A deleted line is simply left out of the list.
void expectLines(const testing::KavRun& run, const std::vector<std::string>& lines) {
  testing::expectSavedScenery(run, scenery(lines));
}

// Three points, 15 body bytes: a line of 40 bytes.
const std::string kBody = point(64, 0, 0) + point(65, 0, 640) + point(65, 640, 640);

// The cast keeps one byte, so v has to lie in 0 to 255 to come out as given.
std::string byteHex(int v) { return testing::hexText(std::string(1, static_cast<char>(v))); }

// The line rewritten with these colours, the night skip as given, then the
// light bytes.
std::string rewrittenLine(const std::string& line, int day, int dusk, int night,
                          const std::string& nightSkip = "11 00", const std::string& lights = "") {
  // Bytes 23 and 24 are dropped, as the colour blocks take their place; the body starts at byte
  // 25.
  std::string head = line.substr(0, 23);
  // Bytes 1 and 2 hold the length of the whole record. The tag part of 5 bytes, the night and dusk
  // blocks of 12 each and the day colour of 2 make 31 where 2 were, hence 29 more: 40 becomes 69.
  head.replace(1, 2, testing::word(static_cast<int>(line.size() + 29 + lights.size())));
  // A skip counts from its own 0B byte. The first one, 5, passes itself and the tag LC. The
  // default night skip, 0x11 = 17, passes its own 3 bytes, the dusk block of 12 and the day colour
  // of 2, and lands on the body. The dusk skip of 5 passes itself and the day colour.
  return head + bytesFromHex("0B 05 00 4C 43") +
         bytesFromHex("23 0C 00 8C 02 04 00 12 " + byteHex(night) + " 0B " + nightSkip) +
         bytesFromHex("23 0C 00 8C 02 02 00 12 " + byteHex(dusk) + " 0B 05 00") +
         bytesFromHex("12 " + byteHex(day)) + line.substr(25) + lights;
}

// With lights, the night skip must also pass the body and the 3-byte skip before the light part:
// 17 + 15 + 3 = 35 = 0x23. The body without a start point has 10 bytes, which gives 17 + 10 + 3 =
// 30 = 0x1E.
TEST(LineRewriteTest, ColourBlocksWithAndWithoutLights) {
  const std::string line = lineRecord(9, kBody, 30);
  ASSERT_EQ(line.size(), 40u);
  // 640 / 64 + 1 = 11 dots per segment; the light part is 0x12, colour 9
  // and the two dotted lines: 30 bytes, passed by a skip of 33.
  const std::string lights =
      bytesFromHex("0B 21 00 12 09") + dotted(0, 0, 0, 640, 11) + dotted(0, 640, 640, 640, 11);
  // A body that does not begin with a start point gives no dots.
  const std::string noStart = lineRecord(9, point(65, 0, 0) + point(65, 0, 640), 30);
  struct Case {
    const char* name;
    std::string line;
    bool lights;
    std::string expected;
    size_t length;
  } cases[] = {
      {"plain", line, false, rewrittenLine(line, 4, 12, 8), 69},
      {"lights", line, true, rewrittenLine(line, 4, 12, 8, "23 00", lights), 102},
      {"no start point", noStart, true,
       rewrittenLine(noStart, 4, 12, 8, "1E 00", bytesFromHex("0B 05 00 12 09")), 69},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One branch says "line" and the other "lines", so both spellings of the instruction are run.
    testing::KavRun run =
        c.lights ? runLines({c.line}, {"color", "4, 12, 8", "lights", "#", "1", "line"})
                 : runLines({c.line}, {"color", "4, 12, 8", "#", "1", "lines"});
    EXPECT_EQ(run.exitStatus, 0);
    // Checks the expectation itself, so a miscount in the helper shows up before the file is
    // compared.
    ASSERT_EQ(c.expected.size(), c.length);
    expectLines(run, {c.expected});
    // The 29 characters reach into the next echo, which proves that no other message stands
    // between the two.
    EXPECT_EQ(testing::reportFrom(run, "  Executed").substr(0, 29),
              "  Executed: line change\n Ref:");
  }
}

// A range of 0 counts as a given value: bytes 7 and 8 change from 30 to 0 instead of being kept.
TEST(LineRewriteTest, RangeValueReplacesTheRangeField) {
  const std::string line = lineRecord(4, kBody, 30);
  testing::KavRun run = runLines({line}, {"range", "0", "color", "4, 12, 8", "#", "1", "line"});
  std::string expected = rewrittenLine(line, 4, 12, 8);
  expected.replace(7, 2, bytesFromHex("00 00"));
  expectLines(run, {expected});
}

// One "line" walks five lines and goes on after each skip. The saved size follows from the two
// rewrites: 43 + 30 + 69 + 40 + 24 + 69 = 275, with nothing left of the deleted line.
TEST(LineRewriteTest, AllSkipsDeletedAlteredAndShortLines) {
  const std::string good = lineRecord(4, kBody);
  // LC is the tag a rewrite puts into the line, so a line that has it counts as altered and is not
  // rewritten twice.
  const std::string tagged = testing::Record(5, 40).tag('L', 'C').bytes();
  // 24 bytes, one less than the 25 that stand before a body.
  const std::string shortLine = testing::Record(5, 24).colour(4).bytes();
  testing::KavRun run = runLines({good, good, tagged, shortLine, lineRecord(7, kBody)},
                                 {"delete", "5, 2", "all", "line"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(testing::reportFrom(run, "  Executed"),
            "  Executed: line change\n"
            "  Instruction skipped (deleted element)\n"
            "  Instruction skipped (altered element)\n"
            "  Instruction skipped (element too short)\n"
            "  Executed: line change\n"
            " Ref: 4       Instruction: LINE\n"
            "\n"
            " out.sc1:  275 bytes\n"
            " Ref: 5       Instruction: SAVE\n"
            " Ref: 6       Instruction: END\n");
  // Colours 4 and 7 from the colour table: dusk 12 and 6, night 8 and 2.
  expectLines(run, {rewrittenLine(good, 4, 12, 8), tagged, shortLine,
                    rewrittenLine(lineRecord(7, kBody), 7, 6, 2)});
}

// The instruction list only refers to its strings, which live as long as the braced array of
// cases; a case copied out of that array would be left with a dangling list.
struct SelectionCase {
  const char* name;
  std::initializer_list<std::string> instructions;
  std::vector<std::string> expected;  // lines 1-3 after the run
};

TEST(LineRewriteTest, SelectionsAndTheColoursTheyUse) {
  const std::string l1 = lineRecord(4, kBody, 100);
  const std::string l2 = lineRecord(4, kBody, 101);
  const std::string l3 = lineRecord(7, kBody, 200);
  const SelectionCase cases[] = {
      {"range above 100",
       {"find", "range", "100", "line"},
       {l1, rewrittenLine(l2, 4, 12, 8), rewrittenLine(l3, 7, 6, 2)}},
      {"colour 4 from the table",
       {"find", "color", "4", "line"},
       {rewrittenLine(l1, 4, 12, 8), rewrittenLine(l2, 4, 12, 8), l3}},
      // "line" leaves colourGiven set: both colour selections use 1, 2, 3.
      {"colour parameter kept",
       {"color", "1, 2, 3", "find", "color", "7", "line", "find", "color", "4", "line"},
       {rewrittenLine(l1, 1, 2, 3), rewrittenLine(l2, 1, 2, 3), rewrittenLine(l3, 1, 2, 3)}},
      {"number uses the colours as they stand",
       {"color", "1, 2, 3", "#", "9", "line", "all", "line", "#", "2", "line"},
       {rewrittenLine(l1, 4, 12, 8), rewrittenLine(l2, 4, 12, 8), rewrittenLine(l3, 7, 6, 2)}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::KavRun run = runLines({l1, l2, l3}, c.instructions);
    EXPECT_EQ(run.exitStatus, 0);
    expectLines(run, c.expected);
  }
}

// The check is made anew for each line, so two lines give two errors, and the saved size of 153
// shows that neither has grown.
TEST(LineRewriteTest, LightColourOverAByteLeavesTheLine) {
  const std::string line = lineRecord(4, kBody);
  testing::KavRun run = runLines({line, line}, {"lights", "lightcolor", "300", "all", "line"});
  EXPECT_EQ(testing::reportFrom(run, "Error"),
            "Error: value over 255 or under 0 [ 300 ]\n"
            "Error: value over 255 or under 0 [ 300 ]\n"
            " Ref: 5       Instruction: LINE\n"
            "\n"
            " out.sc1:  153 bytes\n"
            " Ref: 6       Instruction: SAVE\n"
            " Ref: 7       Instruction: END\n");
  expectLines(run, {line, line});
}

// 193 + 29 = 222, so the first rewrite meets the limit exactly and is still taken; a limit of 221
// would refuse it.
TEST(LineRewriteTest, SizeLimitRefusesTheRestOfTheLoop) {
  const std::string line = lineRecord(4, kBody);
  // The input is 193 bytes; one rewrite adds 29.
  testing::KavRun run = runLines({line, line, line}, {"filesize", "222", "all", "line"});
  EXPECT_EQ(run.exitStatus, 5);
  // The refused charges stay counted: the next item saves and ends the run.
  EXPECT_EQ(testing::reportFrom(run, "  Executed"),
            "  Executed: line change\n"
            "*** Exceeding filesize limit, instruction skipped ***\n"
            "*** Exceeding filesize limit, instruction skipped ***\n"
            " Ref: 4       Instruction: LINE\n"
            "*** Exceeding filesize limit, instruction skipped ***\n"
            "\n"
            " out.sc1:  222 bytes\n");
  expectLines(run, {rewrittenLine(line, 4, 12, 8), line, line});
}

// The answer "y" lets the job run on to its save, with exit status 0 and the line untouched.
TEST(LineRewriteTest, SelectionItDoesNotTakeAsksWhetherToGoOn) {
  const std::string line = lineRecord(4, kBody);
  testing::KavRun run = runLines({line}, {"find", "height", "1", "line"}, "y\n");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_NE(run.stdoutText.find("  HEIGHT is not a valid option (LINE)  Proceed? (Y/N)"),
            std::string::npos);
  expectLines(run, {line});
}

}  // namespace
}  // namespace kav
