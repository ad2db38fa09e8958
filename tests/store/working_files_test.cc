// Opening the run's files, the index and its listing, end to end.
#include "store/working_files.h"

#include <gtest/gtest.h>

#include "common/run_end.h"

#include "store/run_state.h"

#include "sample_scenery.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::Record;
using testing::runKav;
using testing::sampleScenery;
using testing::SceneryBuilder;

// The listing of sampleScenery() with diagnose on. A Checkout line gives the lead byte (62 is '>')
// and the record's offset twice, the second time in hex. The first form is the offset divided by
// 256, a point, and the remainder in three digits without trailing zeros: 0x120 is 288, or 256 +
// 32, shown as 1.032, and 0x28 is 40, shown as .04. Lines marked (S) have no Checkout line after
// them. A change to the sample's records moves the offsets of those behind them.
const std::string kListing =
    " KAV ver 03 [E]\n"
    "\n"
    " This file..... job.RPT\n"
    " Source file... area.sc1\n"
    " Created file.. out.sc1\n"
    "\n"
    " East  center: 16384.5000 \n"
    " North center: 20000.0000 \n"
    "\n"
    "\n"
    "   1     R:  100  N:17000.0000  E:16000.0000\n"
    " Checkout: 62 / 0 / 0 / 0 / .04  (28)\n"
    "   2 (S) R:    5  N:20480.0000  E:    0.0000    (113.50)  (SK)\n"
    " -----------------\n"
    " Object class: navaid   [1] total:  2 \n"
    "\n"
    "   1     R:   -1  N:    2.0000  E:    1.0000  Color: 7 \n"
    " Checkout: 62 / 0 / 0 / 0 / .139  (8B)\n"
    " -----------------\n"
    " Object class: polygon  [2] total:  1 \n"
    "\n"
    "   1     R:   10  N:    4.0000  E:    3.0000  Color: 5 \n"
    " Checkout: 62 / 0 / 0 / 0 / .17  (AA)\n"
    " -----------------\n"
    " Object class: river    [3] total:  1 \n"
    "\n"
    " -----------------\n"
    " Object class: road     [4] total:  0 \n"
    "\n"
    "   1     R:    0  N:    6.0000  E:    5.0000  Color: 9 \n"
    " Checkout: 62 / 0 / 0 / 0 / .2  (C8)\n"
    " -----------------\n"
    " Object class: line     [5] total:  1 \n"
    "\n"
    "   1     R:    0  N:    8.0000  E:    7.0000\n"
    " Checkout: 62 / 0 / 0 / 0 / .227  (E3)\n"
    " -----------------\n"
    " Object class: runway   [6] total:  1 \n"
    "\n"
    "   1     R:    0  N:   10.0000  E:    9.0000\n"
    " Checkout: 62 / 0 / 0 / 0 / 1.032  (120)\n"
    " -----------------\n"
    " Object class: mountain [7] total:  1 \n"
    "\n"
    "   1     R:    0  N:   12.0000  E:   11.0000  Color: 12 \n"
    " Checkout: 62 / 0 / 0 / 0 / 1.091  (15B)\n"
    "   2 (S) R:    0  N:  200.5000  E:  100.2500  (1/5)\n"
    " -----------------\n"
    " Object class: gate     [8] total:  2 \n"
    "\n"
    "   1     R:%-32768  N:   14.0000  E:   13.0000\n"
    " Checkout: 62 / 0 / 0 / 0 / 1.2  (1C8)\n"
    " -----------------\n"
    " Object class: building [9] total:  1 \n"
    "\n"
    "=====================================================================\n"
    "                            Total: 10 \n"
    "\n";

// The order of the opening lines is part of the expectation: report, temporary file, output, then
// input. The class counts add up to the 10 of the last line and must agree with the totals in
// kListing.
const std::string kConsole =
    "  Attempting to open job.RPT (report file)\n"
    "  Attempting to open kav.xxx (temporary file)\n"
    "  Attempting to open out.sc1 (output file)\n"
    "  Attempting to open area.sc1 (input file)\n"
    " Source file... area.sc1\n"
    " Created file.. out.sc1\n"
    " East  center: 16384.5000 \n"
    " North center: 20000.0000 \n"
    " # of navaid   [1]:  2 \n"
    " # of polygon  [2]:  1 \n"
    " # of river    [3]:  1 \n"
    " # of road     [4]:  0 \n"
    " # of line     [5]:  1 \n"
    " # of runway   [6]:  1 \n"
    " # of mountain [7]:  1 \n"
    " # of gate     [8]:  2 \n"
    " # of building [9]:  1 \n"
    "=====================================================================\n"
    "             Total: 10 \n";

// The listing without its " Checkout:" lines.
std::string withoutCheckout(const std::string& listing) {
  // Copies the text line by line and leaves out those that begin with the Checkout label, keeping
  // line ends and blank lines as they are.
  std::string out;
  size_t pos = 0;
  while (pos < listing.size()) {
    // The + 1 takes the newline into the line. The walk relies on the listing ending in a newline,
    // since that is how it finds the start of the next line.
    size_t end = listing.find('\n', pos) + 1;
    // The label is ten characters long with its leading space; a shorter line simply compares
    // unequal.
    if (listing.compare(pos, 10, " Checkout:") != 0) out += listing.substr(pos, end - pos);
    pos = end;
  }
  return out;
}

// The console from the report file's opening line on.
std::string consoleFromReport(const KavRun& run) {
  // If the opening line is missing, the whole console text is returned, so that the failed
  // comparison shows what was printed.
  size_t at = run.stdoutText.find("  Attempting to open job.RPT");
  return at == std::string::npos ? run.stdoutText : run.stdoutText.substr(at);
}

TEST(ListingTest, EveryClassWithDiagnose) {
  // The second "report" is there to show that only the first action opens the files and writes the
  // listing.
  KavRun run = runKav({{"area.sc1", sampleScenery().build()},
                       {"job.DAT", datLines({"input", "area", "output", "out", "diagnose", "report",
                                             "report", "end"})}},
                      "job");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string report = run.file("job.RPT");
  // Only the beginning is compared, because the report goes on after the listing.
  EXPECT_EQ(report.substr(0, kListing.size()), kListing);
  std::string console = consoleFromReport(run);
  EXPECT_EQ(console.substr(0, kConsole.size()), kConsole);
  // A second action opens nothing again.
  EXPECT_EQ(console.find("Attempting", kConsole.size()), std::string::npos);
  // The job ends without "save", so neither the output nor the temporary file may be left behind,
  // although both were named in the opening lines.
  EXPECT_FALSE(run.has("out.sc1"));
  EXPECT_FALSE(run.has("kav.xxx"));
}

TEST(ListingTest, WithoutDiagnoseNoCheckoutLines) {
  // This job also lacks "end": running out of instructions after "report" still gives exit status
  // 0.
  KavRun run = runKav({{"area.sc1", sampleScenery().build()},
                       {"job.DAT", datLines({"input", "area", "output", "out", "report"})}},
                      "job");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::string expected = withoutCheckout(kListing);
  EXPECT_EQ(run.file("job.RPT").substr(0, expected.size()), expected);
}

TEST(ListingTest, ReportOnlyEndsAfterTheListing) {
  // The input comes from the command line here, and AREA.SC1 is found and listed as area.sc1. The
  // "poly" after "report" must leave no trace, because the run is over once the listing is
  // written.
  KavRun run =
      runKav({{"area.sc1", sampleScenery().build()}, {"EZC.DAT", datLines({"report", "poly"})}},
             "AREA.SC1 /r");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  std::string expected = withoutCheckout(kListing);
  // With no job named, the report and output names are built on EZC. Both the old and the new
  // names are seven characters long, so the rest of the listing stays in place.
  expected.replace(expected.find("job.RPT"), 7, "EZC.RPT");
  expected.replace(expected.find("out.sc1"), 7, "EZC.sc1");
  // The whole report is compared here, not just its beginning, which proves that nothing follows
  // the listing.
  EXPECT_EQ(run.file("EZC.RPT"), expected);
  EXPECT_FALSE(run.has("EZC.sc1"));
  EXPECT_FALSE(run.has("kav.xxx"));
  EXPECT_TRUE(run.stdoutText.ends_with("             Total: 10 \n\n KAV ver 03 [E]\n"));
}

TEST(WorkingFilesTest, EarlierOutputIsDeletedAndSizeWordNotChecked) {
  // The header claims a size of 3 bytes, which is far from true, and the run must still succeed.
  // The old out.sc1 must go even though nothing is saved.
  KavRun run = runKav({{"area.sc1", sampleScenery().claimedSize(3).build()},
                       {"out.sc1", "old output"},
                       {"job.DAT", datLines({"input", "area", "output", "out", "report"})}},
                      "job");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_FALSE(run.has("out.sc1"));
}

TEST(WorkingFilesTest, EmptyOutputNameSkipsTheOutputFile) {
  // A directory without a separator at its end gets a backslash, and one that already ends in a
  // slash is used as it is.
  for (const char* outdir : {"sub", "sub/"}) {
    SCOPED_TRACE(outdir);
    // The file sub/keep is there to make the directory exist. No "output" instruction is given, so
    // the output name stays empty.
    KavRun run = runKav({{"area.sc1", sampleScenery().build()},
                         {"sub/keep", ""},
                         {"job.DAT", datLines({"input", "area", "outdir", outdir, "report"})}},
                        "job");
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    std::string dir = std::string(outdir) == "sub" ? "sub\\" : "sub/";
    // The temporary file's line must be followed directly by the input's, which leaves no room for
    // an output line between them.
    EXPECT_NE(run.stdoutText.find("  Attempting to open " + dir +
                                  "kav.xxx (temporary file)\n"
                                  "  Attempting to open area.sc1 (input file)\n"),
              std::string::npos);
    // With no name to add, the listing shows the directory alone as the created file.
    EXPECT_NE(run.file("job.RPT").find(" Created file.. " + dir + "\n"), std::string::npos);
  }
}

// The fatal conditions of the input are in the table of hostile_input_test.cc.

TEST(WorkingFilesTest, BadSourceComesBeforeTheSourceLine) {
  // A 40-byte header with no records makes a file that is too short to be accepted.
  KavRun run = runKav({{"area.sc1", SceneryBuilder().headerLength(40).build()},
                       {"job.DAT", datLines({"input", "area", "report"})}},
                      "job");
  EXPECT_TRUE(run.stdoutText.ends_with(
      "  Attempting to open area.sc1 (input file)\n\a Bad source file request...\n"));
  // The report was already open when the source was refused, so it holds the title and its own
  // name but no source line.
  EXPECT_EQ(run.file("job.RPT"), " KAV ver 03 [E]\n\n This file..... job.RPT\n");
}

TEST(WorkingFilesTest, FiftyBytesAreEnough) {
  // The header is one byte longer than the one refused in the test above, which is enough. An area
  // without objects is then a valid source with a total of 0.
  KavRun run = runKav({{"area.sc1", SceneryBuilder().headerLength(41).build()},
                       {"job.DAT", datLines({"input", "area", "report"})}},
                      "job");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText;
  EXPECT_NE(run.stdoutText.find("             Total: 0 \n"), std::string::npos);
}

TEST(WorkingFilesTest, InputThatIsADirectoryIsABadSource) {
  // The entry area.sc1/x makes area.sc1 a directory. The run must treat it as a bad source with
  // status 1, not as an environment error with status 3.
  KavRun run =
      runKav({{"area.sc1/x", ""}, {"job.DAT", datLines({"input", "area", "report"})}}, "job");
  EXPECT_EQ(run.exitStatus, 1);
  EXPECT_TRUE(run.stdoutText.ends_with("\a Bad source file request...\n"));
}

TEST(WorkingFilesTest, ClassLimitOfObjects) {
  // Records of three bytes, the lead byte and the length word alone, in the
  // last section so that every section offset fits its word.
  for (int count : {32767, 32768}) {
    // 32767 is the largest signed 16-bit number. That many objects in a class are accepted, and
    // the next one stops the run.
    SCOPED_TRACE(count);
    SceneryBuilder builder;
    // At three bytes each, 32768 records take 98304 bytes, more than the 65535 an unsigned word
    // can hold, so in an earlier section they would push the later offsets out of range.
    for (int i = 0; i < count; ++i) builder.add(Record(9, 3));
    KavRun run = runKav(
        {{"area.sc1", builder.build()}, {"job.DAT", datLines({"input", "area", "report"})}}, "job");
    if (count == 32767) {
      EXPECT_EQ(run.exitStatus, 0);
      EXPECT_NE(run.stdoutText.find(" # of building [9]:  32767 \n"), std::string::npos);
    } else {
      EXPECT_EQ(run.exitStatus, 1);
      // The message names the record that went over the limit, and the position it prints is one
      // more than that record's offset in the file.
      EXPECT_TRUE(run.stdoutText.ends_with("\aCorrupt file; cannot proceed [hcode: 62 / " +
                                           std::to_string(builder.recordOffset(9, 32768) + 1) +
                                           " \n"));
    }
  }
}

TEST(WorkingFilesTest, TemporaryFileThatCannotBeOpenedIsAnEnvironmentError) {
  // No file is placed under nodir, so the directory does not exist and the temporary file cannot
  // be created in it.
  KavRun run = runKav({{"area.sc1", sampleScenery().build()},
                       {"job.DAT", datLines({"input", "area", "outdir", "nodir", "report", "end"})}},
                      "job");
  // Status 3 sets a failure of the surroundings apart from the status 1 of a bad input, and its
  // message goes to stderr instead of the console.
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.stderrText,
            "kav: cannot open nodir\\kav.xxx (temporary file): No such file or directory\n");
}

TEST(WorkingFilesTest, OutputNamingTheInputEndsTheRun) {
  const std::string input = sampleScenery().build();
  // A case twin of the input is the input, as on the file systems the names
  // come from, whether or not the twin exists.
  const std::pair<const char*, const char*> spellings[] = {
      {"area", "AREA.sc1"}, {"AREA.SC1", "area.sc1"}, {"area", "area.sc1"}};
  for (const auto& [in, out] : spellings) {
    SCOPED_TRACE(out);
    KavRun run =
        runKav({{"area.sc1", input}, {"job.DAT", datLines({"input", in, "output", out, "report"})}},
               "job");
    EXPECT_EQ(run.exitStatus, 1);
    // The refusal comes straight after the temporary file's line, before any line about opening
    // the output.
    EXPECT_TRUE(
        run.stdoutText.ends_with("  Attempting to open kav.xxx (temporary file)\n"
                                 "\aOutput file cannot be the same as input, please correct.\n"));
    // An earlier output is deleted when the files are opened, so a check made too late would
    // destroy the input. The bytes must be unchanged.
    EXPECT_EQ(run.file("area.sc1"), input);
    EXPECT_FALSE(run.has("AREA.sc1"));
  }
}

// A clash found while opening, by the settings that make it.
struct ClashCase {
  const char* name;
  // Changes the settings of a run that is not yet open. It is a plain function pointer, so the
  // lambdas below cannot capture anything and get the run's directory as an argument.
  void (*arrange)(RunState& run, const std::string& dir);
  // The message alone; the test adds the bell before it and the newline after it.
  std::string console;
  std::string kept;  // a file that must be left as it was, or ""
};

TEST(WorkingFilesTest, FilesItCreatesAreNoFilesItReads) {
  // Report and instruction names are given with the run's directory, while input and output names
  // are given bare. An empty last field means that no existing file is at stake in that case.
  const ClashCase cases[] = {
      {"report is the input",
       [](RunState& run, const std::string& dir) { run.settings.reportFileName = dir + "/in.sc1"; },
       "Report file cannot be the same as input, please correct.", "in.sc1"},
      {"report is the instructions",
       [](RunState& run, const std::string& dir) {
         run.settings.reportFileName = dir + "/job.DAT";
       },
       "Report file cannot be the same as DAT file, please correct.", "job.DAT"},
      {"report is the macro",
       [](RunState& run, const std::string& dir) {
         // The macro takes over job.DAT, so the instruction file is moved to another name.
         // Otherwise the same clash could be reported against the DAT file.
         run.settings.macroActive = true;
         run.files.macroSource = InstructionSource(dir + "/job.DAT", "");
         run.settings.instructionFileName = dir + "/other.DAT";
         run.settings.reportFileName = dir + "/job.DAT";
       },
       "Report file cannot be the same as MACro file, please correct.", "job.DAT"},
      {"temporary is the input",
       [](RunState& run, const std::string&) { run.settings.inputName = "kav.xxx"; },
       "Temporary file cannot be the same as input, please correct.", ""},
      {"temporary is the instructions",
       [](RunState& run, const std::string& dir) {
         run.settings.instructionFileName = dir + "/kav.xxx";
       },
       "Temporary file cannot be the same as DAT file, please correct.", ""},
      {"temporary is the report",
       [](RunState& run, const std::string& dir) {
         // The report is opened before the temporary file, so the clash is found at the temporary
         // file and its message names that one first.
         run.settings.reportFileName = dir + "/kav.xxx";
       },
       "Temporary file cannot be the same as report file, please correct.", ""},
      {"output is the input",
       [](RunState& run, const std::string&) {
         run.settings.inputName = "IN.SC1";  // found as in.sc1
         run.settings.outputName = "in.sc1";
       },
       "Output file cannot be the same as input, please correct.", "in.sc1"},
      {"output is the instructions",
       [](RunState& run, const std::string&) { run.settings.outputName = "job.DAT"; },
       "Output file cannot be the same as DAT file, please correct.", "job.DAT"},
      {"output is the macro",
       [](RunState& run, const std::string& dir) {
         run.settings.macroActive = true;
         run.files.macroSource = InstructionSource(dir + "/job.DAT", "");
         // As in the report's macro case, this keeps job.DAT from being the macro and the
         // instruction file at once.
         run.settings.instructionFileName = dir + "/other.DAT";
         run.settings.outputName = "job.DAT";
       },
       "Output file cannot be the same as MACro file, please correct.", "job.DAT"},
      {"output is the report",
       [](RunState& run, const std::string&) { run.settings.outputName = "job.RPT"; },
       "Output file cannot be the same as report file, please correct.", ""},
      {"output is the temporary file",
       [](RunState& run, const std::string&) { run.settings.outputName = "kav.xxx"; },
       "Output file cannot be the same as temporary file, please correct.", ""},
  };
  for (const ClashCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh run, because arranging and opening change its settings and its files.
    testing::TestRun opened(sampleScenery().build());
    // The text is read before anything is opened, so that it can show whether the attempt damaged
    // the file.
    const std::string kept = c.kept.empty() ? "" : opened.fileText(c.kept);
    c.arrange(opened.run(), opened.dir());
    try {
      opened.open();
      // Reached only if open() returns normally, which means that the clash was missed.
      ADD_FAILURE() << "the files were opened";
    } catch (const RunEnded& ended) {
      EXPECT_EQ(ended.exitCode, kExitBadScenery);
    }
    // The " file)" is the end of an opening line, so the message must follow such a line with
    // nothing in between.
    EXPECT_TRUE(opened.consoleText().ends_with(" file)\n\a" + c.console + "\n"))
        << opened.consoleText();
    if (!c.kept.empty()) {
      EXPECT_EQ(opened.fileText(c.kept), kept);
    }
  }
}

}  // namespace
}  // namespace kav
