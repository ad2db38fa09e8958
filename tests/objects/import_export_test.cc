// "export" and "import" end to end: the export file holds exactly the
// object's current record, an import adds a file's bytes as a new object,
// and an export never replaces a file of the run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::KavRun;
using testing::Record;
using testing::runKav;
using testing::SceneryBuilder;

// Moves single records out of a scenery and back in through whole runs of the program, then
// compares both the exported file and the saved scenery with bytes built here. Most of the work is
// in a common script frame that opens the same two-building input and saves to the same output, so
// a test supplies just the instructions between them. Those instructions start at Ref 2 in the
// expected echoes. Tests that need another input name, or links on disk, build their own script or
// folder instead.
Record building(int n) { return Record(9, 40 + n).position(1000 * n, 2000 * n).byte(45, n); }

// Records go in by their own class and in the order given, so an imported copy is expected after
// the buildings already there.
std::string sceneryOf(const std::vector<Record>& records) {
  SceneryBuilder builder;
  builder.centre(16384, 16384);
  for (const Record& r : records) builder.add(r);
  return builder.build();
}

const std::string& input() {
  // Built on the first call and kept for the whole test program, so the returned reference stays
  // valid.
  static const std::string bytes = sceneryOf({building(1), building(2)});
  return bytes;
}

// Each entry becomes one line ending in CR LF. The caller's lines must not repeat "save" or "end",
// which are added here.
std::string dat(std::initializer_list<std::string> lines) {
  std::string text = "input\r\narea\r\noutput\r\nout\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text + "save\r\nend\r\n";
}

KavRun runJob(std::initializer_list<std::string> lines,
              std::map<std::string, std::string> files = {}) {
  // These two names are set last and replace any entries the caller passed under them.
  files["area.sc1"] = input();
  files["job.DAT"] = dat(lines);
  return runKav(files, "job");
}

bool has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// "range" stands after the first import, so it changes just the second copy. Element 3 equals the
// exported record and element 4 has range 300. The opening line says "Export file" for imports
// too.
TEST(ImportExportTest, ExportThenImportAddsACopyWithOrWithoutARange) {
  KavRun run = runJob({"export", "obj.exp", "9", "2", "import", "obj.exp", "9", "range", "300",
                       "imp", "obj.exp", "9"});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("obj.exp"), building(2).bytes());
  EXPECT_EQ(run.file("out.sc1"),
            sceneryOf({building(1), building(2), building(2), building(2).range(300)}));
  EXPECT_TRUE(has(run.stdoutText,
                  "  Attempting to open obj.exp (Export file)\n"
                  " Ref: 2       Instruction: EXPORT\n"
                  "  Attempting to open obj.exp (Export file)\n"
                  " Ref: 3       Instruction: IMPORT\n"));
  EXPECT_TRUE(has(run.file("job.RPT"),
                  " Ref: 2       Instruction: EXPORT\n"
                  " Imported: obj.exp as element type 9   # 3 \n"
                  " Ref: 3       Instruction: IMPORT\n"
                  " Ref: 4       Instruction: RANGE\n"
                  " Imported: obj.exp as element type 9   # 4 \n"
                  " Ref: 5       Instruction: IMP\n"));
  // The report-only line is not on the console.
  EXPECT_FALSE(has(run.stdoutText, "Imported"));
}

// The range is changed before the export, so the file must hold the record as it is now and not as
// it was read. The old file is 500 bytes long, and any of its bytes left after the record would
// make the comparison fail.
TEST(ImportExportTest, ExportWritesTheCurrentBytesOverALongerFile) {
  KavRun run = runJob(
      {"setrange", "9", "1", "77", "exp", "OLD.EXP", "9", "1", "export", "new.exp", "9", "2"},
      {{"OLD.EXP", std::string(500, 'x')}});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("OLD.EXP"), building(1).range(77).bytes());
  EXPECT_EQ(run.file("new.exp"), building(2).bytes());
}

// The class comes from "type" in the first import, from the first number of "exact" in the second,
// and from the instruction itself in the third. The third reads its own number because the earlier
// parameters no longer apply. The bytes are not adapted to the new class: a class 9 record is
// stored unchanged under 2, 7 and 8.
TEST(ImportExportTest, ClassForImportFromTypeOrExact) {
  KavRun run = runJob({"export", "obj.exp", "9", "1", "type", "2", "import", "obj.exp", "exact",
                       "7", "5", "import", "obj.exp", "import", "obj.exp", "8"});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  Record copy = building(1);
  SceneryBuilder expected;
  expected.centre(16384, 16384)
      .addBytes(2, copy.bytes())
      .addBytes(7, copy.bytes())
      .addBytes(8, copy.bytes())
      .add(building(1))
      .add(building(2));
  EXPECT_EQ(run.file("out.sc1"), expected.build());
}

struct ImportCase {
  const char* name;
  std::map<std::string, std::string> files;
  // An initializer_list only refers to its elements. They live as long as the table because the
  // rows are initialised in place as aggregates; a row copied out to outlive the table would refer
  // to destroyed strings.
  std::initializer_list<std::string> lines;
  std::string output;
  std::string report;  // a run of report lines
};

TEST(ImportExportTest, ImportedFilesAreTakenAsTheyAre) {
  // Eight bytes whose length word, low byte first, is also 8. The explicit length keeps the zero
  // byte from ending the string.
  const std::string shortRecord("\x3e\x08\x00\x01\x02\x03\x04\x05", 8);
  // An import without bytes still takes number 3, but "delete" then treats it as deleted and the
  // save writes nothing for it. Classes 0 and 10 lie just outside the valid range, and those
  // refusals keep the range of 5 for the next import. The 40000 byte file is refused too, being
  // over the signed 16-bit limit of 32767, but that refusal drops the range, so the next import
  // goes in without it.
  const ImportCase cases[] = {
      {"a missing file adds an object with no bytes",
       {},
       {"import", "none.exp", "9", "delete", "9", "3"},
       input(),
       " Imported: none.exp as element type 9   # 3 \n"
       " Ref: 2       Instruction: IMPORT\n"
       "  Instruction skipped (deleted element)\n"},
      {"an empty file",
       {{"e.exp", ""}},
       {"import", "e.exp", "2"},
       input(),
       " Imported: e.exp as element type 2   # 1 \n"},
      {"a file in another letter case",
       {{"Obj.Exp", building(3).bytes()}},
       {"import", "obj.exp", "9"},
       sceneryOf({building(1), building(2), building(3)}),
       " Imported: obj.exp as element type 9   # 3 \n"},
      {"a range into a record too short for one",
       {{"s.exp", shortRecord}},
       {"range", "5", "import", "s.exp", "9"},
       SceneryBuilder()
           .centre(16384, 16384)
           .add(building(1))
           .add(building(2))
           .addBytes(9, shortRecord)
           .build(),
       " Imported: s.exp as element type 9   # 3 \n"},
      {"class 0 keeps the parameters",
       {{"obj.exp", building(3).bytes()}},
       {"range", "5", "import", "obj.exp", "0", "import", "obj.exp", "10", "import", "obj.exp",
        "9"},
       sceneryOf({building(1), building(2), building(3).range(5)}),
       "  Instruction skipped (no such object)\n"
       " Ref: 3       Instruction: IMPORT\n"
       "  Instruction skipped (no such object)\n"
       " Ref: 4       Instruction: IMPORT\n"
       " Imported: obj.exp as element type 9   # 3 \n"},
      {"a record too long for its length word resets the parameters",
       {{"big.exp", std::string(40000, 'b')}, {"obj.exp", building(3).bytes()}},
       {"range", "5", "import", "big.exp", "9", "import", "obj.exp", "9"},
       sceneryOf({building(1), building(2), building(3)}),
       "  Instruction skipped (element too long)\n"
       " Ref: 3       Instruction: IMPORT\n"
       " Imported: obj.exp as element type 9   # 3 \n"},
  };
  for (const ImportCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The table row is const, so its files are copied before the scenery and the script are added.
    std::map<std::string, std::string> files = c.files;
    files["area.sc1"] = input();
    files["job.DAT"] = dat(c.lines);
    KavRun run = runKav(files, "job");
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(run.file("out.sc1"), c.output);
    EXPECT_TRUE(has(run.file("job.RPT"), c.report)) << run.file("job.RPT");
  }
}

// The limit of 140 holds the input but not a third building. The refusal ends the run with status
// 5, so the "delete" after it leaves no marking line, and the saved file still equals the input.
TEST(ImportExportTest, ImportOverTheSizeLimitAddsNothingAndTheRunEnds) {
  KavRun run = runJob({"filesize", "140", "export", "obj.exp", "9", "1", "import", "obj.exp", "9",
                       "delete", "9", "1"});
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  EXPECT_TRUE(has(run.stdoutText,
                  "  Attempting to open obj.exp (Export file)\n"
                  "*** Exceeding filesize limit, instruction skipped ***\n"
                  " Ref: 4       Instruction: IMPORT\n"));
  EXPECT_FALSE(has(run.stdoutText, "Marking"));
  EXPECT_EQ(run.file("out.sc1"), input());
}

// An export never writes a file of the run, whatever it is called; the
// refusal keeps the parameters ("range" still applies to the import after).
// The instructions name the input "AREA", which is found as area.sc1.
TEST(ImportExportTest, ExportRefusesTheRunsFilesAndNamesItCannotCreate) {
  struct RefusalCase {
    const char* name;
    const char* line;
  };
  // The first six names lead to files the run uses, including one written with a folder prefix and
  // the output, which has not been saved yet at that point. The last three cannot be created: a
  // folder that does not exist, an existing folder, and an empty name.
  const RefusalCase cases[] = {
      {"area.sc1", "  Instruction skipped (file in use)"},
      {".\\area.sc1", "  Instruction skipped (file in use)"},
      {"job.DAT", "  Instruction skipped (file in use)"},
      {"job.RPT", "  Instruction skipped (file in use)"},
      {"kav.xxx", "  Instruction skipped (file in use)"},
      {"out.sc1", "  Instruction skipped (file in use)"},
      {"missing\\obj.exp", "  Instruction skipped (cannot create file)"},
      {"folder", "  Instruction skipped (cannot create file)"},
      {"", "  Instruction skipped (cannot create file)"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = c.name;
    // The name is quoted so that the empty one still counts as a parameter. The 9 and 1 after it
    // are read even though the export is refused; otherwise they would be taken for instructions
    // and the import would not follow cleanly.
    const std::string text = "input\r\nAREA\r\noutput\r\nout\r\nrange\r\n5\r\nexport\r\n\"" + name +
                             "\"\r\n9\r\n1\r\nimport\r\nobj.exp\r\n9\r\nsave\r\nend\r\n";
    KavRun run = runKav({{"area.sc1", input()},
                         {"job.DAT", text},
                         {"folder/keep", "k"},
                         {"obj.exp", building(3).bytes()}},
                        "job");
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    // The refusal stands between the opening line and the echo, so the name is reported before it
    // is checked.
    EXPECT_TRUE(has(run.stdoutText, "  Attempting to open " + name + " (Export file)\n" + c.line +
                                        "\n Ref: 3       Instruction: EXPORT\n"))
        << run.stdoutText;
    EXPECT_TRUE(has(run.file("job.RPT"), std::string(c.line) + "\n Ref: 3 "));
    // The third building has range 5, which was set before the refused export and used by the
    // import after it.
    EXPECT_EQ(run.file("out.sc1"), sceneryOf({building(1), building(2), building(3).range(5)}));
    EXPECT_EQ(run.file("area.sc1"), input());
    EXPECT_EQ(run.file("job.DAT"), text);
    EXPECT_EQ(run.file("folder/keep"), "k");
  }
}

// The macro file is a file of the run only while it is read.
TEST(ImportExportTest, ExportRefusesTheActiveMacroFile) {
  // The macro tries to overwrite itself while it is being read. The final contents alone would not
  // show a refusal, because the later export replaces the file anyway, so the console text is
  // checked as well.
  const std::string macro = "export\r\ntower.mac\r\n9\r\n1\r\nend\r\n";
  KavRun run = runJob({"macro", "tower", "export", "tower.mac", "9", "2"}, {{"tower.mac", macro}});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_TRUE(has(run.stdoutText,
                  "  Attempting to open tower.mac (Export file)\n"
                  "  Instruction skipped (file in use)\n"))
      << run.stdoutText;
  // Once the macro file has ended, the same name is an export like any other.
  EXPECT_EQ(run.file("tower.mac"), building(2).bytes());
}

// A link at the export's name is replaced, not written through; a link to
// the input is the input; a FIFO is never opened or removed.
TEST(ImportExportTest, ExportThroughLinksAndSpecialFiles) {
  // The links and the FIFO must exist before the program starts, so this test fills its own folder
  // instead of passing a map of files.
  testing::TempDir dir;
  dir.write("area.sc1", input());
  dir.write("target", "keep");
  dir.write("job.DAT", dat({"export", "link.exp", "9", "1", "export", "input.lnk", "9", "1",
                            "export", "pipe", "9", "1"}));
  const std::string at = dir.path() + "/";
  // The link targets are relative and resolve inside the test folder.
  ASSERT_EQ(symlink("target", (at + "link.exp").c_str()), 0);
  ASSERT_EQ(symlink("area.sc1", (at + "input.lnk").c_str()), 0);
  // Opening a FIFO for writing normally waits for a reader. No reader exists here, so a program
  // that opened it would hang the test.
  ASSERT_EQ(mkfifo((at + "pipe").c_str(), 0644), 0);
  KavRun run = testing::runKavIn(dir, "job", "", /*collectFiles=*/true);
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("target"), "keep");
  EXPECT_EQ(run.file("link.exp"), building(1).bytes());
  struct stat st;
  // lstat looks at the name itself. stat would follow a link and report a regular file even if the
  // link were still there.
  ASSERT_EQ(lstat((at + "link.exp").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_TRUE(has(run.stdoutText,
                  "  Attempting to open input.lnk (Export file)\n"
                  "  Instruction skipped (file in use)\n"));
  EXPECT_EQ(run.file("area.sc1"), input());
  EXPECT_TRUE(has(run.stdoutText,
                  "  Attempting to open pipe (Export file)\n"
                  "  Instruction skipped (cannot create file)\n"));
  // The FIFO has to survive as a FIFO, since removing it and writing a regular file in its place
  // would also avoid the wait.
  ASSERT_EQ(lstat((at + "pipe").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// The element is checked before the file: there is no opening line, and no empty obj.exp is left
// behind.
TEST(ImportExportTest, ExportOfADeletedObjectIsSkipped) {
  KavRun run = runJob({"delete", "9", "1", "export", "obj.exp", "9", "1"});
  EXPECT_TRUE(has(run.stdoutText,
                  "  Instruction skipped (deleted element)\n Ref: 3       Instruction: EXPORT\n"));
  EXPECT_FALSE(has(run.stdoutText, "(Export file)"));
  EXPECT_FALSE(run.has("obj.exp"));
}

}  // namespace
}  // namespace kav
