// "runway" end to end: which runways qualify, the 129-byte night element and
// its light colours from the custom values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/kav_runner.h"
#include "testing/save_job.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::KavRun;
using testing::Record;
using testing::runKav;
using testing::runSaveJob;
using testing::SceneryBuilder;

// A runway whose colour bytes 37-43 hold 1-7, and 0x40 + offset elsewhere
// from offset 9 on, so that every byte of the element can be traced.
std::string runway(int length = 58, uint8_t kind = 0x50) {
  Record r(6, length);
  // Offset 9 gets 0x49 and offset 57, the last of a 58-byte runway, gets 0x79. No two of these
  // bytes are equal, so a piece copied from the wrong place shows up in a comparison.
  for (int at = 9; at < length; ++at) r.byte(at, static_cast<uint8_t>(0x40 + at));
  for (int at = 37; at <= 43; ++at) r.byte(at, static_cast<uint8_t>(at - 36));
  // The kind must be written last, because the first loop has already put 0x57 at offset 23.
  return r.byte(23, kind).bytes();
}

// Returns the builder rather than the built bytes, so that a test can also ask it for a record's
// offset.
SceneryBuilder layout(const std::vector<std::string>& runways) {
  SceneryBuilder b;
  b.centre(16384, 16384);
  for (const std::string& bytes : runways) b.addBytes(6, bytes);
  return b;
}

std::string scenery(const std::vector<std::string>& runways) { return layout(runways).build(); }

// Where the first runway lies in a file.
const int kFirstRunway = layout({runway()}).recordOffset(6, 1);

// The element "runway" makes of runway(), checked offset by offset.
void expectNightRunway(const std::string& e, const std::string& b, int first, int others) {
  // The size adds up as 9 header bytes, 19 inserted bytes, the 49-byte body, 3 more inserted bytes
  // and the body again: 9 + 19 + 49 + 3 + 49 = 129. The header keeps its bytes except for the
  // length at 1 and 2, where 0x81 0x00 is 129 with the low byte first.
  ASSERT_EQ(e.size(), 129u);
  EXPECT_EQ(e.substr(0, 1) + e.substr(3, 6), b.substr(0, 1) + b.substr(3, 6));
  EXPECT_EQ(e.substr(1, 2), std::string("\x81\x00", 2));
  // The word 0x47 is 71, and 9 + 71 = 80 is where the night copy of the body starts. The explicit
  // length of 19 is needed because the literal contains zero bytes, which would otherwise end the
  // string early.
  EXPECT_EQ(e.substr(9, 19), std::string("\x23\x47\x00\x8C\x02\x01\x00"
                                         "\x0B\x0C\x00NITE\x0B\x05\x00RY",
                                         19));
  EXPECT_EQ(e.substr(28, 49), b.substr(9));  // the day body keeps 1-7 at 56-62
  // The word 0x34 is 52, and 77 + 52 = 129 is the end of the element, so these three bytes and the
  // night copy after them are covered together.
  EXPECT_EQ(e.substr(77, 3), std::string("\x0B\x34\x00", 3));
  std::string night = b.substr(9);
  // Index 28 of the body is offset 37 of the runway, and 29-34 are offsets 38-43. In the element
  // they lie at 80 + 28 = 108 and at 109-114, which the last three checks look at directly.
  night[28] = static_cast<char>(first);
  for (int i = 29; i <= 34; ++i) night[i] = static_cast<char>(others);
  EXPECT_EQ(e.substr(80), night);
  EXPECT_EQ(static_cast<uint8_t>(e[108]), first);
  EXPECT_EQ(static_cast<uint8_t>(e[109]), others);
  EXPECT_EQ(static_cast<uint8_t>(e[114]), others);
}

TEST(RunwayLightingTest, WithoutCustomValuesTheLightsAreZeroAndTen) {
  // Kind 0xD0 is 0x50 with the top bit set, and it qualifies as well.
  const std::string b = runway(58, 0xD0);
  KavRun run = runSaveJob(scenery({b}), {"all", "runway"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string out = run.file("out.sc1");
  const std::string empty = scenery({});
  // The file grows by the whole 129 bytes over a scenery without runways, so the new element
  // replaces the 58-byte one instead of joining it.
  ASSERT_EQ(out.size(), empty.size() + 129);
  expectNightRunway(out.substr(kFirstRunway, 129), b, 0, 10);
  EXPECT_NE(run.file("job.RPT").find("  Executed: night element: 6   # 1 \n Ref: 3       "
                                     "Instruction: RUNWAY\n"),
            std::string::npos);
  EXPECT_NE(run.stdoutText.find("  Executed: night element: 6   # 1 \n Ref: 3"), std::string::npos);
}

struct CustomCase {
  std::vector<std::string> customs;
  int first, others;
};

// A custom value from 0.4 to 0.6, both ends included, leaves the default colour; other values are
// rounded. For the second colour 0.4 still gives 10 while 0.39 gives 0. Halves go to the even
// number, so 2.5 becomes 2 and 3.5 becomes 4. 999 ends as 255, not as 231, its low byte.
TEST(RunwayLightingTest, CustomValuesOutsideFourToSixTenthsGiveTheColours) {
  const CustomCase cases[] = {
      {{}, 0, 10},
      {{"custom", "2", "3"}, 0, 3},
      {{"custom", "1", "0.45"}, 0, 10},
      {{"custom", "1", "0.3"}, 0, 10},
      {{"custom", "1", "0.7"}, 1, 10},
      {{"custom", "1", "2.5", "custom", "2", "3.5"}, 2, 4},
      {{"custom", "1", "0.6", "custom", "2", "0.4"}, 0, 10},
      {{"custom", "1", "0.61", "custom", "2", "0.39"}, 1, 0},
      {{"custom", "2", "999"}, 0, 255},
  };
  for (const CustomCase& c : cases) {
    std::vector<std::string> middle = c.customs;
    middle.insert(middle.end(), {"all", "rwy"});
    // Without custom values the list holds just "all" and "rwy", so reading middle[2] would run
    // past its end.
    SCOPED_TRACE(middle.size() > 2 ? middle[1] + " " + middle[2] : "none");
    const std::string b = runway();
    KavRun run = runSaveJob(scenery({b}), middle);
    ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
    const std::string out = run.file("out.sc1");
    ASSERT_GE(out.size(), static_cast<size_t>(kFirstRunway + 129));
    expectNightRunway(out.substr(kFirstRunway, 129), b, c.first, c.others);
  }
}

TEST(RunwayLightingTest, NegativeCustomColourIsAValueErrorAndTheLoopGoesOn) {
  const std::string b = runway();
  KavRun run = runSaveJob(scenery({b, b}), {"custom", "2", "-2", "all", "runways"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), scenery({b, b}));
  const std::string& report = run.file("job.RPT");
  // The line is expected twice in a row, once for each runway: the error leaves that runway as it
  // was, and the loop still reaches the next one.
  const std::string line = "Error: value over 255 or under 0 [-2 ]\n";
  EXPECT_NE(report.find(line + line + " Ref: 4       Instruction: RUNWAYS\n"), std::string::npos);
}

TEST(RunwayLightingTest, OnlyFiftyEightByteRunwaysOfKindEightyQualifyOnce) {
  const std::string good = runway();
  // Each of these misses by one property: a byte too short, a byte too long, or another kind. They
  // come before the good runway, which is therefore number 5.
  const std::string others[] = {runway(57), runway(59), runway(58, 0x51), runway(58, 0x10)};
  std::vector<std::string> input(std::begin(others), std::end(others));
  input.push_back(good);
  // The second "all" and the selection by number meet a runway that has already been rewritten.
  // The file must still grow only once, by 129 - 58 = 71 bytes.
  KavRun run = runSaveJob(scenery(input), {"all", "runway", "all", "runway", "#", "5", "runway"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string out = run.file("out.sc1");
  const std::string before = scenery(input);
  const int fifth = layout(input).recordOffset(6, 5);
  ASSERT_EQ(out.size(), before.size() + 71);
  EXPECT_EQ(out.substr(kFirstRunway, fifth - kFirstRunway),
            before.substr(kFirstRunway, fifth - kFirstRunway));
  expectNightRunway(out.substr(fifth, 129), good, 0, 10);
  const std::string& report = run.file("job.RPT");
  const size_t first = report.find("  Executed: night element: 6   # 5 \n");
  ASSERT_NE(first, std::string::npos);
  // The words "night element" start 12 characters into the first match, so searching from 20 steps
  // over them and finds only a second report.
  EXPECT_EQ(report.find("night element", first + 20), std::string::npos);
}

TEST(RunwayLightingTest, SelectionsOtherThanNumberAndAllAreRefused) {
  const std::string b = runway();
  struct ModeCase {
    std::vector<std::string> items;
    const char* expected;
  };
  const ModeCase cases[] = {
      {{"find", "height", "100", "runway"}, " HEIGHT is not a valid option (RUNWAY)  Proceed?"},
      {{"runway"}, " NONE is not a valid option (RUNWAY)  Proceed?"},
      {{"#", "0", "runway"}, "  Instruction skipped (no such element)\n Ref: 3"},
      {{"#", "2", "runway"}, "  Instruction skipped (no such element)\n Ref: 3"},
  };
  for (const ModeCase& c : cases) {
    SCOPED_TRACE(c.expected);
    // The "y" answers the question that the first two cases raise. Numbers 0 and 2 lie outside the
    // single runway's range of 1 to 1 and lead to a skip line instead. The run ends normally with
    // the scenery unchanged in all four cases.
    KavRun run = runSaveJob(scenery({b}), c.items, "y\n");
    ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_NE(run.stdoutText.find(c.expected), std::string::npos);
    EXPECT_EQ(run.file("out.sc1"), scenery({b}));
  }
}

TEST(RunwayLightingTest, NamedRunwayIsRewrittenAndListedWithItsTag) {
  const std::string b = runway();
  KavRun run = runSaveJob(scenery({b, b}), {"#", "2", "runway"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string out = run.file("out.sc1");
  EXPECT_EQ(out.size(), scenery({b, b}).size() + 71);
  EXPECT_NE(run.file("job.RPT").find("  Executed: night element: 6   # 2 \n"), std::string::npos);
  // The saved file goes back in as the input of a second run, whose listing must show the tag RY
  // that the rewrite put into the element.
  KavRun back = runKav(
      {{"area.sc1", out}, {"job.DAT", testing::datLines({"input", "area", "report"})}}, "job");
  ASSERT_EQ(back.exitStatus, 0) << back.stderrText;
  EXPECT_NE(back.file("job.RPT").find("(RY)\n"), std::string::npos);
}

}  // namespace
}  // namespace kav
