// Whole runs that place library objects: by position parameters, inside a
// macro file, in place of an ILS or gate, and the ends a library file can
// bring about.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "format/encoders.h"

#include "testing/every_action_job.h"
#include "testing/kav_runner.h"
#include "testing/library_builder.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::coordinateCode;
using testing::datLines;
using testing::jobText;
using testing::LibraryBuilder;
using testing::Record;
using testing::runKav;
using testing::SceneryBuilder;

// A 30-byte record taking North at 5, East at 9 and the heading at 13.
const Record kTower = Record(9, 30).byte(20, 0x5A);

// The table has three entries, for record offsets 5, 9 and 13. N and E write four bytes and h
// writes two, so the fields meet without overlapping: 5 to 8, 9 to 12, 13 to 14.
std::string towerLibrary() {
  return LibraryBuilder(kTower.bytes())
      .patch('N', LibraryBuilder::target(5))
      .patch('E', LibraryBuilder::target(9))
      .patch('h', LibraryBuilder::target(13))
      .build();
}

// The tower's bytes as placed at (east, north) with a heading code; library
// objects go to class 8 unless "type" says otherwise.
std::string placed(double east, double north, const std::string& headingCode) {
  // Works on a copy of kTower, so the 0x5A at 20 stays in the expected bytes and shows that the
  // patches left it alone. headingCode must hold at least two bytes, as both are read without a
  // length check.
  Record r = kTower;
  r.coordinate(5, north).coordinate(9, east);
  return r.byte(13, static_cast<uint8_t>(headingCode[0]))
      .byte(14, static_cast<uint8_t>(headingCode[1]))
      .bytes();
}

// A step of 100 on the bearing of 90 degrees, as "relative" takes it: pi is
// 3.14 in single precision.
const double kRightAngle = 900 * static_cast<double>(3.14f) / 1800;
const double kEastStep = std::sin(kRightAngle) * 100;
const double kNorthStep = std::cos(kRightAngle) * 100;

// Built by count, because a literal of zero bytes would end at its first one.
const std::string kNoHeading(2, '\0');

SceneryBuilder base() {
  SceneryBuilder b;
  b.centre(16384, 16384).add(Record(2, 30).colour(3));
  return b;
}

// The bytes at 9 to 11 are what "replace" finds under 109.35. A w of 2700 gives the object that
// takes this place encodeAngle(1800), which is 900 less.
Record ils(double east, double north, int16_t w) {
  return Record(1, 24)
      .byte(9, 0x4F)
      .byte(10, 0x35)
      .byte(11, 0x09)
      .coordinate(12, east)
      .coordinate(16, north)
      .word(20, static_cast<uint16_t>(w));
}

// The number 0x15 answers to gate 5 in the replace test. w reaches the placed object's heading
// bytes unconverted: 16384 is 0x4000, stored as 00 40.
Record gate(uint8_t number, double east, double north, uint16_t w) {
  return Record(8, 57)
      .byte(7, 50)
      .byte(45, number)
      .coordinate(17, east)
      .coordinate(25, north)
      .word(34, w);
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Placing an object resets the heading but keeps the position, so the second object stands 100
// further north with heading zero. The macro's own moves end with it: the third object lies 100 to
// the east, and the fourth is back at (21000, 20100).
TEST(LibraryRunTest, PlacedAtPositionsRelativeMovesAndInsideAMacroFile) {
  // "tower" gets the extension .sc0, while "tower.obj" keeps its own and is found although the
  // file is named in capitals.
  testing::KavRun run = runKav(
      {{"area.sc1", base().build()},
       {"lib/tower.sc0", towerLibrary()},
       {"lib/TOWER.OBJ", towerLibrary()},
       {"place.mac", datLines({"relative,0,100", "heading,0", "lib,tower"})},
       {"job.DAT",
        jobText({"north,20000", "east,21000", "heading,90", "library,tower", "relative,0,100",
                 "lib,tower.obj", "heading,90", "macro,place", "replace,gate,4,tower"})}},
      "job");
  EXPECT_EQ(run.exitStatus, 0);
  const std::string& report = run.file("job.RPT");
  EXPECT_TRUE(contains(report, "  Executed: lib\\tower.sc0 as element type 8   # 1 \n"));
  EXPECT_TRUE(contains(report, "  Executed: lib\\tower.obj as element type 8   # 2 \n"));
  EXPECT_TRUE(contains(
      report, "  Gate not found: ( 4)\n  Executed: lib\\tower.sc0 as element type 8   # 4 \n"));
  EXPECT_TRUE(contains(run.stdoutText, "  Attempting to open lib\\tower.obj (scenery file)\n"));
  EXPECT_EQ(run.file("out.sc1"),
            base()
                .addBytes(8, placed(21000, 20000, encodeAngle(900)))
                .addBytes(8, placed(21000, 20100, kNoHeading))
                // Inside the macro file bearings and headings count from 90
                // degrees, the heading at the call.
                .addBytes(8, placed(21000 + kEastStep, 20100 + kNorthStep, encodeAngle(900)))
                // Back at the call's position; a missing gate changes nothing.
                .addBytes(8, placed(21000, 20100, kNoHeading))
                .build());
}

// The job sets no position, so both objects can get theirs from the record they replace. The kind
// is written " ILS " to show that blanks and capitals don't matter.
TEST(LibraryRunTest, ReplaceTakesTheIlsOrGatePlaceAndDeletesIt) {
  SceneryBuilder input = base();
  input.add(ils(3000.5, 4000.25, 2700)).add(gate(0x15, 5000, 6000, 16384));
  testing::KavRun run =
      runKav({{"area.sc1", input.build()},
              {"lib/tower.sc0", towerLibrary()},
              {"job.DAT", jobText({"replace, ILS ,109.35,tower", "replace,gate,5,tower"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0);
  // The gate already is element 1 of class 8, so the first library object is number 2. Marking the
  // gate doesn't free its number, and the second object becomes number 3.
  EXPECT_TRUE(contains(run.file("job.RPT"),
                       "  Marking object  1  element  1  for deletion\n"
                       "  ILS found\n"
                       "  Executed: lib\\tower.sc0 as element type 8   # 2 \n"));
  EXPECT_TRUE(contains(run.file("job.RPT"),
                       "  Marking object  8  element  1  for deletion\n"
                       "  Gate found: ( 5)\n"
                       "  Executed: lib\\tower.sc0 as element type 8   # 3 \n"));
  // The ILS and the gate are gone from the saved file. The heading literal needs its length of 2
  // because it starts with a zero byte.
  EXPECT_EQ(run.file("out.sc1"), base()
                                     .addBytes(8, placed(3000.5, 4000.25, encodeAngle(1800)))
                                     .addBytes(8, placed(5000, 6000, std::string("\x00\x40", 2)))
                                     .build());
}

// With "vor" the next argument is already the library name, with no frequency or number between.
// The ILS stays, and the object goes to the position set by "north" and "east".
TEST(LibraryRunTest, AnotherKindWordLooksNothingUpAndStillPlacesTheObject) {
  testing::KavRun run =
      runKav({{"area.sc1", base().add(ils(3000, 4000, 0)).build()},
              {"lib/tower.sc0", towerLibrary()},
              {"job.DAT", jobText({"north,100", "east,200", "replace,vor,tower"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.file("out.sc1"),
            base().add(ils(3000, 4000, 0)).addBytes(8, placed(200, 100, kNoHeading)).build());
}

// An empty file gets the same question as a missing one, so the input holds two answers. Neither
// attempt resets the parameters.
TEST(LibraryRunTest, AMissingFileAsksAndYesGoesOnWithTheParametersKept) {
  testing::KavRun run = runKav({{"area.sc1", base().build()},
                                {"lib/tower.sc0", towerLibrary()},
                                {"lib/hollow.sc0", ""},
                                {"job.DAT", jobText({"north,100", "east,200", "type,3",
                                                     "lib,missing", "lib,hollow", "lib,tower"})}},
                               "job", "y\ny\n");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(contains(run.stdoutText,
                       "  Attempting to open lib\\missing.sc0 (scenery file)\n"
                       "\a\n Can't find scenery file. Proceed? (Y/N)y\n"));
  EXPECT_TRUE(contains(run.stdoutText,
                       "  Attempting to open lib\\hollow.sc0 (scenery file)\n"
                       "\a\n Can't find scenery file. Proceed? (Y/N)y\n"));
  // "type 3" still holds for the third library instruction.
  EXPECT_EQ(run.file("out.sc1"), base().addBytes(3, placed(200, 100, kNoHeading)).build());
}

TEST(LibraryRunTest, AMissingFileAnsweredNoAbortsWithoutSaving) {
  // The empty string is input that ends before an answer, and it counts as no. Had the run gone
  // on, the second "lib,missing" would have asked again.
  for (const char* answer : {"n\n", ""}) {
    SCOPED_TRACE(answer);
    testing::KavRun run =
        runKav({{"area.sc1", base().build()}, {"job.DAT", jobText({"lib,missing", "lib,missing"})}},
               "job", answer);
    EXPECT_EQ(run.exitStatus, 4);
    EXPECT_TRUE(contains(run.stdoutText, " Proceed? (Y/N)"));
    EXPECT_TRUE(contains(run.stdoutText, " KAV aborted by user...\n"));
    EXPECT_FALSE(run.has("out.sc1"));
    EXPECT_TRUE(run.has("kav.xxx"));
  }
}

// 'M' is character 77, the number shown in the message. The exit status is 1 here, against 4 when
// the user declines.
TEST(LibraryRunTest, AnUnknownPatchCodeEndsTheRunWithoutSaving) {
  testing::KavRun run =
      runKav({{"area.sc1", base().build()},
              {"lib/odd.sc0", LibraryBuilder(kTower.bytes()).patch('M', 5).build()},
              {"job.DAT", jobText({"lib,odd"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(contains(run.stdoutText, "\acase: 77 not supported.  Sorry.\n"));
  EXPECT_FALSE(run.has("out.sc1"));
}

}  // namespace
}  // namespace kav
