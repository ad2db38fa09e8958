/*
 * Exercises the checks that stand between an instruction and the object it wants to change. Each
 * test adds records to a run, and their order of adding gives the element numbers, starting at 1.
 * The checks return true when the instruction must be skipped, while readObjectForAction combines
 * them and returns the bytes only if all requirements hold. Skip lines go to both console and
 * report, so most tests compare the two texts as well as the result.
 */
#include "toolkit/object_checks.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "store/replacement_store.h"
#include "store/replacement_store_internal.h"

#include "testing/test_run.h"

namespace kav {
namespace {

// A record of `length` bytes: lead byte, length word, then `fill`.
std::string recordOf(int length, char fill = '\0') {
  // The length must be at least 3, because the first three bytes are overwritten whatever the fill
  // is.
  std::string r(static_cast<size_t>(length), fill);
  r[0] = '>';
  // The low byte comes first: a length of 300 would be stored as 2C 01.
  r[1] = static_cast<char>(length & 0xFF);
  r[2] = static_cast<char>(length >> 8);
  return r;
}

// Writes at offsets 23 to 25, so the record needs 26 bytes or more.
std::string tagged(std::string record, char b23, char b24, char b25) {
  record[23] = b23;
  record[24] = b24;
  record[25] = b25;
  return record;
}

struct AddressCase {
  int k;
  int i;
  const char* line;  // "" = not skipped
};

TEST(CheckObjectElementTest, ClassFirstThenObjectThenDeletion) {
  testing::TestRun t;
  t.openReport();
  RunState& run = t.run();
  t.addObject(2, recordOf(30));
  t.addObject(2, recordOf(30));
  // An empty record still takes up a number and reads as deleted. The cases below rely on it being
  // element 3.
  int deleted = t.addObject(2, "");
  ASSERT_EQ(deleted, 3);
  // The pair -1/999 is wrong in both parts and must give the class message, which fixes the order
  // of the checks. An element equal to the count is valid, so with three elements the first number
  // refused is 4.
  const AddressCase cases[] = {
      {0, 1, "  Instruction skipped (no such object type)"},
      {10, 1, "  Instruction skipped (no such object type)"},
      {-1, 999, "  Instruction skipped (no such object type)"},
      {2, 0, "  Instruction skipped (no such element)"},
      {2, -1, "  Instruction skipped (no such element)"},
      {2, 4, "  Instruction skipped (no such element)"},  // count + 1
      {9, 1, "  Instruction skipped (no such element)"},  // an empty class
      {2, 3, "  Instruction skipped (deleted element)"},
      {2, 1, ""},
      {2, 2, ""},
  };
  std::string expected;
  for (const AddressCase& c : cases) {
    bool wanted = *c.line != '\0';
    EXPECT_EQ(checkObjectElement(run, c.k, c.i), wanted) << c.k << "/" << c.i;
    if (wanted) expected += std::string(c.line) + "\n";
  }
  EXPECT_EQ(t.consoleText(), expected);
  EXPECT_EQ(t.reportText(), expected);
}

// True means skip here too. The wording differs from the class message of checkObjectElement, so
// the two texts can't be swapped.
TEST(CheckObjectClassTest, OnlyOneToNine) {
  testing::TestRun t;
  for (int k : {1, 5, 9}) EXPECT_FALSE(checkObjectClass(t.run(), k)) << k;
  for (int k : {0, 10, -32768}) EXPECT_TRUE(checkObjectClass(t.run(), k)) << k;
  EXPECT_EQ(t.consoleText(),
            "  Instruction skipped (no such object)\n"
            "  Instruction skipped (no such object)\n"
            "  Instruction skipped (no such object)\n");
}

struct TagCase {
  std::string bytes;
  bool altered;
};

TEST(CheckElementUnalteredTest, TagCommandAtOffset23WhateverItsTagBytes) {
  const TagCase cases[] = {
      {tagged(recordOf(26), 0x0B, 0x05, 0x00), true},
      {tagged(recordOf(28, 'Z'), 0x0B, 0x05, 0x00), true},  // any tag bytes
      {tagged(recordOf(40), 0x0B, 0x05, 0x01), false},
      {tagged(recordOf(40), 0x0B, 0x04, 0x00), false},
      {recordOf(40), false},
      {recordOf(25).substr(0, 23) + "\x0B\x05", false},  // 25 bytes: never altered
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    // A fresh run for each case keeps the console text down to that one case.
    testing::TestRun t;
    int i = t.addObject(4, c.bytes);
    EXPECT_EQ(checkElementUnaltered(t.run(), readObjectBytes(t.run(), 4, i)), c.altered);
    EXPECT_EQ(t.consoleText(), c.altered ? "  Instruction skipped (altered element)\n" : "");
  }
}

TEST(MarkForDeletionTest, PrintsTheLineLowersTheSizeAndDeletes) {
  testing::TestRun t;
  t.openReport();
  RunState& run = t.run();
  // The records are 41 to 52 bytes long, so deleting element 12 must take exactly 52 off the
  // running size; any other element would give a different total.
  for (int n = 1; n <= 12; ++n) t.addObject(9, recordOf(40 + n));
  run.runningOutputSize = 1000;
  markForDeletion(run, 9, 12, false);
  EXPECT_EQ(run.runningOutputSize, 1000 - 52);
  EXPECT_TRUE(readObjectBytes(run, 9, 12).empty());
  EXPECT_FALSE(run.pendingDeletionConfirm);
  // The second time the object is gone: skipped, nothing subtracted.
  markForDeletion(run, 9, 12, false);
  EXPECT_EQ(run.runningOutputSize, 1000 - 52);
  const std::string expected =
      "  Marking object  9  element  12  for deletion\n"
      "  Instruction skipped (deleted element)\n";
  EXPECT_EQ(t.consoleText(), expected);
  EXPECT_EQ(t.reportText(), expected);
}

TEST(MarkForDeletionTest, RewrittenObjectLosesItsCurrentLength) {
  testing::TestRun t;
  RunState& run = t.run();
  int i = t.addObject(2, recordOf(30));
  storeReplacement(run, 2, i, recordOf(75));
  markForDeletion(run, 2, i, false);
  // The total drops by the 75 bytes of the replacement, not by the 30 bytes the object had when it
  // was added.
  EXPECT_EQ(run.runningOutputSize, -75);
  // The object keeps its replacement entry after deletion, and length 0 in that entry marks it as
  // gone.
  EXPECT_EQ(run.store.entries[run.objectTable[2][i].replacementIndex].length, 0);
}

TEST(MarkForDeletionTest, ConfirmAtSaveIsSetEvenWhenSkipped) {
  testing::TestRun t;
  RunState& run = t.run();
  t.addObject(9, recordOf(30));
  // Element 999 doesn't exist, so nothing is deleted, but the request to confirm must survive the
  // skip.
  markForDeletion(run, 9, 999, true);
  EXPECT_TRUE(run.pendingDeletionConfirm);
  EXPECT_EQ(t.consoleText(), "  Instruction skipped (no such element)\n");
  EXPECT_FALSE(readObjectBytes(run, 9, 1).empty());
}

struct RequirementsCase {
  const char* name;
  int i;                        // 1: 40 bytes, 2: tagged, 3: deleted, 4: 20 bytes
  std::vector<int32_t> values;  // checked as bytes
  bool unaltered;
  int32_t minimumLength;
  const char* console;  // "" = the bytes come back
  const char* report;   // report-only lines before the console ones
};

// Each case that breaks two rules shows which is tested first: deletion, then values, then the
// tag, then the length. The minimum length is inclusive, so 20 bytes satisfy a minimum of 20.
TEST(ReadObjectForActionTest, ChecksInTheirOrderAndHandsBackTheBytes) {
  const RequirementsCase cases[] = {
      {"no needs", 1, {}, false, 0, "", ""},
      {"all met", 1, {0, 255, 7}, true, 40, "", ""},
      {"deleted before the values",
       3,
       {300},
       true,
       0,
       "  Instruction skipped (deleted element)\n",
       ""},
      {"first bad value only",
       2,
       {7, -1, 300},
       true,
       0,
       "",
       "Error: value over 255 or under 0 [-1 ]\n"},
      {"values before the tag",
       2,
       {256},
       true,
       0,
       "",
       "Error: value over 255 or under 0 [ 256 ]\n"},
      {"tag", 2, {1}, true, 0, "  Instruction skipped (altered element)\n", ""},
      {"tag not asked for", 2, {}, false, 0, "", ""},
      {"tag before the length", 2, {}, true, 99, "  Instruction skipped (altered element)\n", ""},
      {"too short", 4, {}, true, 28, "  Instruction skipped (element too short)\n", ""},
      {"just long enough", 4, {}, true, 20, "", ""},
  };
  for (const RequirementsCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TestRun t;
    t.openReport();
    RunState& run = t.run();
    // The order of these four calls must match the element numbers used in the cases.
    t.addObject(5, recordOf(40));
    t.addObject(5, tagged(recordOf(40), 0x0B, 0x05, 0x00));
    t.addObject(5, "");
    t.addObject(5, recordOf(20));
    ObjectRequirements needs{c.values, c.unaltered, c.minimumLength};
    std::optional<Bytes> bytes = readObjectForAction(run, 5, c.i, needs);
    // A bad value leaves the console empty and writes only to the report, so both texts must be
    // empty before a case counts as passing.
    bool passes = *c.console == '\0' && *c.report == '\0';
    // Must stop the test on a mismatch, since the bytes are dereferenced below.
    ASSERT_EQ(bytes.has_value(), passes);
    if (passes) {
      EXPECT_EQ(*bytes, readObjectBytes(run, 5, c.i));
    }
    EXPECT_EQ(t.consoleText(), c.console);
    EXPECT_EQ(t.reportText(), std::string(c.report) + c.console);
  }
}

}  // namespace
}  // namespace kav
