/*
 * Tests the scenery dump on files put together with SceneryBuilder, and the golden-file comparison
 * it relies on. sampleScenery builds one area with objects of all nine classes, tagged and plain,
 * with whole and broken command lists; its dump is compared with a golden file, and its prefixes
 * are used to test cuts. The corrupt cases start from a small good file and spoil one thing each,
 * then look only at the dump's last line.
 */
#include "testing/scenery_dump.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "testing/golden.h"
#include "testing/scenery_builder.h"

namespace kav::testing {
namespace {

// A record of class k whose bytes from offset 23 on are `commands`.
Record withCommands(int k, const std::string& commands) {
  // The record is sized to end with the last command byte, since the dump reads commands up to the
  // record's end and padding would show up as an unknown code.
  Record r(k, 23 + static_cast<int>(commands.size()));
  for (size_t i = 0; i < commands.size(); ++i) {
    r.byte(23 + static_cast<int>(i), static_cast<uint8_t>(commands[i]));
  }
  return r;
}

// Takes ints because values such as 0xE2 in a list of char would be a narrowing error where char
// is signed; zero bytes are kept as well.
std::string bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// A square outline: start point, three segments, the outline's end byte.
const std::string kSquare =
    bytes({0x40, 0, 0, 0, 0, 0x41, 100, 0, 0, 0, 0x41, 100, 0, 100, 0, 0x41, 0, 0, 100, 0, 0x29});

std::string sampleScenery() {
  const std::string colour7 = bytes({0x25, 0xE2, 0x02, 7, 0});
  // Prints as time(15,652=4) col(738=8) skip(23). The skip counts from its own first byte: 3 for
  // itself, 15 for dusk and 5 for day, which leads to the outline. A change to the length of dusk
  // or day must be carried into it.
  const std::string night =
      bytes({0x23, 0x0F, 0, 0x8C, 0x02, 4, 0, 0x25, 0xE2, 0x02, 8, 0, 0x0B, 0x17, 0});
  // Here the skip of 8 covers itself and the five bytes of day.
  const std::string dusk =
      bytes({0x23, 0x0F, 0, 0x8C, 0x02, 2, 0, 0x25, 0xE2, 0x02, 12, 0, 0x0B, 0x08, 0});
  const std::string day = bytes({0x25, 0xE2, 0x02, 4, 0});
  // Sixteen bytes, col2(15) and dots(0,0,0;300,0,400;9); the skip of 19 placed before them in the
  // road is 3 + 16.
  const std::string dots = bytes({0x12, 15, 0x2A, 0, 0, 0, 0, 0, 0, 0x2C, 1, 0, 0, 0x90, 1, 9});
  SceneryBuilder area;
  // Two bytes more than the 34 of the fixed fields, so that the dump has a "header rest" line to
  // print.
  area.centre(16384.5, 20000.25).headerLength(36);
  area.add(Record(1, 40).range(40).position(16390, 20010));
  // Shows as N=20480 E=-28672 freq=117.30.
  area.add(Record(1, 40).tag('A', 'C').navaidWords(0x1000, 0x5000).frequency(0x17, 0x30));
  area.add(withCommands(2, colour7 + kSquare).range(20).position(16384, 20000));
  area.add(withCommands(2, bytes({0x0B, 5, 0, 'R', 'C'}) + night + dusk + day + kSquare)
               .range(20)
               .position(16385, 20001));
  // Unknown code 0x07 after the colour command, then a point cut short.
  area.add(withCommands(2, colour7 + bytes({0x07, 1, 2, 3})));
  // Three of the five bytes of a draw command, shown as short(410102).
  area.add(withCommands(2, colour7 + bytes({0x41, 1, 2})));
  // The same codes with the top bit set: ^col(738=9) ^move(1,2) ^x2F.
  area.add(withCommands(3, bytes({0xA5, 0xE2, 0x02, 9, 0, 0xC0, 1, 0, 2, 0, 0xAF})));
  area.add(withCommands(4, bytes({0x0B, 5, 0, 'R', 'L'}) + night + dusk + day + kSquare +
                               bytes({0x0B, 19, 0}) + dots));
  area.add(withCommands(5, bytes({0x12, 9}) + kSquare).range(30).position(16385.25, 20001.5));
  area.add(Record(6, 60).range(80).position(16384.5, 20003));
  area.add(Record(7, 40).position(16000, 17000));
  area.add(Record(8, 50).position(16384, 16384).colour(3));
  // Position fields are written by offset because position() goes by class, while a tagged gate is
  // read with the polygon's fields.
  area.add(withCommands(8, bytes({0x0B, 5, 0, 'R', 'C'}) + day + kSquare)
               .coordinate(11, 16390)
               .coordinate(19, 16400));
  // A tagged building gets its tag printed but still ends in hex, not in commands.
  area.add(Record(9, 60).range(16).position(16383, 19999).tag('B', 'C'));
  return area.build();
}

TEST(SceneryDumpTest, RecordsOfEveryKind) {
  expectMatchesGolden(dumpScenery(sampleScenery()), "tests/golden/scenery_dump.txt");
}

// Corrupt files dump up to the fault and end with one line naming it.
TEST(SceneryDumpTest, CorruptFilesEndWithTheFault) {
  SceneryBuilder builder;
  builder.add(Record(2, 40).colour(7));
  const std::string good = builder.build();
  // Class 1 is only its marker at 34, so the record starts at 35 and, at 40 bytes long, ends at
  // 75. The numbers in the expected lines follow from this.
  const size_t rec = static_cast<size_t>(builder.recordOffset(2, 1));
  struct Case {
    const char* name;
    std::string file;
    std::string last_line;  // the start of the dump's last line
  };
  const Case cases[] = {
      {"empty", "", "truncated header: 0 bytes"},
      {"header cut", truncated(good, 20), "truncated header: 20 bytes"},
      {"header only", truncated(good, 34), "truncated: section 1 navaid has no end marker"},
      {"section past the end", withSectionOffset(good, 3, 60000),
       "truncated: section 3 river has no end marker"},
      {"record past the end", truncated(good, rec + 20),
       "truncated: record 2.1 @35 len=40 runs past the end at 55"},
      {"lead byte alone", truncated(good, rec + 2), "truncated: record 2.1 @35 has no length word"},
      {"length 0", withWord(good, rec + 1, 0), "bad length 0 of record 2.1 @35"},
      {"length 2", withWord(good, rec + 1, 2), "bad length 2 of record 2.1 @35"},
      {"negative length", withWord(good, rec + 1, 0xFFFB), "bad length -5 of record 2.1 @35"},
      {"missing end marker", truncated(good, rec + 40),
       "truncated: section 2 polygon has no end marker before the end at 75"},
      {"bad lead byte", withByte(good, rec, 'x'), "bad lead byte 0x78 at record 2.1 @35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dump = dumpScenery(c.file);
    ASSERT_FALSE(dump.empty());
    ASSERT_EQ(dump.back(), '\n');
    // The search starts before the final line break; a dump of a single line has no other, hence
    // the npos case.
    const size_t last = dump.rfind('\n', dump.size() - 2);
    const std::string last_line = dump.substr(last == std::string::npos ? 0 : last + 1);
    // Finding the text at position 0 makes this a prefix test, so the cases may leave out the tail
    // of a line.
    EXPECT_EQ(last_line.rfind(c.last_line, 0), 0u) << dump;
  }
}

// Every cut of a file is reported as truncated, wherever it falls.
TEST(SceneryDumpTest, EveryPrefixEndsTruncated) {
  const std::string file = sampleScenery();
  // The full length is left out, as the whole file is not truncated. Its last byte is the marker
  // of class 9, so even a cut of one byte leaves a section open.
  for (size_t n = 0; n < file.size(); ++n) {
    const std::string dump = dumpScenery(truncated(file, n));
    const size_t last = dump.rfind('\n', dump.size() - 2);
    EXPECT_EQ(dump.compare(last == std::string::npos ? 0 : last + 1, 9, "truncated"), 0)
        << "cut at " << n << ":\n"
        << dump;
  }
}

TEST(GoldenTest, MismatchNamesTheFirstDifferingLine) {
  // The calls below pass wrong text on purpose, which makes no sense while golden files are being
  // updated.
  if (std::getenv("KAV_UPDATE_GOLDEN") != nullptr) GTEST_SKIP() << "update mode";
  const std::string path = "tests/golden/golden_sample.txt";
  // This match pins the sample's three lines, so the failures expected below come from the changed
  // text.
  expectMatchesGolden("one\ntwo\nthree\n", path);
  EXPECT_NONFATAL_FAILURE(expectMatchesGolden("one\ntwo\nfour\n", path),
                          "differs at line 3\n  expected: three\n  actual:   four");
  EXPECT_NONFATAL_FAILURE(expectMatchesGolden("one\ntwo\n", path),
                          "expected: three\n  actual:   <no line>");
  // The lines are equal here and only the final line break is missing, which must count as a
  // difference too.
  EXPECT_NONFATAL_FAILURE(expectMatchesGolden("one\ntwo\nthree", path), "line end");
  EXPECT_NONFATAL_FAILURE(expectMatchesGolden("x\n", "tests/golden/no_such_file.txt"),
                          "no golden file");
}

}  // namespace
}  // namespace kav::testing
