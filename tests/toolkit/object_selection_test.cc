/*
 * Runs forEachSelectedObject over class 2 of a small scenery and records the object numbers handed
 * to the action. Each test builds its run from fourPolygons, opens the working files, and only
 * then sets the selection mode and operand in run.params, which the loop reads. The tests pin down
 * which objects each mode picks, what happens when an action does not take the mode, and how
 * deleted and added objects count.
 */
#include "toolkit/object_selection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_end.h"

#include "store/replacement_store.h"

#include "toolkit/object_checks.h"

#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::Record;
using testing::SceneryBuilder;

// Four polygons: ranges 10, 50, 50, 90 and colours 3, 7, 3, 7.
std::string fourPolygons() {
  SceneryBuilder b;
  const int16_t ranges[] = {10, 50, 50, 90};
  const int colours[] = {3, 7, 3, 7};
  // The order of adding sets the object numbers, so these become objects 1 to 4 and the expected
  // lists below rely on it. The range 50 occurs twice to show both that equal values are left out
  // and that several objects can match.
  for (int i = 0; i < 4; ++i) b.add(Record(2, 40).range(ranges[i]).colour(colours[i]));
  return b.build();
}

// For number the operand is the object number, for range a bound, for colour the value to match;
// the expected lists for height and all take in every object.
struct SelectionCase {
  const char* selectMode;
  int16_t selectOperand;
  std::vector<int> picked;  // the objects the action runs on, in order
};

// Range picks strictly greater values: operand 10 gives 2, 3 and 4, while 50 gives only 4. Number
// hands its operand on without checking that the object exists, so 9 and -2 reach the action
// although there are four objects.
TEST(ForEachSelectedObjectTest, EachModePicksItsObjects) {
  const SelectionCase cases[] = {
      {"number", 3, {3}},          {"num", 9, {9}},         {"#", -2, {-2}},
      {"range", 10, {2, 3, 4}},    {"range", 50, {4}},      {"range", 90, {}},
      {"color", 7, {2, 4}},        {"color", 5, {}},        {"all", 0, {1, 2, 3, 4}},
      {"height", 0, {1, 2, 3, 4}}, {"hi", 0, {1, 2, 3, 4}}, {"high", 0, {1, 2, 3, 4}},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.selectMode) + " " + std::to_string(c.selectOperand));
    testing::TestRun t(fourPolygons());
    t.open();
    RunState& run = t.run();
    run.params.selectMode = selectModeNamed(c.selectMode);
    run.params.selectOperand = c.selectOperand;
    std::vector<int> picked;
    // Listing all the modes used keeps the loop from asking a question, as this run has no
    // keyboard answers.
    constexpr SelectionMode kEveryMode[] = {SelectionMode::kNumber, SelectionMode::kRange,
                                            SelectionMode::kColour, SelectionMode::kHeight,
                                            SelectionMode::kAll};
    forEachSelectedObject(run, 2, kEveryMode,
                          [&](const SelectedObject& o) { picked.push_back(o.i); });
    EXPECT_EQ(picked, c.picked);
  }
}

TEST(ForEachSelectedObjectTest, AModeTheActionDoesNotTakeAsksAndRunsNothing) {
  // "y" goes on with the next instruction; "n" aborts the run.
  for (const char* mode : {"none", "range", "exact", "ALL", " all"}) {
    SCOPED_TRACE(mode);
    testing::TestRun t(fourPolygons(), "y\n");
    t.open();
    RunState& run = t.run();
    run.params.selectMode = selectModeNamed(mode);
    // The message shows the instruction in capitals, hence TAXI in the text looked for below.
    run.work.instructionText = "taxi";
    int calls = 0;
    constexpr SelectionMode kNumberOrColour[] = {SelectionMode::kNumber, SelectionMode::kColour};
    forEachSelectedObject(run, 2, kNumberOrColour, [&](const SelectedObject&) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_NE(t.consoleText().find("is not a valid option (TAXI)"), std::string::npos);
  }
  testing::TestRun t(fourPolygons(), "n\n");
  t.open();
  // A mode with a valid name is still refused when the action's list lacks it.
  t.run().params.selectMode = selectModeNamed("all");
  constexpr SelectionMode kNumberOnly[] = {SelectionMode::kNumber};
  EXPECT_THROW(forEachSelectedObject(t.run(), 2, kNumberOnly, [](const SelectedObject&) {}),
               RunEnded);
}

TEST(ForEachSelectedObjectTest, LoopsToTheCountTakenBeforeTheLoopOverDeletedObjects) {
  testing::TestRun t(fourPolygons());
  t.open();
  RunState& run = t.run();
  // Deleting keeps the object's number and its place in the count, so the loop still visits 2; it
  // is readObjectForAction that yields no value for it.
  deleteObject(run, 2, 2);
  run.params.selectMode = selectModeNamed("all");
  std::vector<int> picked;
  std::vector<bool> checksPassed;
  constexpr SelectionMode kAllOnly[] = {SelectionMode::kAll};
  // A failing ASSERT_NE returns from this lambda only, so the loop would go on to the next object.
  forEachSelectedObject(run, 2, kAllOnly, [&](const SelectedObject& o) {
    // The loop leaves the object it visits in currentObject too.
    EXPECT_EQ(run.work.currentObject, o.i);
    EXPECT_EQ(o.k, 2);
    picked.push_back(o.i);
    checksPassed.push_back(readObjectForAction(run, 2, o.i, {}).has_value());
    // Objects added by the action are not visited by the same loop.
    ASSERT_NE(addObject(run, 2, Record(2, 30).bytes()), 0);
  });
  EXPECT_EQ(picked, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(checksPassed, (std::vector<bool>{true, false, true, true}));
  // Four objects from the file, the deleted one included, plus one added on each of four visits.
  EXPECT_EQ(run.classTable[2].objectCount, 8);
}

TEST(ForEachSelectedObjectTest, AnAddedObjectIsSelectedByRangeZeroAndColourZero) {
  // The index entry of an added object holds range 0 and colour 0, whatever
  // its bytes say (here range 70, colour 7).
  const SelectionCase cases[] = {
      {"color", 0, {5}}, {"color", 7, {2, 4}}, {"range", 60, {4}}, {"range", -1, {1, 2, 3, 4, 5}}};
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(std::string(c.selectMode) + " " + std::to_string(c.selectOperand));
    testing::TestRun t(fourPolygons());
    t.open();
    RunState& run = t.run();
    // The new object follows the four from the file, so it is number 5. With its entry at range 0,
    // operand -1 picks it (0 > -1) but 60 does not, despite the 70 in its bytes.
    ASSERT_EQ(addObject(run, 2, Record(2, 40).range(70).colour(7).bytes()), 5);
    run.params.selectMode = selectModeNamed(c.selectMode);
    run.params.selectOperand = c.selectOperand;
    std::vector<int> picked;
    constexpr SelectionMode kRangeOrColour[] = {SelectionMode::kRange, SelectionMode::kColour};
    forEachSelectedObject(run, 2, kRangeOrColour,
                          [&](const SelectedObject& o) { picked.push_back(o.i); });
    EXPECT_EQ(picked, c.picked);
  }
}

}  // namespace
}  // namespace kav
