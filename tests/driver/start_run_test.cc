/*
 * Checks how a command line becomes a run: first the functions that split the words and derive
 * file names from them, then whole runs of kav over files given as a map from name to content. The
 * end-to-end tests compare stdout, stderr, the exit status and the files left afterwards. Jobs run
 * through runJob rely on the name rules checked before them: the argument is a scenery, so the
 * instructions are read from EZC.DAT and the report is EZC.RPT. echoLines then reduces that report
 * to the numbered items, which shows what was run and in what order.
 */
#include "driver/start_run.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;
using testing::runKav;

// Blanks and tabs both separate words, and runs of them give no empty word. Words past the limit
// are dropped, not joined to the last one: "a b c" with a limit of 2 gives "a" and "b".
TEST(SplitCommandLineTest, KeepsAtMostMaxWords) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(splitCommandLine("a b c", 2), (Words{"a", "b"}));
  EXPECT_EQ(splitCommandLine(" \t job \t\t /r ", 2), (Words{"job", "/r"}));
  EXPECT_EQ(splitCommandLine(" \t \t", 2), Words{});
  EXPECT_EQ(splitCommandLine("", 2), Words{});
  EXPECT_EQ(splitCommandLine("one", 1), Words{"one"});
}

TEST(DeriveFileNamesTest, NamesFromTheFirstWord) {
  struct Case {
    std::vector<std::string> words;
    const char* dat;
    const char* rpt;
    const char* outDir;
    const char* input;
    const char* output;
    bool reportOnly;
  };
  // A first word with the extension .sc1 in any case is a scenery: the job, report and output get
  // the fixed EZC names, the lower-cased word is the input, and its folder goes to outDir with the
  // separator kept. Any other first word is a job: its extension is dropped, the rest lower-cased,
  // and .DAT and .RPT added. "sc1" has no dot, so it is a job. "/r" sets reportOnly only beside a
  // scenery: "a.sc1"-style words with "/R" give true, "job.dat /r" gives false.
  const Case cases[] = {
      {{"job.dat", "/r"}, "job.DAT", "job.RPT", "", "", "", false},
      {{"MyJob"}, "myjob.DAT", "myjob.RPT", "", "", "", false},
      {{"a", "b"}, "a.DAT", "a.RPT", "", "", "", false},
      {{"c:\\fs\\scen\\area.sc1"},
       "EZC.DAT",
       "EZC.RPT",
       "c:\\fs\\scen\\",
       "c:\\fs\\scen\\area.sc1",
       "EZC.sc1",
       false},
      {{"a.sc1"}, "EZC.DAT", "EZC.RPT", "", "a.sc1", "EZC.sc1", false},
      {{"AREA.SC1", "/R"}, "EZC.DAT", "EZC.RPT", "", "area.sc1", "EZC.sc1", true},
      {{"scen/area.sc1", "/x"}, "EZC.DAT", "EZC.RPT", "scen/", "scen/area.sc1", "EZC.sc1", false},
      {{"sc1"}, "sc1.DAT", "sc1.RPT", "", "", "", false},
      // Only the last name's dot counts, whatever the folders on the way hold.
      {{"..\\jobs\\night"}, "..\\jobs\\night.DAT", "..\\jobs\\night.RPT", "", "", "", false},
      {{".\\night"}, ".\\night.DAT", ".\\night.RPT", "", "", "", false},
      {{"c:\\users\\jean.dupont\\night.job"},
       "c:\\users\\jean.dupont\\night.DAT",
       "c:\\users\\jean.dupont\\night.RPT",
       "",
       "",
       "",
       false},
      {{"../jobs.v2/Night"}, "../jobs.v2/night.DAT", "../jobs.v2/night.RPT", "", "", "", false},
      {{"..\\scen\\area.sc1", "/r"},
       "EZC.DAT",
       "EZC.RPT",
       "..\\scen\\",
       "..\\scen\\area.sc1",
       "EZC.sc1",
       true},
      // A dot in a folder does not make the word a scenery file.
      {{"old.sc1/xsc1"}, "old.sc1/xsc1.DAT", "old.sc1/xsc1.RPT", "", "", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words[0]);
    DerivedNames n = deriveFileNames(c.words);
    EXPECT_EQ(n.instructionFileName, c.dat);
    EXPECT_EQ(n.reportFileName, c.rpt);
    EXPECT_EQ(n.outDir, c.outDir);
    EXPECT_EQ(n.inputName, c.input);
    EXPECT_EQ(n.outputName, c.output);
    EXPECT_EQ(n.reportOnly, c.reportOnly);
  }
}

// The smallest accepted input: a 41-byte header and nine empty sections.
std::string minimalScenery() { return testing::SceneryBuilder().headerLength(41).build(); }

// The echo lines of a report, in order.
std::vector<std::string> echoLines(const std::string& report) {
  std::vector<std::string> lines;
  std::istringstream in(report);
  for (std::string line; std::getline(in, line);) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; "
    // Ref:" further along a line does not count.
    if (line.rfind(" Ref:", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// The scenery argument supplies the input, so the job text needs no "input" instruction of its
// own.
KavRun runJob(const std::string& dat) {
  return runKav({{"area.sc1", minimalScenery()}, {"EZC.DAT", dat}}, "area.sc1");
}

TEST(RunEndToEndTest, NoArgumentPrintsTwoLinesAndFails) {
  // An argument of blanks only holds no word, so it must end like an empty one.
  for (const char* args : {"", " \t "}) {
    KavRun run = runKav({}, args);
    EXPECT_EQ(run.stdoutText, "         requires a command line argument.\n\n");
    EXPECT_EQ(run.stderrText, "kav: try 'kav --help'\n");
    EXPECT_EQ(run.exitStatus, 2);
    EXPECT_TRUE(run.files.empty());
  }
}

// The options come before any job: a --help.DAT beside them is not run, and
// nothing is written but the text on stdout.
TEST(RunEndToEndTest, HelpAndVersionOptionsPrintTheirTextAndTouchNoFile) {
  // Each option has an instruction file of the same name, so an option mistaken for a job would
  // find something to run; comparing the files afterwards would then show what it wrote.
  const std::map<std::string, std::string> files = {{"--help.DAT", "end\r\n"},
                                                    {"-h.DAT", "end\r\n"},
                                                    {"--version.DAT", "end\r\n"},
                                                    {"--verbose.DAT", "end\r\n"}};
  KavRun help = runKav(files, "--help");
  EXPECT_EQ(help.stdoutText.rfind("usage: kav JOB ", 0), 0u) << help.stdoutText;
  EXPECT_NE(help.stdoutText.find("  --version      print the version and exit\n"),
            std::string::npos);
  EXPECT_NE(help.stdoutText.find("5 job not carried\nout in full, 6 (--strict only)"),
            std::string::npos);
  EXPECT_NE(help.stdoutText.find("nothing, 70 an internal error of kav.\n"), std::string::npos);
  EXPECT_NE(help.stdoutText.find("given as ./-name"), std::string::npos);
  // The other spellings are held against the text of the first run, so "-h", "/?" and a "--help"
  // with a further word must print exactly the same help.
  for (const char* args : {"--help", "-h", "/?", "--version", "--help extra"}) {
    KavRun run = runKav(files, args);
    EXPECT_EQ(run.exitStatus, 0) << args;
    EXPECT_EQ(run.stderrText, "") << args;
    EXPECT_EQ(run.files, files) << args;
    // KAV_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(run.stdoutText,
              std::string(args) == "--version" ? "kav " KAV_VERSION "\n" : help.stdoutText)
        << args;
  }
}

// Any other first word beginning with "--" is no job either: status 2, and
// the usage lines on stderr; so is "--strict" without a job after it.
TEST(RunEndToEndTest, UnknownOptionsAndAStrictWithoutJobAreRefused) {
  const std::map<std::string, std::string> files = {{"--verbose.DAT", "end\r\n"},
                                                    {"--.DAT", "end\r\n"}};
  const std::string usage = runKav({}, "--help").stdoutText;
  // The usage lines are the help text up to its first empty line. find gives the first of the two
  // line ends, and the + 1 keeps that one. Without an empty line npos + 1 wraps to 0 and the
  // result is empty, which the assertion below catches.
  const std::string usageLines = usage.substr(0, usage.find("\n\n") + 1);
  ASSERT_TRUE(usageLines.starts_with("usage: kav JOB ")) << usageLines;
  // "--strict --check job" is refused although a job name comes last: the word right after
  // "--strict" must be the job or scenery.
  const std::pair<const char*, const char*> cases[] = {
      {"--verbose", "kav: unknown option --verbose\n"},
      {"-- job", "kav: unknown option --\n"},
      {"--strict", "kav: --strict needs a job name or a scenery file\n"},
      {"--strict --check job", "kav: --strict needs a job name or a scenery file\n"},
  };
  for (const auto& [args, line] : cases) {
    KavRun run = runKav(files, args);
    EXPECT_EQ(run.exitStatus, 2) << args;
    EXPECT_EQ(run.stdoutText, "") << args;
    EXPECT_EQ(run.stderrText, line + usageLines) << args;
    EXPECT_EQ(run.files, files) << args;
  }
  // A job whose name begins with "-" is given with its folder.
  KavRun job = runKav({{"-job.DAT", "end\r\n"}}, "./-job");
  // With "./" in front the word no longer begins with "-", and the folder stays in the name that
  // is opened.
  EXPECT_NE(job.stdoutText.find("  Attempting to open ./-job.DAT (DAT file)\n"), std::string::npos)
      << job.stdoutText;
  EXPECT_TRUE(job.has("-job.RPT"));
}

TEST(RunEndToEndTest, StartsWithTheBannerAndTheDatFile) {
  // An empty job still runs to the end, so both the opening and the closing banner appear.
  KavRun run = runJob("");
  EXPECT_EQ(
      run.stdoutText.rfind("\n KAV ver 03 [E]\n\n\n  Attempting to open EZC.DAT (DAT file)\n", 0),
      0u);
  EXPECT_EQ(run.exitStatus, 0);
  std::string tail = "\n KAV ver 03 [E]\n";
  // Takes one character more than the tail, so the closing banner must follow an empty line and be
  // the last output. Output shorter than that would wrap the position, and substr would throw.
  EXPECT_EQ(run.stdoutText.substr(run.stdoutText.size() - tail.size() - 1), "\n" + tail);
  EXPECT_FALSE(run.has("kav.xxx"));
}

TEST(RunEndToEndTest, EndRulesDecideWhichItemsRun) {
  // One job text, the echo lines it must give and the text expected on stderr; rows that lose
  // nothing leave the warning at its empty default.
  struct Case {
    const char* name;
    std::string dat;
    std::vector<std::string> echoes;
    std::string warning = "";  // on stderr
  };
  const std::string kReport = " Ref: 0       Instruction: REPORT";
  const std::string kSaveLost =
      "kav: warning: the last item of EZC.DAT (\"save\", line 2) was not run: nothing follows "
      "its line end\n";
  // An item runs only if something follows its line end, and an empty line is enough: "save\r\n"
  // at the end becomes END, while "save\r\n\r\n" runs as Ref 1 with END as Ref 2. Ctrl-Z counts as
  // the end of the file, so the save before it is lost too. The warning is for a lost instruction
  // only, not for a comment or an "end". Empty lines and trailing commas take no Ref number. A tab
  // after a keyword turns the item into a comment, whereas a tab before it or quotes around it do
  // not.
  const Case cases[] = {
      {"empty file", "", {" Ref: 0       Instruction: END"}},
      {"last item without line end is replaced",
       "report\r\nsave",
       {kReport, " Ref: 1       Instruction: END"},
       kSaveLost},
      {"last item followed only by its line end is replaced",
       "report\r\nsave\r\n",
       {kReport, " Ref: 1       Instruction: END"},
       kSaveLost},
      {"an empty line after it lets it run",
       "report\r\nsave\r\n\r\n",
       {kReport, " Ref: 1       Instruction: SAVE", " Ref: 2       Instruction: END"}},
      {"Ctrl-Z ends the file",
       "report\r\nsave\r\n\x1A\r\nmore\r\n",
       {kReport, " Ref: 1       Instruction: END"},
       kSaveLost},
      {"End in any case, nothing after it is read",
       "report\r\n End \r\nsave\r\n\r\n",
       {kReport, " Ref: 1       Instruction: END"}},
      {"a last end is no loss", "report\r\nend\r\n", {kReport, " Ref: 1       Instruction: END"}},
      {"a last comment is no loss",
       "report,,\r\nhello world\r\n\r\ndone\r\n",
       {kReport, " Ref: 1       Comment: hello world", " Ref: 2       Instruction: END"}},
      {"quoted keyword and tabs",
       "\"report\"\r\nsave\t\r\n\tREPORT\r\n\r\n",
       {kReport, " Ref: 1       Comment: save\t", " Ref: 2       Instruction: REPORT",
        " Ref: 3       Instruction: END"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KavRun run = runJob(c.dat);
    // A lost save is no save that ran: the status stays 0.
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(echoLines(run.file("EZC.RPT")), c.echoes);
    // Compared in full, so an unexpected warning fails a row as surely as a missing one.
    EXPECT_EQ(run.warnings(), c.warning);
  }
}

// The same rule at the end of a macro file: its last keyword is lost, with
// the warning naming the macro file; the main file goes on.
TEST(RunEndToEndTest, LastItemOfAMacroFileWarns) {
  KavRun run = runKav({{"area.sc1", minimalScenery()},
                       {"EZC.DAT", "report\r\nmacro,m\r\nreport\r\n\r\n"},
                       {"m.mac", "north,5\r\nreport"}},
                      "area.sc1");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.warnings(),
            "kav: warning: the last item of m.mac (\"report\", line 2) was not run: nothing "
            "follows its line end\n");
  // The Ref numbers run on through the macro and back: the END at Ref 3 closes only the macro
  // file, and the main file continues at Ref 4.
  EXPECT_EQ(echoLines(run.file("EZC.RPT")),
            (std::vector<std::string>{
                " Ref: 0       Instruction: REPORT", " Ref: 1       Instruction: MACRO",
                " Ref: 2       Instruction: NORTH", " Ref: 3       Instruction: END",
                " Ref: 4       Instruction: REPORT", " Ref: 5       Instruction: END"}));
}

TEST(RunEndToEndTest, MissingInstructionFileIsAnEnvironmentError) {
  KavRun run = runKav({}, "job");
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_NE(run.stderrText.find("job.DAT"), std::string::npos) << run.stderrText;
  // The search starts at 20 to pass over the opening banner, whose text ends before that; a hit
  // would be the closing banner, which a run stopped this early must not print.
  EXPECT_EQ(run.stdoutText.find(" KAV ver 03 [E]\n", 20), std::string::npos);

  // Neither an existing scenery nor "/R" replaces the instruction file: EZC.DAT is still required,
  // and the report must not be created when it is missing.
  KavRun report_only = runKav({{"AREA.SC1", minimalScenery()}}, "AREA.SC1 /R");
  EXPECT_EQ(report_only.exitStatus, 3);
  EXPECT_NE(report_only.stderrText.find("EZC.DAT"), std::string::npos);
  EXPECT_FALSE(report_only.has("EZC.RPT"));
}

TEST(RunEndToEndTest, InstructionFileFoundIgnoringCase) {
  KavRun run = runKav(
      {{"area.sc1", minimalScenery()}, {"JOB.dat", "input,area.sc1\r\nreport\r\n\r\n"}}, "Job");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  // The report takes its name from the lower-cased argument, not from the spelling of JOB.dat on
  // disk.
  EXPECT_TRUE(run.has("job.RPT"));
}

TEST(RunEndToEndTest, SeveralCaseMatchesOfTheInstructionFileAreSaidAsSuch) {
  // Where the file system ignores case, the second file would overwrite the first and no ambiguity
  // could arise.
  if (!testing::tempFolderKeepsLetterCase()) GTEST_SKIP() << "case twins cannot be two files here";
  KavRun run = runKav({{"Out/JOB.DAT", "report\r\n"}, {"Out/Job.dat", "report\r\n"}}, "out/job");
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.stderrText,
            "kav: cannot open out/job.DAT (DAT file): several files match when case is ignored\n");
}

// The message names the instruction as written and the line it starts on:
// CR LF, a lone LF and a lone CR each end a line.
TEST(RunEndToEndTest, ValuesRunningPastTheEndNameTheInstructionAndItsLine) {
  struct Case {
    const char* name;
    std::string dat;
    std::map<std::string, std::string> more;
    std::string message;
  };
  const Case cases[] = {
      {"values on the same line",
       "report\r\ncolor,1\r\n\r\n",
       {},
       "kav: EZC.DAT ends inside the values of \"color\" (line 2)\n"},
      {"after empty lines, in any case, blanks dropped",
       "report\r\n\r\n\r\n  CoLor  \r\n\r\n",
       {},
       "kav: EZC.DAT ends inside the values of \"CoLor\" (line 4)\n"},
      {"lone line ends count as lines",
       "report\r\nx\nab\rc\r\ncolor,1\r\n\r\n",
       {},
       "kav: EZC.DAT ends inside the values of \"color\" (line 5)\n"},
      {"in a macro file",
       "report\r\nmacro,m\r\n\r\n",
       {{"m.mac", "x\r\n\r\ncolor,1\r\n\r\n"}},
       "kav: m.mac ends inside the values of \"color\" (line 3)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, std::string> files = c.more;
    files["area.sc1"] = minimalScenery();
    files["EZC.DAT"] = c.dat;
    KavRun run = runKav(files, "area.sc1");
    EXPECT_EQ(run.exitStatus, 3);
    // Only the end is compared, because a job with lone line ends may have a warning about them
    // ahead of this message.
    EXPECT_TRUE(run.stderrText.ends_with(c.message)) << run.stderrText;
  }
}

TEST(RunEndToEndTest, LoneLineFeedsWarnOnceAndJoinLines) {
  KavRun run = runJob("report\r\nab\ncd\nef\r\n\r\n");
  EXPECT_EQ(run.warnings(),
            "kav: warning: EZC.DAT has line ends without CR; such lines are read as one item\n");
  // The line feeds vanish without a blank in their place, so three lines become one comment with a
  // single Ref number.
  EXPECT_EQ(echoLines(run.file("EZC.RPT"))[1], " Ref: 1       Comment: abcdef");
}

// The argument is lower-cased, but the folder on disk keeps its own case: the
// input is found in it and the files kav creates go into it.
TEST(RunEndToEndTest, SceneryArgumentInAMixedCaseFolder) {
  KavRun run =
      runKav({{"Scen/AREA.SC1", minimalScenery()}, {"EZC.DAT", "save\r\n\r\n"}}, "Scen\\AREA.SC1");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  // The "save" has an empty line after it, so it really runs and writes the output into the folder
  // as spelled on disk.
  EXPECT_TRUE(run.has("Scen/EZC.sc1"));
  EXPECT_FALSE(run.has("Scen/kav.xxx"));
  // The message shows the lower-cased name with the backslash as typed, although the folder found
  // on disk is "Scen".
  EXPECT_NE(run.stdoutText.find("  Attempting to open scen\\kav.xxx (temporary file)\n"),
            std::string::npos);
}

// A dot in a folder of the job word is no extension: the job in jobs.v2 is
// read, and its report goes beside it.
TEST(RunEndToEndTest, JobInAFolderWithADot) {
  KavRun run = runKav(
      {{"area.sc1", minimalScenery()}, {"jobs.v2/night.DAT", "input,area.sc1\r\nreport\r\n\r\n"}},
      "jobs.v2\\Night");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_NE(run.stdoutText.find("  Attempting to open jobs.v2\\night.DAT (DAT file)\n"),
            std::string::npos)
      << run.stdoutText;
  EXPECT_TRUE(run.has("jobs.v2/night.RPT"));
}

TEST(RunEndToEndTest, InstructionFileThatIsAFolderNamesTheCause) {
  // A file entry below "job.DAT/" makes job.DAT itself a folder, so the name exists but cannot be
  // read as a file.
  KavRun run = runKav({{"job.DAT/x", ""}}, "job");
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.stderrText, "kav: cannot open job.DAT (DAT file): Is a directory\n");
}

// One warning per file, however often a macro file is read again.
TEST(RunEndToEndTest, LoneLineFeedWarningOncePerMacroFile) {
  KavRun run = runKav({{"area.sc1", minimalScenery()},
                       {"EZC.DAT", "report\r\nmacro,m\r\nmacro,m\r\n\r\n"},
                       {"m.mac", "a\nb\r\n\r\n"}},
                      "area.sc1");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.warnings(),
            "kav: warning: m.mac has line ends without CR; such lines are read as one item\n");
  // The macro's comment appears at Ref 2 and again at Ref 5, which proves that m.mac was read
  // twice while its warning came once.
  EXPECT_EQ(echoLines(run.file("EZC.RPT")),
            (std::vector<std::string>{
                " Ref: 0       Instruction: REPORT", " Ref: 1       Instruction: MACRO",
                " Ref: 2       Comment: ab", " Ref: 3       Instruction: END",
                " Ref: 4       Instruction: MACRO", " Ref: 5       Comment: ab",
                " Ref: 6       Instruction: END", " Ref: 7       Instruction: END"}));
}

}  // namespace
}  // namespace kav
