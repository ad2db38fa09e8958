// Damaged and hostile inputs: every bad-input row ends with its own message
// and exit status, and damaged scenery files end every run cleanly, with a
// normal end or a fatal-data end, never a crash or a hang, and no file kav
// reads is ever written. Run under the sanitizers this also catches reads
// out of bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "testing/every_action_job.h"
#include "testing/kav_runner.h"
#include "testing/library_builder.h"
#include "testing/sample_scenery.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::LibraryBuilder;
using testing::Record;
using testing::runKav;
using testing::sampleScenery;
using testing::SceneryBuilder;

constexpr char kBanner[] = " KAV ver 03 [E]";

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// True when every file of `files` is still there with the same bytes.
void expectFilesKept(const KavRun& run, const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    EXPECT_TRUE(run.has(name) && run.file(name) == bytes) << name << " changed";
  }
}

struct BadInputCase {
  const char* name;
  std::map<std::string, std::string> files;  // the input area.sc1 and job.DAT among them
  int status;
  std::string console;      // 1: the end of the console; else text it shows
  std::string report = "";  // text the report shows
  std::string output = "";  // out.sc1 after the run ("": not checked)
  std::string stderrText = "";
};

const std::string kListJob = datLines({"input", "area", "output", "out", "report", "save"});

// The sample file with a few bytes changed.
std::string sampleWith(size_t at, const std::string& bytes) {
  std::string file = sampleScenery().build();
  file.replace(at, bytes.size(), bytes);
  return file;
}

std::map<std::string, std::string> scenery(const std::string& input,
                                           const std::string& job = kListJob) {
  return {{"area.sc1", input}, {"job.DAT", job}};
}

std::string fatal(const std::string& message) { return "\a" + message + "\n"; }

std::string corrupt(int lead, int offset) {
  return fatal("Corrupt file; cannot proceed [hcode: " + std::to_string(lead) + " / " +
               std::to_string(offset + 1) + " ");
}

// The sample with one of its records' length words replaced.
std::string withLength(int k, int i, int16_t length) {
  return testing::withWord(sampleScenery().build(),
                           static_cast<size_t>(sampleScenery().recordOffset(k, i)) + 1,
                           static_cast<uint16_t>(length));
}

const std::string kBadLibrary = "  Instruction skipped (bad scenery file)\n";

// A job that places lib/odd.sc0 on the sample.
std::map<std::string, std::string> library(const std::string& file,
                                           const std::string& before = "") {
  return {{"area.sc1", sampleScenery().build()},
          {"lib/odd.sc0", file},
          {"job.DAT", datLines({"input", "area", "output", "out", "libdir", "lib"}) + before +
                          datLines({"lib", "odd", "save", "end"})}};
}

const Record kLibraryRecord = Record(9, 30);

// A job that imports part.obj into the roads (the sample has none) with a
// range given.
std::map<std::string, std::string> import(const std::string& bytes) {
  return {{"area.sc1", sampleScenery().build()},
          {"part.obj", bytes},
          {"job.DAT", datLines({"input", "area", "output", "out", "range", "50", "import",
                                "part.obj", "4", "save", "end"})}};
}

// The first n bytes of a record.
std::string imported(size_t n) {
  return std::string("\x3e\x28\x00\x01\x02\x03\x04\x05\x06", 9).substr(0, n);
}

// A whole record of n bytes (n >= 3): its length word says n.
std::string wholeRecord(size_t n) {
  return testing::withWord(imported(9) + std::string(n, '\x07'), 1, static_cast<uint16_t>(n))
      .substr(0, n);
}

// The job of a text test: the sample listed and saved, in `text`'s form.
std::map<std::string, std::string> text(const std::string& job) {
  return scenery(sampleScenery().build(), job);
}

TEST(HostileInputTest, EachBadInputEndsWithItsMessageAndStatus) {
  const SceneryBuilder sample = sampleScenery();
  const std::string input = sample.build();
  const int polygon = sample.recordOffset(2, 1);
  const int building = sample.recordOffset(9, 1);
  const std::string bad = fatal(" Bad source file request...");
  const std::string saved = " out.sc1:  515 bytes\n";
  const BadInputCase cases[] = {
      // The scenery file: fatal, status 1.
      {"49 bytes", scenery(SceneryBuilder().headerLength(40).build()), 1, bad},
      {"missing input", {{"job.DAT", kListJob}}, 1, bad},
      {"class-1 offset below 26", scenery(testing::withSectionOffset(input, 1, 25)), 1, bad},
      // 26 leaves the centre inside the section, at its first byte.
      {"class-1 offset 26", scenery(testing::withSectionOffset(input, 1, 26)), 1, corrupt(0, 26)},
      {"lead byte 32", scenery(sampleWith(polygon, " ")), 1, corrupt(32, polygon)},
      {"record length 0", scenery(withLength(2, 1, 0)), 1, corrupt(62, polygon)},
      {"negative record length", scenery(withLength(2, 1, -32768)), 1, corrupt(62, polygon)},
      // 1 and 2 step onto the record's own length word.
      {"record length 1", scenery(withLength(2, 1, 1)), 1, corrupt(1, polygon + 1)},
      {"record length 2", scenery(withLength(2, 1, 2)), 1, corrupt(0, polygon + 2)},
      {"length that misses the next record", scenery(withLength(2, 1, 29)), 1,
       corrupt(0, polygon + 29)},
      {"last record past the end", scenery(withLength(9, 1, 100)), 1, corrupt(0, building + 100)},
      {"section past the end", scenery(testing::withSectionOffset(input, 9, 60000)), 1,
       corrupt(0, 60000)},
      // Offset 8 holds the low byte of the class-1 offset, 40.
      {"section inside the header", scenery(testing::withSectionOffset(input, 5, 8)), 1,
       corrupt(40, 8)},
      {"missing last end marker", scenery(testing::truncated(input, building + 58)), 1,
       corrupt(0, building + 58)},
      // Library files: the instruction is skipped, status 0.
      {"library T below 5",
       library(LibraryBuilder(kLibraryRecord.bytes()).claimedTableOffset(4).build()), 0,
       kBadLibrary, kBadLibrary, input},
      {"library T at the file's length",
       library(LibraryBuilder(kLibraryRecord.bytes()).claimedTableOffset(33).build()), 0,
       kBadLibrary, kBadLibrary, input},
      {"library T negative",
       library(LibraryBuilder(kLibraryRecord.bytes()).claimedTableOffset(-2).build()), 0,
       kBadLibrary, kBadLibrary, input},
      {"library without its 255 entry",
       library(LibraryBuilder(kLibraryRecord.bytes()).patch('N', 7).withoutEnd().build()), 0,
       kBadLibrary, kBadLibrary, input},
      {"library of one byte", library("\x05"), 0, kBadLibrary, kBadLibrary, input},
      // Imports shorter than the range field are taken as they are.
      {"import of 0 bytes", import(""), 0, "", " Imported: part.obj as element type 4   # 1 \n",
       input},
      // An imported record must be whole, or the saved output would not read
      // back: lead byte, and a length word equal to its size.
      {"import of 1 byte", import(imported(1)), 0, kBadLibrary, kBadLibrary, input},
      {"import of 3 bytes, length word 40", import(imported(3)), 0, kBadLibrary, kBadLibrary,
       input},
      {"import whose length word passes its end",
       import(std::string(">\x88\x13", 3) + std::string(20, '\0')), 0, kBadLibrary, kBadLibrary,
       input},
      {"import without its lead byte", import(testing::withWord(std::string(5, '\x3d'), 1, 5)), 0,
       kBadLibrary, kBadLibrary, input},
      {"import of 3 whole bytes", import(wholeRecord(3)), 0, "",
       " Imported: part.obj as element type 4   # 1 \n",
       SceneryBuilder(sample).addBytes(4, wholeRecord(3)).build()},
      {"import of 8 whole bytes", import(wholeRecord(8)), 0, "", "",
       SceneryBuilder(sample).addBytes(4, wholeRecord(8)).build()},
      {"import of 9 bytes takes the range", import(wholeRecord(9)), 0, "", "",
       SceneryBuilder(sample).addBytes(4, testing::withWord(wholeRecord(9), 7, 50)).build()},
      // So must a library object after its patches (targets count from the
      // record offset + 2).
      {"library patch on the lead byte",
       library(LibraryBuilder(kLibraryRecord.bytes()).patch(1, 2).build(),
               datLines({"custom", "1", "5"})),
       0, kBadLibrary, kBadLibrary, input},
      {"library patch on the length word",
       library(LibraryBuilder(kLibraryRecord.bytes()).patch(11, 3).build(),
               datLines({"custom", "11", "29"})),
       0, kBadLibrary, kBadLibrary, input},
      // Values beyond 16 bits saturate.
      {"object number beyond 16 bits",
       text(datLines({"input", "area", "output", "out", "delete", "2,100000", "save", "end"})), 0,
       "  Instruction skipped (no such element)\n", "  Instruction skipped (no such element)\n",
       input},
      {"class beyond 16 bits",
       text(datLines({"input", "area", "output", "out", "delete", "100000,1", "save", "end"})), 0,
       "  Instruction skipped (no such object type)\n",
       "  Instruction skipped (no such object type)\n", input},
      {"range beyond 16 bits",
       text(datLines({"input", "area", "output", "out", "setrange", "1,1,100000", "save", "end"})),
       0, "", "",
       testing::withWord(input, static_cast<size_t>(sample.recordOffset(1, 1)) + 7, 32767)},
      {"library word value beyond 16 bits",
       library(LibraryBuilder(kLibraryRecord.bytes()).patch(15, 7).build(),
               datLines({"custom", "15", "100000"})),
       0, "", "Error: value over 32767 or under -32768 [-34464 ]\n", input},
      // Instruction files.
      {"lone CR line ends", text("input,area\routput,out\rreport\rsave\rend\r"), 0, saved, saved,
       input},
      {"byte-order mark", text("\xEF\xBB\xBF" + kListJob + "end\r\n"), 0, saved, saved, input},
      {"UTF-16 (Notepad's \"Unicode\")", text(testing::utf16File(kListJob + "end\r\n")), 0, saved,
       saved, input},
      {"UTF-16 big-endian", text(testing::utf16File(kListJob + "end\r\n", true)), 0, saved, saved,
       input},
      {"lone LF line ends",
       text("input,area\r\noutput,out\r\nreport\r\nnote\nmore\r\nsave\r\nend\r\n"), 0, saved, saved,
       input, "kav: warning: job.DAT has line ends without CR; such lines are read as one item\n"},
      {"unclosed quote",
       text("input,area\r\noutput,out\r\nreport\r\nsave\r\n\"note, end\r\nmore\r\n"), 0, saved,
       saved, input,
       "kav: warning: job.DAT line 5: the quote opened here does not close; the rest of the file "
       "was read as one value\n"},
  };
  for (const BadInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    KavRun run = runKav(c.files, "job");
    EXPECT_EQ(run.exitStatus, c.status) << run.stdoutText << run.stderrText;
    EXPECT_EQ(run.warnings(), c.stderrText);
    // Only the ends with the banner have the summary line.
    EXPECT_EQ(run.summary().empty(), c.status != 0 && c.status != 5) << run.stderrText;
    expectFilesKept(run, c.files);
    if (c.status == 1) {
      EXPECT_TRUE(run.stdoutText.ends_with(c.console)) << run.stdoutText;
      EXPECT_FALSE(contains(run.stdoutText.substr(10), kBanner));
      EXPECT_TRUE(run.has("kav.xxx"));
      EXPECT_FALSE(run.has("out.sc1"));
      continue;
    }
    EXPECT_TRUE(contains(run.stdoutText, c.console)) << run.stdoutText;
    EXPECT_TRUE(contains(run.file("job.RPT"), c.report)) << run.file("job.RPT");
    EXPECT_FALSE(run.has("kav.xxx"));
    if (!c.output.empty()) {
      EXPECT_EQ(run.file("out.sc1"), c.output);
    }
  }
}

// A small deterministic generator, so a failure names a reproducible case.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  uint32_t next(uint32_t bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % bound;
  }

 private:
  uint32_t state_;
};

// The bytes that steer the reader: lead bytes, lengths, offsets, commands.
const uint8_t kInteresting[] = {0x00, 0x01, 0x3E, 0x79, 0x7F, 0x80, 0xFF, 0x0B, 0x05, 0x25, 0x40};

uint8_t damagedByte(uint8_t was, Random& random) {
  switch (random.next(3)) {
    case 0:
      return kInteresting[random.next(sizeof kInteresting)];
    case 1:
      return static_cast<uint8_t>(was ^ (1u << random.next(8)));
    default:
      return static_cast<uint8_t>(random.next(256));
  }
}

// The file with a few bytes changed, or cut short, or both.
std::string damaged(const std::string& file, Random& random) {
  std::string damaged = file;
  int changes = 1 + static_cast<int>(random.next(4));
  for (int c = 0; c < changes; ++c) {
    size_t at = random.next(static_cast<uint32_t>(damaged.size()));
    damaged[at] = static_cast<char>(damagedByte(static_cast<uint8_t>(damaged[at]), random));
  }
  if (random.next(4) == 0) damaged.resize(random.next(static_cast<uint32_t>(damaged.size())));
  return damaged;
}

// A run on a damaged input ends by itself with a normal or a fatal-data end,
// the files it reads as they were; a fatal end saves nothing.
void expectCleanEnd(const std::map<std::string, std::string>& files, const std::string& name) {
  SCOPED_TRACE(name);
  testing::TempDir dir;
  for (const auto& [file, bytes] : files) dir.write(file, bytes);
  testing::RunOptions options;
  options.timeoutSeconds = 10;
  KavRun run = testing::runKavIn(dir, "job", "", true, options);
  ASSERT_TRUE(run.exitStatus == 0 || run.exitStatus == 1) << "status " << run.exitStatus << "\n"
                                                          << run.stderrText;
  expectFilesKept(run, files);
  EXPECT_EQ(run.has("kav.xxx"), run.exitStatus == 1);
  if (run.exitStatus == 1) {
    bool fatal = contains(run.stdoutText, " Bad source file request...") ||
                 contains(run.stdoutText, "Corrupt file; cannot proceed [hcode:") ||
                 run.stdoutText.ends_with("\nCorrupt file\n");
    EXPECT_TRUE(fatal) << run.stdoutText;
    EXPECT_FALSE(run.has("out.sc1"));
  }
}

TEST(HostileInputTest, DamagedFilesEndCleanly) {
  const std::string sample = sampleScenery().build();
  const std::string job =
      "input,in.sc1\r\noutput,out.sc1\r\ndiagnose\r\nreport\r\n"
      "delete,2,1\r\nlocate,9,1\r\ndelete,1,2\r\nsave\r\n\r\n";
  Random random(20261222);
  for (int n = 0; n < 150; ++n) {
    expectCleanEnd({{"in.sc1", damaged(sample, random)}, {"job.DAT", job}},
                   "case " + std::to_string(n));
  }
}

// Every action on a file with every class and real bodies, cut short at
// offsets through the whole file, and with a byte changed at seeded places.
const std::string kArea = testing::everyClassArea().build();
const std::string kEveryActionJob = testing::jobText(testing::everyActionBody());

TEST(HostileInputTest, EveryActionOnCutFilesEndsCleanly) {
  for (size_t length = 50; length < kArea.size(); length += 13) {
    expectCleanEnd(testing::jobFiles(testing::truncated(kArea, length), kEveryActionJob),
                   "cut at " + std::to_string(length));
  }
}

TEST(HostileInputTest, EveryActionOnChangedFilesEndsCleanly) {
  Random random(13);
  for (int n = 0; n < 80; ++n) {
    std::string input = kArea;
    const size_t at = 34 + random.next(static_cast<uint32_t>(kArea.size() - 34));
    input[at] = static_cast<char>(damagedByte(static_cast<uint8_t>(input[at]), random));
    expectCleanEnd(testing::jobFiles(input, kEveryActionJob),
                   "byte " + std::to_string(at) + " changed, case " + std::to_string(n));
  }
}

// Sceneries whose records are whole but short and of odd contents, so that
// every handler meets them rather than the index; the actions run in turn
// and, every other case, in the reverse order, so that an early fatal end
// does not hide the later handlers.
SceneryBuilder oddRecords(Random& random) {
  SceneryBuilder scenery;
  scenery.headerLength(50).centre(16384.5, 20000);
  for (int k = 1; k <= 9; ++k) {
    for (uint32_t j = random.next(4); j > 0; --j) {
      const int length = 3 + static_cast<int>(random.next(random.next(2) == 0 ? 30 : 80));
      Record record(k, length);
      for (uint32_t c = random.next(static_cast<uint32_t>(length)); c > 0; --c) {
        record.byte(3 + static_cast<int>(random.next(static_cast<uint32_t>(length))),
                    damagedByte(0, random));
      }
      scenery.add(record);
    }
  }
  return scenery;
}

TEST(HostileInputTest, EveryActionOnShortAndOddRecordsEndsCleanly) {
  std::vector<testing::ActionLines> actions = testing::everyAction();
  std::erase_if(actions, [](const testing::ActionLines& a) {
    return a.action == "save" || a.action == "end";
  });
  Random random(31);
  for (int n = 0; n < 40; ++n) {
    std::reverse(actions.begin(), actions.end());
    std::vector<std::string> body;
    for (const testing::ActionLines& a : actions)
      body.insert(body.end(), a.lines.begin(), a.lines.end());
    expectCleanEnd(testing::jobFiles(oddRecords(random).build(), testing::jobText(body)),
                   "case " + std::to_string(n));
  }
}

// Three 44-byte hangars (class 8, colour byte 45) and a 26-byte polygon
// (colour byte 26): none holds its colour byte, so none is listed with a
// colour, and no colour selection picks one, whatever follows it.
TEST(HostileInputTest, ARecordTooShortForItsColourByteHasNoColour) {
  SceneryBuilder area;
  area.add(Record(2, 26)).add(Record(2, 30).colour(14));
  for (int i = 0; i < 3; ++i) area.add(Record(8, 44));
  // The byte after the short polygon is the lead byte 0x3E, colour 14.
  KavRun run =
      runKav({{"area.sc1", area.build()},
              {"job.DAT", datLines({"input", "area", "output", "out", "find", "color", "14", "poly",
                                    "find", "color", "12", "poly", "save", "end"})}},
             "job");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText << run.stderrText;
  const std::string& report = run.file("job.RPT");
  for (const char* listed : {"   1     R:    0  N:16384.0000  E:16384.0000\n",
                             "   2     R:    0  N:16384.0000  E:16384.0000  Color: 14 \n",
                             "   3     R:    0  N:16384.0000  E:16384.0000\n"}) {
    EXPECT_TRUE(contains(report, listed)) << listed << report;
  }
  EXPECT_FALSE(contains(report, "Color: 12")) << report;
  // Only the whole polygon was picked and changed.
  EXPECT_TRUE(contains(report, "  Executed: element type 2   # 2 ")) << report;
  EXPECT_FALSE(contains(report, "# 1 ")) << report;
  EXPECT_FALSE(contains(run.stdoutText, "element too short")) << run.stdoutText;
}

}  // namespace
}  // namespace kav
