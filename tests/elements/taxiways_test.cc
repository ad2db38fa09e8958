// "taxi" end to end: the three forms of the taxiway object, its number in
// the gate class, the line's deletion, and the parameters around it.
#include "elements/taxiways.h"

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

// Lines in class 5, `gates` gate objects in class 8.
std::string scenery(const std::vector<std::string>& lines, int gates,
                    const std::vector<std::string>& added = {}) {
  // The added taxiways go into class 8 after the gates, the order a run must produce. Beside its
  // objects the file has 43 bytes, which the sizes below rest on.
  testing::SceneryBuilder builder;
  builder.centre(16384, 16384);
  for (const std::string& line : lines) builder.addBytes(5, line);
  for (int g = 0; g < gates; ++g) builder.add(testing::Record(8, 30));
  for (const std::string& taxiway : added) builder.addBytes(8, taxiway);
  return builder.build();
}

// Four points, three segments of 640: 11 dots each, 42 bytes of dots.
const std::string kBody =
    point(64, 0, 0) + point(65, 0, 640) + point(65, 640, 640) + point(65, 640, 0);
const std::string kDots =
    dotted(0, 0, 0, 640, 11) + dotted(0, 640, 640, 640, 11) + dotted(640, 640, 640, 0, 11);

// Keeps the first 23 bytes, with them the position and range of the line, and changes the length
// word. The two colour bytes and the body are left to the caller.
std::string headOf(const std::string& line, size_t length) {
  std::string head = line.substr(0, 23);
  head.replace(1, 2, testing::word(static_cast<int>(length)));
  return head;
}

// Night 8 and dusk 12 up to their skip lengths.
const std::string kNight = "23 0C 00 8C 02 04 00 12 08 0B ";
// Both blocks stop at the 0B of their closing skip, because the length of that skip depends on
// what follows in each form. With its two length bytes a block has 12 bytes.
const std::string kDusk = "23 0C 00 8C 02 02 00 12 0C 0B ";

// The forms of a taxiway made from `line` with day 4, dusk 12, night 8.
std::string plainTaxiway(const std::string& line) {
  // 23 + 5 + 12 + 12 + 2 + 42 = 96. Night skips 3 + 12 + 2 = 17 and dusk 3 + 2 = 5, so both land
  // on the dots, and day runs into them after its colour: the dots replace the body at any time of
  // day.
  return headOf(line, 96) + bytesFromHex("0B 05 00 4C 43") + bytesFromHex(kNight + "11 00") +
         bytesFromHex(kDusk + "05 00") + bytesFromHex("12 04") + kDots;
}

// Night skip 20 + 20 past the body; the light skip 42 + 3.
std::string dayLineTaxiway(const std::string& line) {
  // Night skips 3 + 12 + 2 + 20 + 3 = 40 = 0x28 and reaches the dots. Dusk and day reach the body,
  // after which the skip of 0x2D = 45 passes the dots. The length is 96 + 20 + 3 = 119, and the
  // tag is DL instead of LC.
  return headOf(line, 119) + bytesFromHex("0B 05 00 44 4C") + bytesFromHex(kNight + "28 00") +
         bytesFromHex(kDusk + "05 00") + bytesFromHex("12 04") + kBody + bytesFromHex("0B 2D 00") +
         kDots;
}

TEST(TaxiwayTest, ThreeFormsOfTheTaxiway) {
  const std::string line = lineRecord(4, kBody, 30);
  const std::string plain = plainTaxiway(line);
  // Without day line and day colour just the 3-byte light skip stands before the dots. Night skips
  // 3 + 12 + 3 = 18 and dusk 3 + 3 = 6 to get past it, while day meets it and draws nothing. 96 -
  // 2 + 3 = 97.
  const std::string dayOff = headOf(line, 97) + bytesFromHex("0B 05 00 44 4F") +
                             bytesFromHex(kNight + "12 00") + bytesFromHex(kDusk + "06 00") +
                             bytesFromHex("0B 2D 00") + kDots;
  const std::string dayLine = dayLineTaxiway(line);
  struct Case {
    const char* name;
    std::initializer_list<std::string> parameters;
    // A reference is enough, since the three expected strings are locals that outlive the cases.
    // The "both" case shares dayOff: "dayoff" wins over "dayline".
    const std::string& expected;
    size_t length;
  } cases[] = {
      {"plain", {}, plain, 96},
      {"day off", {"dayoff"}, dayOff, 97},
      {"day line", {"dayline"}, dayLine, 119},
      {"both", {"dayline", "dayoff"}, dayOff, 97},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> dat(c.parameters);
    for (const char* item : {"color", "4, 12, 8", "#", "1", "taxi"}) dat.emplace_back(item);
    std::string text = "input\r\narea\r\noutput\r\nout\r\n";
    for (const std::string& item : dat) text += item + "\r\n";
    testing::KavRun run = testing::runKav(
        {{"area.sc1", scenery({line}, 0)}, {"job.DAT", text + "save\r\nend\r\n"}}, "job");
    EXPECT_EQ(run.exitStatus, 0);
    ASSERT_EQ(c.expected.size(), c.length);
    testing::expectSavedScenery(run, scenery({}, 0, {c.expected}));
    const std::string lines =
        "  Executed: taxiway as element type 8   # 1  day: 4  dusk: 12  nite: 8 \n"
        "  Marking object  5  element  1  for deletion\n"
        " Ref: ";
    // The text compared ends with the start of the next echo, so no further message may follow the
    // deletion line.
    EXPECT_EQ(testing::reportFrom(run, "  Executed").substr(0, lines.size()), lines);
  }
}

TEST(TaxiwayTest, NumberedAfterTheGatesAndTheLineDeleted) {
  const std::string line = lineRecord(4, kBody);
  const std::string other = lineRecord(7, kBody);
  testing::KavRun run =
      testing::runSaveJob(scenery({other, line, line}, 10),
                          {"#", "1", "line", "#", "1", "taxi", "#", "3", "taxi", "#", "3", "taxi"});
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(testing::reportFrom(run, "  Executed: line"),
            "  Executed: line change\n"
            " Ref: 3       Instruction: LINE\n"
            " Ref: 4       Instruction: #\n"
            "  Instruction skipped (altered element)\n"
            " Ref: 5       Instruction: TAXI\n"
            " Ref: 6       Instruction: #\n"
            "  Executed: taxiway as element type 8   # 11  day: 0  dusk: 0  nite: 0 \n"
            "  Marking object  5  element  3  for deletion\n"
            " Ref: 7       Instruction: TAXI\n"
            " Ref: 8       Instruction: #\n"
            "  Instruction skipped (deleted element)\n"
            " Ref: 9       Instruction: TAXI\n"
            "\n"
            " out.sc1:  558 bytes\n"
            " Ref: 10      Instruction: SAVE\n"
            " Ref: 11      Instruction: END\n");
  // "#" uses the colours as they stand: 0 at the start of the run.
  const std::string blocks =
      "23 0C 00 8C 02 04 00 12 00 0B 11 00 23 0C 00 8C 02 02 00 12 00 0B 05 00 12 00";
  // 45 + 29 = 74. With ten gates of 30, the untouched line of 45 and the taxiway of 96 the file
  // comes to 43 + 300 + 74 + 45 + 96 = 558.
  const std::string changed = headOf(other, 74) + bytesFromHex("0B 05 00 4C 43 " + blocks) + kBody;
  const std::string taxiway = headOf(line, 96) + bytesFromHex("0B 05 00 4C 43 " + blocks) + kDots;
  testing::expectSavedScenery(run, scenery({changed, line}, 10, {taxiway}));
}

// "line" resets "dayoff" but not "dayline", so the first taxiway gets the day line form. That
// "taxi" uses "dayline" up, and the second one is plain. The colours 4, 12, 8 hold for the three
// actions.
TEST(TaxiwayTest, DaylineLastsUntilTheNextTaxiDayoffUntilTheNextReset) {
  const std::string line = lineRecord(4, kBody);
  testing::KavRun run = testing::runSaveJob(
      scenery({line, line, line}, 0), {"color", "4, 12, 8", "dayline", "dayoff", "#", "1", "line",
                                       "#", "2", "taxi", "#", "3", "taxi"});
  EXPECT_EQ(run.exitStatus, 0);
  const std::string changed = headOf(line, 74) + bytesFromHex("0B 05 00 4C 43") +
                              bytesFromHex(kNight + "11 00") + bytesFromHex(kDusk + "05 00") +
                              bytesFromHex("12 04") + kBody;
  testing::expectSavedScenery(run,
                              scenery({changed}, 0, {dayLineTaxiway(line), plainTaxiway(line)}));
}

// The first selection comes before any "color" item and takes 4, 12, 8 from the table. Once 1, 2,
// 3 are given, they serve for colour 7 and, as "taxi" does not clear them, for colour 9 too.
TEST(TaxiwayTest, ColourSelectionKeepsTheGivenColours) {
  const std::string l4 = lineRecord(4, kBody);
  testing::KavRun run =
      testing::runSaveJob(scenery({l4, lineRecord(7, kBody), lineRecord(9, kBody)}, 0),
                          {"find", "color", "4", "taxi", "color", "1, 2, 3", "find", "color", "7",
                           "taxi", "find", "color", "9", "taxi"});
  EXPECT_EQ(run.exitStatus, 0);
  const std::string& report = run.file("job.RPT");
  for (const char* expected :
       {"  Executed: taxiway as element type 8   # 1  day: 4  dusk: 12  nite: 8 \n"
        "  Marking object  5  element  1  for deletion\n",
        "  Executed: taxiway as element type 8   # 2  day: 1  dusk: 2  nite: 3 \n"
        "  Marking object  5  element  2  for deletion\n",
        "  Executed: taxiway as element type 8   # 3  day: 1  dusk: 2  nite: 3 \n"
        "  Marking object  5  element  3  for deletion\n"}) {
    EXPECT_NE(report.find(expected), std::string::npos) << expected;
  }
  // The first word is the file size: 43 + 3 * 96 = 331, so no bytes of the three deleted lines
  // remain.
  EXPECT_EQ(run.file("out.sc1").substr(0, 2), testing::word(34 + 9 + 3 * 96));
}

// "line" accepts both selections, "taxi" neither. After the answer "y" the job goes on, and the
// saved file equals the input.
TEST(TaxiwayTest, AllAndRangeAreNoOptionOfTaxi) {
  const std::string input = scenery({lineRecord(4, kBody)}, 0);
  const std::pair<const char*, const char*> modes[] = {{"all", "ALL"}, {"range", "RANGE"}};
  for (const auto& [mode, shown] : modes) {
    SCOPED_TRACE(mode);
    testing::KavRun run = testing::runSaveJob(input, {"find", mode, "0", "taxi"}, "y\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_NE(run.stdoutText.find(std::string("  ") + shown +
                                  " is not a valid option (TAXI)  Proceed? (Y/N)"),
              std::string::npos);
    testing::expectSavedScenery(run, input);
  }
}

// 88 + 96 = 184 passes the limit by one. The 45 bytes of the line to be deleted are not set
// against the new object, and the refusal comes before the deletion, so the line stays.
TEST(TaxiwayTest, SizeLimitKeepsTheLine) {
  const std::string input = scenery({lineRecord(4, kBody)}, 0);
  ASSERT_EQ(input.size(), 88u);
  testing::KavRun run = testing::runSaveJob(input, {"filesize", "183", "#", "1", "taxi"});
  EXPECT_EQ(run.exitStatus, 5);
  EXPECT_EQ(testing::reportFrom(run, "***"),
            "*** Exceeding filesize limit, instruction skipped ***\n"
            " Ref: 4       Instruction: TAXI\n"
            "*** Exceeding filesize limit, instruction skipped ***\n"
            "\n"
            " out.sc1:  88 bytes\n");
  testing::expectSavedScenery(run, input);
}

// Both runs share one directory, as the second lists the out.sc1 saved by the first. "dayoff"
// stands after "line" because "line" would reset it.
TEST(TaxiwayTest, SavedSceneryListsBackWithItsTags) {
  const std::string line = lineRecord(4, kBody, 30);
  testing::TempDir dir;
  dir.write("area.sc1", scenery({line, line, line, line}, 0));
  dir.write("job.DAT",
            testing::datLines({"input", "area",   "output", "out", "lights", "#",       "1",
                               "line",  "dayoff", "#",      "2",   "taxi",   "dayline", "#",
                               "3",     "taxi",   "#",      "4",   "taxi",   "save",    "end"}));
  ASSERT_EQ(testing::runKavIn(dir, "job", "", false).exitStatus, 0);
  // The listing run gets a job of its own with nothing but "end"; its report is EZC.RPT, not
  // job.RPT.
  dir.write("EZC.DAT", testing::datLines({"end"}));
  testing::KavRun listing = testing::runKavIn(dir, "out.sc1 /r", "", true);
  EXPECT_EQ(listing.exitStatus, 0) << listing.stderrText << listing.stdoutText;
  const std::string& report = listing.file("EZC.RPT");
  EXPECT_NE(report.find("   1 (S) R:   30  (LC)\n"
                        " -----------------\n"
                        " Object class: line     [5] total:  1 \n"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find("   1 (S) R:   30  N:16384.0000  E:16384.0000  (DO)\n"
                        "   2 (S) R:   30  N:16384.0000  E:16384.0000  (DL)\n"
                        "   3 (S) R:   30  N:16384.0000  E:16384.0000  (LC)\n"
                        " -----------------\n"
                        " Object class: gate     [8] total:  3 \n"),
            std::string::npos)
      << report;
}

}  // namespace
}  // namespace kav
