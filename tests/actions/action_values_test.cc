// The values action keywords read themselves, and when they read them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/instruction_reader.h"
#include "run/run_state.h"

#include "actions/range.h"
#include "actions/shapes.h"
#include "actions/transfer.h"

#include "driver/parameter_keywords.h"

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using Handler = void (*)(RunState&);

// Runs one keyword handler with `values` as the items that follow it.
void apply(testing::TestRun& t, Handler handler, std::initializer_list<std::string> values) {
  t.feed(testing::datLines(values));
  handler(t.run());
}

// The actions that take an address read their values before the working
// files open; the others open them first. A value missing at the end of the
// file shows which came first: the report exists only when the files opened.
struct ValueOrderCase {
  const char* instruction;  // the action with all but its last value
  bool reportCreated;
};

TEST(ActionValuesTest, AddressesAreReadBeforeTheFilesOpen) {
  const ValueOrderCase cases[] = {
      {"delete, 9", false},     {"del, 9", false},           {"setrange, 9, 1", false},
      {"import, f.sc1", false}, {"export, f.sc1, 9", false}, {"locate, 2", true},
      {"patch, 3", true},
  };
  for (const ValueOrderCase& c : cases) {
    SCOPED_TRACE(c.instruction);
    testing::KavRun run = testing::runKav(
        {{"area.sc1", testing::SceneryBuilder().add(testing::Record(2, 40)).build()},
         {"job.DAT", testing::datLines({"input", "area", c.instruction})}},
        "job");
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.has("job.RPT"), c.reportCreated);
  }
}

// What an action read: its address, its range or its file name.
struct ReadValues {
  int16_t k = 0, i = 0;
  int32_t range = 0;
  std::string fileName;
};
using ValueReader = ReadValues (*)(RunState&);

// As "delete" reads its address.
ReadValues deleteValues(RunState& run) {
  ReadValues v;
  readAddress(run, v.k, v.i);
  return v;
}
ReadValues setrangeValues(RunState& run) {
  const RangeSetting s = readRangeSetting(run);
  return {s.k, s.i, s.range, ""};
}
ReadValues exportValues(RunState& run) {
  const TransferRequest r = readExportRequest(run);
  return {r.k, r.i, 0, r.fileName};
}
ReadValues importValues(RunState& run) {
  const TransferRequest r = readImportRequest(run);
  return {r.k, r.i, 0, r.fileName};
}

struct ActionAddressCase {
  const char* setup;  // "exact" (2 1), "class" (5) or "" before the action
  ValueReader reader;
  std::vector<std::string> values;
  int16_t objectClass, selectOperand;  // the address the action takes
  const char* nextItem;
};

TEST(ActionValuesTest, ExactAndClassGivenTakeTheAddressFromTheParameters) {
  const ActionAddressCase cases[] = {
      {"", deleteValues, {"9", "1", "x"}, 9, 1, "x"},
      {"exact", deleteValues, {"x"}, 2, 1, "x"},
      {"", setrangeValues, {"3", "1", "7", "x"}, 3, 1, "x"},
      {"exact", setrangeValues, {"7", "x"}, 2, 1, "x"},
      {"", exportValues, {"f", "3", "4", "x"}, 3, 4, "x"},
      {"exact", exportValues, {"f", "x"}, 2, 1, "x"},
      {"", importValues, {"f", "4", "x"}, 4, 0, "x"},
      {"exact", importValues, {"f", "x"}, 2, 0, "x"},
      {"class", importValues, {"f", "x"}, 5, 0, "x"},
  };
  for (const ActionAddressCase& c : cases) {
    SCOPED_TRACE(std::string(c.setup) + " / " + c.values[0]);
    testing::TestRun t(testing::SceneryBuilder().add(testing::Record(2, 40)).build());
    if (std::string(c.setup) == "exact") apply(t, exactInstruction, {"2", "1"});
    if (std::string(c.setup) == "class") apply(t, typeInstruction, {"5"});
    std::string text;
    for (const std::string& v : c.values) text += v + "\r\n";
    t.feed(text);
    const ReadValues v = c.reader(t.run());
    EXPECT_EQ(v.k, c.objectClass);
    EXPECT_EQ(v.i, c.selectOperand);
    if (c.reader == setrangeValues) {
      EXPECT_EQ(v.range, 7);
    }
    if (c.reader == importValues || c.reader == exportValues) {
      EXPECT_EQ(v.fileName, "f");
    }
    // "import" uses up a given class.
    EXPECT_FALSE(t.run().params.classGiven);
    EXPECT_EQ(readInstructionItem(t.run()), c.nextItem);
  }
}

TEST(ActionValuesTest, SetrangeScalesItsRangeInThirtyTwoBits) {
  testing::TestRun t(testing::SceneryBuilder().add(testing::Record(2, 40)).build());
  apply(t, unitsInstruction, {"nm"});
  t.feed(testing::datLines({"2", "1", "32767"}));
  EXPECT_EQ(readRangeSetting(t.run()).range, 237049);
}

struct PatchCase {
  const char* mode;  // selectMode before "patch"
  int16_t selectOperand, colour;
  const char* nextItem;
};

TEST(PatchTest, ReadsItsTwoValuesOnlyWithoutASelection) {
  const PatchCase cases[] = {
      {"none", 3, 7, "x"},
      {"all", 0, 0, "3"},
  };
  for (const PatchCase& c : cases) {
    SCOPED_TRACE(c.mode);
    testing::TestRun t(testing::SceneryBuilder().add(testing::Record(2, 40)).build());
    InstructionParams& p = t.run().params;
    p.selectMode = selectModeNamed(c.mode);
    apply(t, patchAction, {"3", "7", "x"});
    EXPECT_EQ(t.run().work.currentClass, 2);
    EXPECT_EQ(p.selectMode.word, "none");  // reset by the handler
    EXPECT_EQ(p.selectOperand, c.selectOperand);
    EXPECT_EQ(p.dayColour, c.colour);
    EXPECT_EQ(p.duskColour, c.colour);
    EXPECT_EQ(p.nightColour, c.colour);
    // The second value gives the colours as "color" would; like any colour
    // selection the instruction leaves colourGiven clear.
    EXPECT_FALSE(p.colourGiven);
    EXPECT_EQ(readInstructionItem(t.run()), c.nextItem);
  }
}

}  // namespace
}  // namespace kav
