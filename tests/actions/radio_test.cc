// "atis", "com"/"atc", "vor" and "ndb" end to end: the objects they add to
// class 1 byte for byte, which parameters they keep or reset, and the entries
// they refuse.
#include "actions/radio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "run/run_state.h"

#include "testing/element_bytes.h"
#include "testing/kav_runner.h"
#include "testing/save_job.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::Record;
using testing::runKav;
using testing::runSaveJob;
using testing::SceneryBuilder;
using testing::word;

// Centre 20000.25 East, 17000.5 North: upper words 3616 (0x0E20) and 616
// (0x0268).
constexpr double kCentreEast = 20000.25;
constexpr double kCentreNorth = 17000.5;
const std::string kCentreNorthWord = "\x68\x02";
const std::string kCentreEastWord = "\x20\x0E";

std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

SceneryBuilder area() {
  SceneryBuilder builder;
  builder.centre(kCentreEast, kCentreNorth).add(Record(1, 30)).add(Record(2, 30).colour(3));
  return builder;
}

// The input with `added` appended to class 1, after its one object.
std::string areaWith(const std::vector<std::string>& added) {
  SceneryBuilder builder = area();
  for (const std::string& object : added) builder.addBytes(1, object);
  return builder.build();
}

std::string head(int length, int range, const std::string& north = kCentreNorthWord,
                 const std::string& east = kCentreEastWord) {
  return ">" + word(length) + north + east + word(range);
}

const std::string kRadioHeadTail =
    bytes({0x0B, 0x0E, 0x00}) + std::string(11, ' ') + bytes({0x0B, 0x05, 0x00}) + "AC";
const std::string kRadioMark = bytes({0x1E, 0x37, 0x52, 0x3C});
const std::string kIdentCodes = bytes({0x82, 0x80, 0x8B, 0x89, 0x84, 0x8A, 0x88, 0x86});

// A radio object of `message` with frequency code 0x80 0x22 (122.8) and
// runways 4, 13, 22, 31.
std::string radioObject(const std::string& message, int range = 128,
                        const std::string& runways = bytes({4, 13, 22, 31})) {
  const int r = 14 + static_cast<int>(message.size());
  return head(28 + r, range) + kRadioHeadTail + "\x1E" + word(r) + bytes({0x80, 0x22}) + runways +
         kRadioMark + message + std::string(1, '\0');
}

const std::string kTowerAtisMessage =
    "TOWER " + bytes({0x85}) + "KXX" + kIdentCodes + " " + bytes({0x87, 0x8C}) + " ";

std::string navaidObject(int type, int low, int high, int range = 128,
                         const std::string& north = kCentreNorthWord,
                         const std::string& east = kCentreEastWord) {
  return head(20, range, north, east) + bytes({type, low, high, 0, 0}) + east + bytes({0, 0}) +
         north;
}

// The job on area(): the given lines, then "save" and "end".
KavRun runJob(const std::vector<std::string>& lines) { return runSaveJob(area().build(), lines); }

const std::vector<std::string> kTowerParams = {"freq",  "122.8", "msg1",  "TOWER", "id",
                                               "KXX",   "rwyne", "4",     "rwyse", "13",
                                               "rwysw", "22",    "rwynw", "31"};

std::vector<std::string> towerJob(const std::string& action) {
  std::vector<std::string> lines = kTowerParams;
  lines.push_back(action);
  return lines;
}

TEST(RadioEntriesTest, AtisBuildsTheRadioRecordAtTheCentre) {
  // The first action: the position codes are still empty, so the centre's.
  KavRun run = runJob(towerJob("atis"));
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string object = radioObject(kTowerAtisMessage);
  ASSERT_EQ(object.size(), 64u);
  EXPECT_EQ(object.substr(28, 3), bytes({0x1E, 36, 0}));
  EXPECT_EQ(run.file("out.sc1"), areaWith({object}));
}

struct EntryCase {
  const char* name;
  std::vector<std::string> lines;
  std::string object;
};

TEST(RadioEntriesTest, EachEntryIsAddedByteForByte) {
  const std::string north = word(0x1000);  // 20480.75
  const std::string east = word(616);      // 17000
  const EntryCase cases[] = {
      {"com leaves out the information codes", towerJob("com"), radioObject("TOWER   ")},
      {"atc is com", towerJob("atc"), radioObject("TOWER   ")},
      {"vor 113.9", {"freq", "113.9", "vor"}, navaidObject(29, 0x90, 0x13)},
      {"ndb 344", {"freq", "344", "ndb"}, navaidObject(5, 0x44, 0x03)},
      {"ndb of four digits, not padded with .00",
       {"freq", "1234", "ndb"},
       navaidObject(5, 0x23, 0x01)},
      {"no freq", {"vor"}, navaidObject(29, 0, 0)},
      {"no freq, ndb", {"ndb"}, navaidObject(5, 0, 0)},
      {"position and range given; East first in the navaid record",
       {"north", "20480.75", "east", "17000", "range", "50", "freq", "113.9", "vor"},
       navaidObject(29, 0x90, 0x13, 50, north, east)},
      {"range 0 is written as 0, not as the default for no range",
       {"range", "0", "freq", "113.9", "vor"},
       navaidObject(29, 0x90, 0x13, 0)},
      {"range 0 before a radio entry",
       [] {
         std::vector<std::string> lines = {"range", "0"};
         for (const std::string& line : towerJob("com")) lines.push_back(line);
         return lines;
       }(),
       radioObject("TOWER   ", 0)},
      {"empty message items give two blanks",
       {"freq", "122.8", "rwyne", "4", "rwyse", "13", "rwysw", "22", "rwynw", "31", "msg1", "\"\"",
        "msg3", "\"\"", "com"},
       radioObject("   " + std::string(2, ' '))},
      {"atis without id",
       {"freq", "122.8", "rwyne", "4", "rwyse", "13", "rwysw", "22", "rwynw", "31", "atis"},
       radioObject(" \x85" + kIdentCodes + " \x87\x8C ")},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    KavRun run = runJob(c.lines);
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(run.file("out.sc1"), areaWith({c.object}));
  }
}

// The report lines from the first echo through the line holding `last`.
std::vector<std::string> echoLines(const std::string& report, const std::string& last) {
  std::vector<std::string> lines;
  size_t at = report.find(" Ref: ");
  while (at != std::string::npos && at < report.size()) {
    size_t end = report.find('\n', at);
    if (end == std::string::npos) end = report.size();
    lines.push_back(report.substr(at, end - at));
    if (lines.back().find(last) != std::string::npos) break;
    at = end + 1;
  }
  return lines;
}

TEST(RadioEntriesTest, RadioEntriesResetTheParametersAndNavaidsDoNot) {
  // "vor" keeps range 50 and TOWER for "atis"; "atis" resets range and
  // messages but not the frequency, identifier or runways; "ndb" after "com"
  // defaults to 128 again.
  KavRun run = runJob({"freq", "122.8", "rwyne", "4", "range", "50", "msg1", "TOWER", "vor", "id",
                       "KXX", "atis", "com", "ndb", "atc"});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string runways = bytes({4, 0, 0, 0});
  EXPECT_EQ(run.file("out.sc1"),
            areaWith({navaidObject(29, 0x80, 0x22, 50), radioObject(kTowerAtisMessage, 50, runways),
                      radioObject("   ", 128, runways), navaidObject(5, 0x22, 0x01),
                      radioObject("   ", 128, runways)}));
  const std::vector<std::string> lines = echoLines(run.file("job.RPT"), "Instruction: ATC");
  EXPECT_EQ(lines.size(), 6u);  // VOR, ID, ATIS, COM, NDB, ATC
  for (const std::string& line : lines) {
    EXPECT_EQ(line.substr(0, 6), " Ref: ") << line;
  }
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> lines;  // then the action
  const char* action;
  const char* error;
};

TEST(RadioEntriesTest, ValuesThatDoNotFitAByteAddNothingAndKeepTheParameters) {
  const RefusalCase cases[] = {
      {"runway over 255", {"rwyne", "300"}, "atis", "Error: value over 255 or under 0 [ 300 ]"},
      {"runway under 0", {"rwynw", "-1"}, "com", "Error: value over 255 or under 0 [-1 ]"},
      // Characters 5-6 are tested before 2-3.
      {"radio frequency", {"freq", "1-5.-7"}, "com", "Error: value over 255 or under 0 [-7 ]"},
      {"vor frequency", {"freq", "1-5.7"}, "vor", "Error: value over 255 or under 0 [-5 ]"},
      {"ndb frequency", {"freq", "1-5"}, "ndb", "Error: value over 255 or under 0 [-5 ]"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"msg1", "TOWER", "range", "50"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.emplace_back(c.action);
    KavRun run = runJob(lines);
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(run.file("out.sc1"), area().build());
    const std::string& report = run.file("job.RPT");
    std::string upper = c.action;
    for (char& ch : upper) ch = static_cast<char>(ch - 'a' + 'A');
    EXPECT_NE(report.find(std::string(c.error) + "\n Ref: "), std::string::npos) << report;
    EXPECT_NE(report.find("Instruction: " + upper + "\n"), std::string::npos);
    EXPECT_EQ(run.stdoutText.find("Error:"), std::string::npos);
  }

  // Nothing was reset and no blank was appended: the corrected entry gets
  // TOWER with one blank and range 50.
  KavRun run = runJob({"msg1", "TOWER", "range", "50", "rwyne", "300", "com", "rwyne", "4", "com"});
  EXPECT_EQ(run.file("out.sc1"),
            areaWith({head(50, 50) + kRadioHeadTail + "\x1E" + word(22) +
                      bytes({0, 0, 4, 0, 0, 0}) + kRadioMark + "TOWER   " + std::string(1, '\0')}));
}

TEST(RadioEntriesTest, RefusedChargeAddsNothingAndTheNextItemSaves) {
  // The 64 bytes of the entry pass the limit by one.
  const std::string input = area().build();
  KavRun run = runKav(
      {{"area.sc1", input},
       {"job.DAT",
        datLines({"input", "area", "output", "out", "filesize", std::to_string(input.size() + 63),
                  "freq", "122.8", "msg1", "TOWER", "id", "KXX", "atis", "report", "report"})}},
      "job");
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  EXPECT_NE(run.stdoutText.find("*** Exceeding filesize limit, instruction skipped ***\n"
                                " Ref: 6       Instruction: ATIS\n"
                                "*** Exceeding filesize limit, instruction skipped ***\n"
                                "  Attempting to open out.sc1 (output file)\n"),
            std::string::npos)
      << run.stdoutText;
  EXPECT_EQ(run.file("out.sc1"), input);
}

TEST(RadioEntriesTest, EntryTooLongAddsNothingAndKeepsTheParameters) {
  // A message that makes the record pass 32767 bytes; the next entry, with
  // msg1 given anew, has no blank more: an empty msg2 (one blank) gives two,
  // msg3 one.
  KavRun run = runJob(
      {"msg2", "", "msg1", std::string(32800, 'x'), "range", "50", "com", "msg1", "TOWER", "com"});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_NE(run.file("job.RPT").find("  Instruction skipped (element too long)\n"
                                     " Ref: 5       Instruction: COM\n"),
            std::string::npos);
  EXPECT_EQ(run.file("out.sc1"), areaWith({head(51, 50) + kRadioHeadTail + "\x1E" + word(23) +
                                           bytes({0, 0, 0, 0, 0, 0}) + kRadioMark + "TOWER    " +
                                           std::string(1, '\0')}));
}

TEST(RadioEntriesTest, NavaidLeavesTheDefaultRangeForTheNextAction) {
  // The range a later "poly" or "setrange" takes.
  testing::TestRun t(area().build());
  t.open();
  RunState& run = t.run();
  addNavaid(run, NavaidKind::kNdb);
  EXPECT_EQ(run.params.rangeValue, 128);
  EXPECT_EQ(run.classTable[1].objectCount, 2);
  addRadioEntry(run, RadioEntryKind::kCom);
  EXPECT_EQ(run.params.rangeValue, -1);
  EXPECT_EQ(run.classTable[1].objectCount, 3);
}

}  // namespace
}  // namespace kav
