/*
 * Tests the helpers that interpret raw scenery bytes: coordinates, unsigned words, field offsets
 * for each class, the tag command and the rewriting of colour commands. Most are plain functions
 * checked against tables of values. Only replaceCode37Commands needs a run, because an unknown
 * command code prints a message and ends that run by throwing RunEnded.
 */
#include "store/scenery_format.h"

#include <gtest/gtest.h>

#include "common/run_end.h"

#include "store/run_state.h"

#include "testing/test_run.h"

namespace kav {
namespace {

// The four bytes are a signed little-endian number in units of 1/65536. 16384 is added, and a
// negative sum wraps round by 65536: 0x80000000 is -32768, the sum is -16384, and the result is
// 49152.
TEST(DecodeCoordinateTest, FixedPointAroundTheMiddle) {
  struct Case {
    // Built with an explicit length in the table, as a zero byte would otherwise end the string.
    std::string code;
    double value;
  };
  const Case cases[] = {
      {std::string("\x00\x00\x00\x00", 4), 16384.0},
      {std::string("\xFF\xFF\xFF\xFF", 4), 16383.999984741211},
      {std::string("\xFF\xFF\xFF\x7F", 4), 49151.99998474121},
      {std::string("\x00\x80\x00\x00", 4), 16384.5},
      {std::string("\x00\x00\x00\xC0", 4), 0.0},
      {std::string("\x00\x00\x00\x40", 4), 32768.0},
      // -16384 before the wrap.
      {std::string("\x00\x00\x00\x80", 4), 49152.0},
      // Just below -16384: the largest value there is.
      {std::string("\xFF\xFF\xFF\xBF", 4), 65535.99998474121},
      // A short code reads its missing bytes as 0.
      {std::string("\x00\x80", 2), 16384.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_DOUBLE_EQ(decodeCoordinate(c.code), c.value);
  }
}

TEST(SceneryFormatTest, UnsignedWords) {
  EXPECT_EQ(toUnsignedWord(-1), 65535);
  EXPECT_EQ(toUnsignedWord(-32768), 32768);
  EXPECT_EQ(toUnsignedWord(32767), 32767);
  EXPECT_EQ(toUnsignedWord(0), 0);
}

TEST(SceneryFormatTest, PerClassFields) {
  struct Row {
    // Byte offsets within the record, with -1 as the colour of a class that has none, and the
    // number of bytes in the window, which is large enough to contain the listed fields.
    int k, east, north, colour, window;
  };
  const Row rows[] = {
      {1, 12, 16, -1, 58}, {2, 11, 19, 26, 28}, {3, 11, 19, 26, 28},
      {4, 11, 19, 26, 28}, {5, 11, 19, 24, 28}, {6, 24, 32, -1, 58},
      {7, 17, 25, -1, 58}, {8, 17, 25, 45, 58}, {9, 19, 27, -1, 58},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.k);
    EXPECT_EQ(positionFieldsOf(r.k).east, r.east);
    EXPECT_EQ(positionFieldsOf(r.k).north, r.north);
    EXPECT_EQ(colourByteOffset(r.k), r.colour);
    EXPECT_EQ(windowSize(r.k), r.window);
  }
}

// The command is 0B 05 00 at offsets 23 to 25. The record starts out as zeros, so setting the
// first two bytes completes it.
TEST(SceneryFormatTest, TagCommandNeedsAllThreeBytes) {
  std::string record(28, '\0');
  EXPECT_FALSE(hasTagCommand(record));
  record[23] = 0x0B;
  record[24] = 0x05;
  EXPECT_TRUE(hasTagCommand(record));
  record[25] = 0x01;
  EXPECT_FALSE(hasTagCommand(record));
  EXPECT_FALSE(hasTagCommand(std::string("\x00\x0B\x05", 3)));
}

// Six bytes that are never examined, whatever they hold.
const std::string kTail = "\x7F\x7F\x7F\x7F\x7F\x7F";

// The walk moves by command length, so a 0x25 among a command's operands is left alone: in 12 25
// 92 01 both commands are two bytes long. The top bit of a code makes no difference. A colour
// command and its replacement are both five bytes, so the body keeps its length.
TEST(ReplaceCode37Test, StepsOverKnownCommandsAndTagsColourCommands) {
  struct Case {
    const char* name;
    std::string body;
    std::string expected;
  };
  const Case cases[] = {
      {"six bytes or fewer stay as they are", "\x25\x01\x02\x03\x04\x05",
       "\x25\x01\x02\x03\x04\x05"},
      {"empty body", "", ""},
      {"colour command with the top bit", "\xA5\x01\x02\x03\x04" + kTail,
       std::string("\x0B\x05\x00SK", 5) + kTail},
      {"plain colour command", "\x25\x01\x02\x03\x04" + kTail,
       std::string("\x0B\x05\x00SK", 5) + kTail},
      {"one-byte commands then a colour command", "\x29\xAF\x25\x01\x02\x03\x04" + kTail,
       "\x29\xAF" + std::string("\x0B\x05\x00SK", 5) + kTail},
      {"point commands hide a colour code", "\x40\x25\x25\x25\x25\xC1\x25\x25\x25\x25" + kTail,
       "\x40\x25\x25\x25\x25\xC1\x25\x25\x25\x25" + kTail},
      {"point commands, the other two codes", "\xC0\x25\x25\x25\x25\x41\x25\x25\x25\x25" + kTail,
       "\xC0\x25\x25\x25\x25\x41\x25\x25\x25\x25" + kTail},
      {"two-byte colour command hides a code", "\x12\x25\x92\x01" + kTail,
       "\x12\x25\x92\x01" + kTail},
  };
  testing::TestRun opened("");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(replaceCode37Commands(opened.run(), c.body), c.expected);
  }
  EXPECT_EQ(opened.consoleText(), "");
}

// The first body begins with the very bytes that replaceCode37Commands writes, so its own output
// cannot be passed through it again. The second fails only at the fourth byte, after three known
// one-byte commands.
TEST(ReplaceCode37Test, UnknownCodeEndsTheRun) {
  // The skip command itself is not in the table.
  for (const std::string& body :
       {std::string("\x0B\x05\x00SK", 5) + kTail, "\x29\x29\x29\x01" + kTail}) {
    testing::TestRun opened("");
    try {
      replaceCode37Commands(opened.run(), body);
      ADD_FAILURE() << "the run went on";
    } catch (const RunEnded& ended) {
      EXPECT_EQ(ended.exitCode, kExitBadScenery);
    }
    EXPECT_EQ(opened.consoleText(), "Corrupt file\n");
  }
}

}  // namespace
}  // namespace kav
