// "hazard" and "building" end to end: which buildings qualify, the bytes of
// hazard lights and night elements, their lines, and the refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/element_bytes.h"
#include "testing/kav_runner.h"
#include "testing/save_job.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::Record;
using testing::runKav;
using testing::runSaveJob;
using testing::SceneryBuilder;
using testing::word;

struct TypeFields {
  int typeByte;
  int length;
  int heightField;
  int addedByte;  // -1: none
  int firstColour;
};

// A building with its reference point at 17-30 and the given height.
Record building(const TypeFields& f, uint16_t height, uint8_t added) {
  Record r(9, f.length);
  r.range(20).byte(17, 0x24).byte(18, 3).coordinate(19, 17000).coordinate(27, 18000);
  r.byte(23, 0x11).byte(24, 0x22).byte(25, 0x33).byte(26, 0x44);
  r.byte(42, static_cast<uint8_t>(f.typeByte)).word(f.heightField, height);
  if (f.addedByte >= 0) r.byte(f.addedByte, added);
  return r;
}

const TypeFields kType1 = {1, 60, 51, 53, 54};

Record type1(uint16_t height, uint8_t added, std::vector<uint8_t> colours = {}) {
  Record r = building(kType1, height, added);
  for (size_t i = 0; i < colours.size(); ++i) r.byte(54 + static_cast<int>(i), colours[i]);
  return r;
}

std::string scenery(const std::vector<std::string>& buildings) {
  SceneryBuilder b;
  b.centre(16384, 16384);
  for (const std::string& bytes : buildings) b.addBytes(9, bytes);
  return b.build();
}

// The hazard light a building gets, written out field by field.
std::string hazardLight(const std::string& b, int16_t h) {
  std::string light = b.substr(0, 9);
  light[1] = 54;
  light[2] = 0;
  light += std::string("\x23\x2D\x00\x8C\x02\x04\x00", 7);
  light += std::string("\x0B\x0C\x00Hzrd\x0B\x05\x00HL", 12);
  light += std::string("\x0E\x06\x00\x0B\x17\x00", 6);
  std::string point = b.substr(17, 14);
  point[7] = static_cast<char>(h & 0xFF);
  point[8] = static_cast<char>((h >> 8) & 0xFF);
  light += point;
  light += std::string("\x53\x29\x00\x04\x00\x19", 6);
  return light;
}

// The night element of b: day body, then the night body with `night` at the
// colour bytes from firstColour.
std::string nightElement(const std::string& b, int firstColour, std::vector<uint8_t> night,
                         const std::string& tag) {
  const int l = static_cast<int>(b.size());
  std::string e = b.substr(0, 1) + word(2 * l + 13) + b.substr(3, 6);
  e += "\x23" + word(l + 13) + std::string("\x8C\x02\x01\x00", 4);
  e += std::string("\x0B\x0C\x00NITE\x0B\x05\x00", 10) + tag;
  std::string body = b.substr(9);
  e += body + "\x0B" + word(l - 6);
  for (size_t i = 0; i < night.size(); ++i) body[firstColour - 9 + i] = static_cast<char>(night[i]);
  return e + body;
}

TEST(HazardTest, HeightInFeetGivesTheThresholdAndTheLightIsAppended) {
  const std::string tall = type1(25, 6).bytes();    // 31 m
  const std::string short_ = type1(25, 5).bytes();  // 30 m
  KavRun run = runSaveJob(scenery({tall, short_}), {"find", "height", "100", "hazard"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), scenery({tall, short_, hazardLight(tall, 31)}));
  EXPECT_NE(run.file("job.RPT").find("  Executed: hazard lighting as element type:9 no:  3 "
                                     "( 100  /  9  /  1 )\n Ref: 3"),
            std::string::npos);
  EXPECT_NE(run.stdoutText.find("  Executed: hazard lighting as element type 9   # 3 \n"),
            std::string::npos);
}

TEST(HazardTest, ABuildingBelowGroundHasItsFeetRoundedDown) {
  // -2 m is -6.5 ft: -7 in the line, not -6; a threshold of -10 ft (-3 m)
  // lets it be lit.
  const std::string sunken = type1(static_cast<uint16_t>(-2), 0).bytes();
  KavRun run = runSaveJob(scenery({sunken}), {"find", "height", "-10", "hazard"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), scenery({sunken, hazardLight(sunken, -2)}));
  EXPECT_NE(run.file("job.RPT").find("  Executed: hazard lighting as element type:9 no:  2 "
                                     "(-7  /  9  /  1 )\n"),
            std::string::npos)
      << run.file("job.RPT");
}

TEST(HazardTest, ThresholdIsKeptForANamedBuildingAndASecondHazardAddsAgain) {
  const std::string tall = type1(25, 6).bytes();
  const std::string short_ = type1(25, 5).bytes();
  KavRun run = runSaveJob(scenery({tall, short_}), {"find", "hi", "100", "hazard", "#", "2",
                                                    "hazard", "find", "num", "1", "haz"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"),
            scenery({tall, short_, hazardLight(tall, 31), hazardLight(tall, 31)}));
}

TEST(HazardTest, FortyBuildingsOfWhichThreeQualifyEndWithFortyThree) {
  std::vector<std::string> buildings;
  for (int i = 1; i <= 40; ++i) {
    buildings.push_back(type1(i == 5 || i == 17 || i == 40 ? 100 : 10, 0).bytes());
  }
  KavRun run = runSaveJob(scenery(buildings), {"find", "high", "200", "hazard"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  std::vector<std::string> expected = buildings;
  for (int i : {5, 17, 40}) expected.push_back(hazardLight(buildings[i - 1], 100));
  EXPECT_EQ(run.file("out.sc1"), scenery(expected));
  const std::string& report = run.file("job.RPT");
  EXPECT_NE(
      report.find("  Executed: hazard lighting as element type:9 no: 41 ( 325  /  9  /  5 )\n"
                  "  Executed: hazard lighting as element type:9 no: 42 ( 325  /  9  /  17 )\n"
                  "  Executed: hazard lighting as element type:9 no: 43 ( 325  /  9  /  40 )\n"
                  " Ref: 3"),
      std::string::npos);
}

TEST(HazardTest, AllAndUnknownModesAskAndChangeNothing) {
  const std::string b = type1(25, 6).bytes();
  for (const char* mode : {"all", "range"}) {
    SCOPED_TRACE(mode);
    KavRun run = mode == std::string("all")
                     ? runSaveJob(scenery({b}), {"all", "hazard"}, "y\n")
                     : runSaveJob(scenery({b}), {"find", "range", "0", "hazard"}, "y\n");
    ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_NE(run.stdoutText.find(" is not a valid option (HAZARD)  Proceed? (Y/N)"),
              std::string::npos);
    EXPECT_EQ(run.file("out.sc1"), scenery({b}));
  }
  KavRun none = runSaveJob(scenery({b}), {"hazard"}, "n\n");
  EXPECT_EQ(none.exitStatus, 4);
  EXPECT_NE(none.stdoutText.find(" NONE is not a valid option (HAZARD) "), std::string::npos);
}

TEST(BuildingLightingTest, NumberOutsideTheClassIsNoSuchElement) {
  const std::string b = type1(25, 6).bytes();
  for (const char* number : {"0", "2"}) {
    SCOPED_TRACE(number);
    KavRun run = runSaveJob(scenery({b}), {"#", number, "building", "#", number, "hazard"});
    ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_NE(run.stdoutText.find("  Instruction skipped (no such element)\n"
                                  " Ref: 3       Instruction: BUILDING\n"
                                  " Ref: 4       Instruction: #\n"
                                  "  Instruction skipped (no such element)\n"
                                  " Ref: 5       Instruction: HAZARD\n"),
              std::string::npos);
    EXPECT_EQ(run.file("out.sc1"), scenery({b}));
  }
}

struct QualifyCase {
  const char* name;
  TypeFields fields;
  uint16_t height;
  uint8_t byte15;
  bool hazard;    // lit by "hazard" (threshold 1)
  bool building;  // made a night element by "all", "building"
};

TEST(BuildingLightingTest, TypeLengthHeightAndColourGroupDecide) {
  const QualifyCase cases[] = {
      {"type 1, 60", kType1, 1, 0, true, true},
      {"type 1, 61, large group", {1, 61, 51, 53, 54}, 1, 5, true, true},
      {"0x81 counts as type 1", {0x81, 60, 51, 53, 54}, 1, 0, true, true},
      {"type 1 of another length", {1, 62, 51, 53, 54}, 1, 0, false, false},
      {"type 2, 66", {2, 66, 55, 57, 58}, 1, 0, true, true},
      {"type 6, 69", {6, 69, 55, 57, 58}, 1, 9, true, true},
      {"type 2, 66, group past the end", {2, 66, 55, 57, 58}, 1, 9, false, false},
      {"type 3, 74", {3, 74, 57, 59, 60}, 1, 17, true, true},
      {"type 3, 70, group past the end", {3, 70, 57, 59, 60}, 1, 17, false, false},
      {"type 4, 75", {4, 75, 57, 59, 60}, 1, 15, true, true},
      {"type 5, 83", {5, 83, 59, 61, 62}, 1, 25, true, true},
      {"type 5, 76", {5, 76, 59, 61, 62}, 1, 0, true, true},
      {"type 76, 56", {76, 56, 48, 54, 50}, 1, 29, true, true},
      {"type 7: night element only", {7, 62, 51, -1, 55}, 1, 0, false, true},
      {"type 7 of height -1", {7, 62, 51, -1, 55}, 0xFFFF, 0, false, false},
      {"type 8", {8, 60, 51, 53, 54}, 1, 0, false, false},
      {"type 0", {0, 60, 51, 53, 54}, 1, 0, false, false},
      {"height 0", kType1, 0, 0, false, false},
  };
  for (const QualifyCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Record b = building(c.fields, c.height, 0).byte(15, c.byte15);
    // Colour 1 is not marked, so a qualifying building is rewritten.
    const std::string bytes = Record(b).byte(c.fields.firstColour, 1).bytes();
    KavRun run = runSaveJob(scenery({bytes}), {"find", "height", "3", "hazard", "all", "building"});
    ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(run.stdoutText.find("hazard lighting") != std::string::npos, c.hazard);
    EXPECT_EQ(run.stdoutText.find("  Executed: night element: 9   # 1 \n") != std::string::npos,
              c.building);
  }
}

TEST(BuildingLightingTest, NightColoursReplaceWholeBytesAndTheDayBodyKeepsItsOwn) {
  const std::string lit = type1(25, 6, {0x00, 0x34, 12, 0, 4}).bytes();
  const std::string dark = type1(25, 6, {0, 0x10, 0, 0, 0}).bytes();  // colour 0 only
  KavRun run = runSaveJob(scenery({dark, lit}), {"all", "building", "all", "bldg"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), scenery({dark, nightElement(lit, 54, {0, 8, 5, 0, 8}, "BC")}));
  const std::string& report = run.file("job.RPT");
  EXPECT_NE(report.find("  Executed: night element: 9   # 2 \n"
                        " Ref: 3       Instruction: BUILDING\n"
                        " Ref: 4       Instruction: ALL\n"
                        " Ref: 5       Instruction: BLDG\n"),
            std::string::npos);
  EXPECT_NE(run.stdoutText.find("  Executed: night element: 9   # 2 \n Ref: 3"), std::string::npos);
}

TEST(BuildingLightingTest, FilterMarksLeaveABuildingAloneOnlyWhenAllItsColoursAreMarked) {
  const std::string marked = type1(25, 6, {4, 0, 4, 0, 4}).bytes();
  const std::string mixed = type1(25, 6, {4, 0, 12, 0, 4}).bytes();
  KavRun run = runSaveJob(scenery({marked, mixed}), {"filter", "4", "all", "buildings"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), scenery({marked, nightElement(mixed, 54, {8, 0, 5, 0, 8}, "BC")}));
}

TEST(BuildingLightingTest, NightColourOutsideAByteLeavesTheBuildingAndTheLoopGoesOn) {
  const std::string allMarked = type1(25, 6, {0, 0, 0, 0, 0}).bytes();
  const std::string bad = type1(25, 6, {1, 4, 12, 0, 0}).bytes();
  const std::string good = type1(25, 6, {1, 1, 1, 1, 1}).bytes();
  KavRun run = runSaveJob(
      scenery({allMarked, bad, good}),
      {"map", "0", "0", "999", "map", "4", "4", "300", "map", "12", "12", "-1", "all", "building"});
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  // The built-in night colour of 1 is 10.
  EXPECT_EQ(run.file("out.sc1"),
            scenery({allMarked, bad, nightElement(good, 54, {10, 10, 10, 10, 10}, "BC")}));
  const std::string& report = run.file("job.RPT");
  EXPECT_NE(report.find("Total: 3 \n\nError: value over 255 or under 0 [ 300 ]\n"
                        "  Executed: night element: 9   # 3 \n"),
            std::string::npos);
  EXPECT_EQ(report.find("[ 999 ]"), std::string::npos);
  EXPECT_EQ(report.find("[-1 ]"), std::string::npos);
}

TEST(BuildingLightingTest, RefusedChargeLeavesTheBuildingUnchanged) {
  const std::string b = type1(25, 6, {1}).bytes();
  const std::string area = scenery({b});
  // Room for the input, not for the growth of 73 bytes.
  KavRun run = runSaveJob(area, {"filesize", std::to_string(area.size() + 10), "all", "building"});
  ASSERT_EQ(run.exitStatus, 5) << run.stderrText;
  EXPECT_NE(run.stdoutText.find("*** Exceeding filesize limit, instruction skipped ***\n"),
            std::string::npos);
  EXPECT_EQ(run.stdoutText.find("Executed: night element"), std::string::npos);
  EXPECT_EQ(run.file("out.sc1"), area);
}

TEST(BuildingLightingTest, OutputListsTheTagsWhenReadBack) {
  const std::string b = type1(25, 6, {1}).bytes();
  KavRun first = runSaveJob(scenery({b}), {"find", "height", "3", "hazard", "all", "building"});
  ASSERT_EQ(first.exitStatus, 0) << first.stderrText;
  KavRun second = runKav(
      {{"area.sc1", first.file("out.sc1")}, {"job.DAT", datLines({"input", "area", "report"})}},
      "job");
  ASSERT_EQ(second.exitStatus, 0) << second.stderrText;
  const std::string& report = second.file("job.RPT");
  EXPECT_NE(report.find("(BC)\n"), std::string::npos);
  EXPECT_NE(report.find("(HL)\n"), std::string::npos);
}

}  // namespace
}  // namespace kav
