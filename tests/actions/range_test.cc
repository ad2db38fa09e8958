// "setrange" end to end: the range field, the reference point that "x4",
// "x16" and custom value 1 = 0 act on, and the stops that store nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::coordinateCode;
using testing::datLines;
using testing::KavRun;
using testing::Record;
using testing::runKav;
using testing::SceneryBuilder;

// The codes made from these two values pass the search for a reference point, as the magnified
// cases show. An East of 16500 does not, so changing a value here can turn a magnified case into a
// refused one.
constexpr double kEast = 20000.25;
constexpr double kNorth = 21000.5;

// A polygon with its reference point at 9: 0x24, scale 4, East, a zero
// altitude, North.
Record shape(double east = kEast, double north = kNorth, int length = 40) {
  // The point fills offsets 9 to 22. Length 23 is thus the shortest object that holds it whole,
  // length 22 cuts off its last byte, and byte 16, which one case sets to 1, lies in the altitude.
  return Record(2, length).byte(9, 0x24).byte(10, 4).position(east, north);
}

// Input and expected output both go through this builder, so a difference in the saved bytes comes
// from the records and not from the frame around them. The centre set here is also where custom 1
// = 0 must put the point when the job gives no position.
std::string sceneryOf(const std::vector<Record>& records) {
  SceneryBuilder builder;
  builder.centre(16384, 16384);
  for (const Record& r : records) builder.add(r);
  return builder.build();
}

// Wraps a case's lines in a whole job: input and output first, save and end last. A case's first
// instruction therefore has Ref 2, and "x16" then "setrange" puts SETRANGE at Ref 3. One more
// instruction in front would shift the expected numbers.
KavRun runOn(const std::vector<Record>& records, std::initializer_list<std::string> lines) {
  std::vector<std::string> all = {"input", "area", "output", "out"};
  all.insert(all.end(), lines);
  all.insert(all.end(), {"save", "end"});
  std::string dat;
  for (const std::string& line : all) dat += line + "\r\n";
  return runKav({{"area.sc1", sceneryOf(records)}, {"job.DAT", dat}}, "job");
}

// The report between the listing and the save's line.
std::string actionLines(const KavRun& run) {
  const std::string& report = run.file("job.RPT");
  // Searching from "  Total:" passes over blank lines higher up in the listing; + 2 steps over
  // both line breaks.
  size_t from = report.find("\n\n", report.find("  Total:")) + 2;
  // + 1 keeps the line break that ends the last action line, as the expected texts do. If the
  // save's line is not found, npos + 1 is 0, the length wraps to a huge value and substr returns
  // the rest of the report.
  size_t to = report.find("\n\n out.sc1:", from) + 1;
  return report.substr(from, to - from);
}

struct RangeCase {
  const char* name;
  std::vector<Record> input;
  // An initializer_list does not own its strings. The array behind it lives as long as the cases
  // array it initialises, and copying a RangeCase would not copy the strings, so the loops take
  // each case by reference.
  std::initializer_list<std::string> lines;
  // The records expected in the save, in order and without deleted ones. The whole file is
  // compared, so a byte changed outside the range field and the point fails too.
  std::vector<Record> output;
  std::string report;
};

// Each factor of 4 is one step of scale: x4 takes 4 to 5 and x16 takes it to 6, while custom 1 = 0
// alone reports a factor of 1. Where no point is accepted, the "magnified" line is absent but the
// range is still stored. The expected text begins at the first setrange, so an x4 before it has no
// line there, while one after it has (Ref 4 in the second magnification case).
TEST(ObjectRangeTest, RangeMagnificationAndMove) {
  const RangeCase cases[] = {
      {"range only",
       {shape()},
       {"setrange", "2", "1", "300"},
       {shape().range(300)},
       " Ref: 2       Instruction: SETRANGE\n"},
      {"x16 on a valid reference point",
       {shape()},
       {"x16", "setrange", "2", "1", "300"},
       {shape().range(300).byte(10, 6)},
       " Object  2 , 1  magnified by  16 \n"
       " Ref: 3       Instruction: SETRANGE\n"},
      {"x4 gives scale 5",
       {shape()},
       {"x4", "setrange", "2,1,7"},
       {shape().range(7).byte(10, 5)},
       " Object  2 , 1  magnified by  4 \n Ref: 3       Instruction: SETRANGE\n"},
      {"x4 without a reference point changes the range and clears the step",
       {Record(2, 40), shape()},
       {"x4", "setrange", "2,1,7", "setrange", "2,2,8"},
       {Record(2, 40).range(7), shape().range(8)},
       " Ref: 3       Instruction: SETRANGE\n Ref: 4       Instruction: SETRANGE\n"},
      {"an altitude that is not zero refuses the point",
       {shape().byte(16, 1)},
       {"x4", "setrange", "2,1,7"},
       {shape().byte(16, 1).range(7)},
       " Ref: 3       Instruction: SETRANGE\n"},
      {"an East code ending in a zero byte is neither magnified nor moved",
       {shape(16500)},
       {"custom", "1", "0", "x4", "setrange", "2,1,7"},
       {shape(16500).range(7)},
       " Ref: 4       Instruction: SETRANGE\n"},
      {"custom 1 = 0 moves the point to the current position",
       {shape()},
       {"north", "30000.5", "east", "31000.75", "custom", "1", "0", "setrange", "2,1,9"},
       {shape(31000.75, 30000.5).range(9)},
       " Object  2 , 1  magnified by  1 \n Ref: 5       Instruction: SETRANGE\n"},
      // No position instruction and no reset since the files opened: the
      // position codes are still empty and the centre stands in for them.
      {"custom 1 = 0 before any position moves the point to the centre",
       {shape()},
       {"custom", "1", "0", "setrange", "2,1,9"},
       {shape(16384, 16384).range(9)},
       " Object  2 , 1  magnified by  1 \n Ref: 3       Instruction: SETRANGE\n"},
      {"a second magnification finds no unscaled point",
       {shape()},
       {"x4", "setrange", "2,1,7", "x4", "setrange", "2,1,8"},
       {shape().range(8).byte(10, 5)},
       " Object  2 , 1  magnified by  4 \n Ref: 3       Instruction: SETRANGE\n"
       " Ref: 4       Instruction: X4\n Ref: 5       Instruction: SETRANGE\n"},
      // 1060 is 0x0424: the new range field itself must not pass for a
      // reference point.
      {"the search starts after the range field",
       {shape()},
       {"x4", "setrange", "2,1,1060"},
       {shape().range(1060).byte(10, 5)},
       " Object  2 , 1  magnified by  4 \n Ref: 3       Instruction: SETRANGE\n"},
      {"a point that ends the object is magnified",
       {shape(kEast, kNorth, 23)},
       {"x4", "setrange", "2,1,7"},
       {shape(kEast, kNorth, 23).range(7).byte(10, 5)},
       " Object  2 , 1  magnified by  4 \n Ref: 3       Instruction: SETRANGE\n"},
      {"a point that runs past the end of the object",
       {shape(kEast, kNorth, 22)},
       {"x4", "setrange", "2,1,7"},
       {shape(kEast, kNorth, 22).range(7)},
       " Ref: 3       Instruction: SETRANGE\n"},
      {"exact addressing and a negative range",
       {shape(), shape()},
       {"exact", "2", "2", "setrange", "-2"},
       {shape(), shape().range(-2)},
       " Ref: 3       Instruction: SETRANGE\n"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    KavRun run = runOn(c.input, c.lines);
    // These checks are not fatal: a failed run still shows how its file and report differ, and the
    // later cases still run.
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(run.file("out.sc1"), sceneryOf(c.output));
    EXPECT_EQ(actionLines(run), c.report);
  }
}

// In the first case 5000 nautical miles come to 36172, past the 32767 a signed word holds, so one
// mile is about 7.2 range units. The 1 stored by the last setrange therefore shows that the units
// were reset by then. Scale 6 in the output shows that x16 outlived the refusal.
TEST(ObjectRangeTest, StopsStoreNothingAndKeepTheParameters) {
  // After each refusal "x16" and the units are still in force for the
  // setrange that follows; that one resets them, so the last one is plain.
  const RangeCase cases[] = {
      {"range over a word after nautical miles",
       {shape()},
       {"units", "nm", "x16", "setrange", "2,1,5000", "setrange", "2,1,1", "setrange", "2,1,1"},
       {shape().range(1).byte(10, 6)},
       "Error: value over 32767 or under -32768 [ 36172 ]\n"
       " Ref: 4       Instruction: SETRANGE\n"
       " Object  2 , 1  magnified by  16 \n"
       " Ref: 5       Instruction: SETRANGE\n"
       " Ref: 6       Instruction: SETRANGE\n"},
      {"deleted element",
       {shape(), shape()},
       {"delete", "2,1", "units", "nm", "x16", "setrange", "2,1,1", "setrange", "2,2,1", "setrange",
        "2,2,1"},
       {shape().range(1).byte(10, 6)},
       "  Marking object  2  element  1  for deletion\n"
       " Ref: 2       Instruction: DELETE\n"
       " Ref: 3       Instruction: UNITS\n"
       " Ref: 4       Instruction: X16\n"
       "  Instruction skipped (deleted element)\n"
       " Ref: 5       Instruction: SETRANGE\n"
       " Object  2 , 2  magnified by  16 \n"
       " Ref: 6       Instruction: SETRANGE\n"
       " Ref: 7       Instruction: SETRANGE\n"},
      {"no such element",
       {shape()},
       {"x16", "setrange", "2,2,1", "setrange", "2,1,1"},
       {shape().range(1).byte(10, 6)},
       "  Instruction skipped (no such element)\n"
       " Ref: 3       Instruction: SETRANGE\n"
       " Object  2 , 1  magnified by  16 \n"
       " Ref: 4       Instruction: SETRANGE\n"},
      {"element too short for its range field",
       {Record(2, 8), shape()},
       {"x16", "setrange", "2,1,1", "setrange", "2,2,1"},
       {Record(2, 8), shape().range(1).byte(10, 6)},
       "  Instruction skipped (element too short)\n"
       " Ref: 3       Instruction: SETRANGE\n"
       " Object  2 , 2  magnified by  16 \n"
       " Ref: 4       Instruction: SETRANGE\n"},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    KavRun run = runOn(c.input, c.lines);
    // A refusal is only reported and the job goes on to its save, so the status is 0 even after
    // the line that starts with "Error:".
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    // Order counts here: a refusal's line stands before its own Ref line, and "magnified by 16"
    // may appear only with the setrange that succeeds.
    EXPECT_EQ(actionLines(run), c.report);
    // The deleted object is left out of the save.
    EXPECT_EQ(run.file("out.sc1"), sceneryOf(c.output));
  }
}

}  // namespace
}  // namespace kav
