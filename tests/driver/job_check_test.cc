// `kav --check`: each kind of finding with its file and line, files that give
// none, and the exit statuses.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "driver/in_process_run.h"
#include "driver/keyword_table.h"

#include "testing/every_action_job.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::datLines;
using testing::runKav;

// Polygons of colours 3 and 4, a river, a road and a building: every job of
// the tables below finds something in each class it works on.
std::string area() {
  // The two polygons share one position and differ only in colour, so a selection such as
  // find,color,4 has one polygon to take and one to leave. A new row that works on another class
  // of object needs a record of that class here.
  return testing::SceneryBuilder()
      .centre(16384, 16384)
      .add(testing::Record(2, 40).position(1000, 2000).colour(3).range(10))
      .add(testing::Record(2, 40).position(1000, 2000).colour(4).range(10))
      .add(testing::Record(3, 40).position(1000, 2000))
      .add(testing::Record(4, 40).position(1000, 2000))
      .add(testing::Record(9, 60).position(1000, 2000))
      .build();
}

// The expected stdout as one text: each finding ends in a newline and an empty list gives "".
// Comparing it whole pins the order and the number of the findings as well as their words, so an
// extra or repeated finding fails the test too.
std::string lines(const std::vector<std::string>& findings) {
  std::string text;
  for (const std::string& f : findings) text += f + "\n";
  return text;
}

// One row of the tables below, filled as an aggregate in member order. The last two members have
// defaults, so a row may stop after its findings; a row that gives its own `args` must also write
// out `notRead`, with "" when the scenery is read.
struct CheckCase {
  const char* what;
  // Keyed by the path in the test folder. The loops assign area.sc1 after copying this map, so an
  // entry of that name in a row would be replaced.
  std::map<std::string, std::string> files;  // area.sc1 is added
  std::vector<std::string> findings;         // stdout, one line each
  // Only the reason that stands inside the parentheses; notReadLine() puts the fixed words around
  // it.
  std::string notRead = "";                  // why the scenery was not read (stderr)
  std::string args = "--check job";
};

// The line on stderr of a check that could not read the scenery.
std::string notReadLine(const std::string& why) {
  // An empty reason gives an empty line, so the comparison with stderr then demands that the check
  // printed nothing there. The reason "no \"input\" names it" gives: kav: the scenery was not read
  // (no "input" names it): the findings are those of the job alone.
  return why.empty() ? ""
                     : "kav: the scenery was not read (" + why +
                           "): the findings are those of the job alone\n";
}

// Each file gives exactly its findings and status 1.
TEST(JobCheckTest, ReportsEachMistakeWithItsFileAndLine) {
  const CheckCase cases[] = {
      {"near keywords",
       {{"job.DAT", datLines({"input,area", "rivr", "all", "polly", "SAVE\t", "poly", "end"})}},
       {"job.DAT:2: warning: \"rivr\" is read as a comment; did you mean \"river\"?",
        "job.DAT:4: warning: \"polly\" is read as a comment; did you mean \"poly\"?",
        "job.DAT:5: warning: \"SAVE\t\" is read as a comment; did you mean \"save\"?"}},
      {"two keywords one edit away",
       {{"job.DAT", datLines({"input,area", "lins", "end"})}},
       {"job.DAT:2: warning: \"lins\" is read as a comment; did you mean \"line\" or \"lines\"?"}},
      {"a selection word nothing takes, and the action that refuses it",
       {{"job.DAT", datLines({"input,area", "find,colour,4", "poly", "end"})}},
       {"job.DAT:2: warning: \"colour\" is not a selection any action takes; did you mean "
        "\"color\"?",
        "job.DAT:3: warning: \"poly\" does not take the selection \"colour\"; the run asks "
        "\"COLOUR is not a valid option (POLY)\""}},
      {"no selection before an action; hazard refuses all, building takes it",
       {{"job.DAT", datLines({"input,area", "Poly", "all", "hazard", "all", "building", "end"})}},
       {"job.DAT:2: warning: \"Poly\" does not take the selection \"none\"; the run asks \"NONE "
        "is not a valid option (POLY)\"",
        "job.DAT:4: warning: \"hazard\" does not take the selection \"all\"; the run asks \"ALL "
        "is not a valid option (HAZARD)\""}},
      {"a keyword taken as a value",
       {{"job.DAT", datLines({"input,area", "output,out", "delete", "save", "end"})}},
       {"job.DAT:3: warning: \"delete\": there is no class 0; the run writes \"Instruction "
        "skipped (no such object type)\"",
        "job.DAT:4: warning: \"save\" is read as a value of \"delete\" and is not run",
        "job.DAT:5: warning: \"end\" is read as a value of \"delete\" and is not run"}},
      {"numbers that are not",
       {{"job.DAT", datLines({"input,area", "north,abc", "east,,16384", "heading,&H", "rel,x1,5",
                              "north", "e", "end"})}},
       {"job.DAT:2: warning: \"abc\" is not a number; \"north\" reads it as 0",
        "job.DAT:3: warning: \"\" is not a number; \"east\" reads it as 0",
        "job.DAT:4: warning: \"&H\" is not a number; \"heading\" reads it as 0",
        "job.DAT:5: warning: \"x1\" is not a number; \"rel\" reads it as 0",
        "job.DAT:7: warning: \"e\" is read as a value of \"north\" and is not run"}},
      {"the last item is not run",
       {{"job.DAT", datLines({"input,area", "output,out", "save"})}},
       {"job.DAT:3: warning: \"save\" is not run: nothing follows its line end"}},
      {"the last item without a line end",
       {{"job.DAT", "input,area\r\noutput,out\r\nsave"}},
       {"job.DAT:3: warning: \"save\" is not run: nothing follows its line end"}},
      {"lone LF line ends",
       {{"job.DAT", "input,area\r\nrem one\nrem two\r\nend\r\n"}},
       {"job.DAT:2: warning: line end without CR; such lines are read as one item"}},
      {"a quote not closed",
       {{"job.DAT", datLines({"input,area", "msg1,\"Tower", "com", "end"})}},
       {"job.DAT:2: warning: quote not closed; the item runs to the end of the file"}},
      {"the file ends inside the values",
       {{"job.DAT", datLines({"input,area", "all", "color,4,5"})}},
       {"job.DAT:3: warning: the file ends inside the values of \"color\""},
       "the job ends before the working files open"},
      {"a macro file that does not exist",
       {{"job.DAT", datLines({"input,area", "macro,tower", "dir", "end"})}},
       {"job.DAT:2: warning: macro file \"tower.mac\" does not exist",
        "job.DAT:3: warning: macro file \"dir.mac\" does not exist"}},
      {"a library file that does not exist, looked for in libdir",
       {{"job.DAT",
         datLines({"input,area", "libdir,lib", "lib,tower", "replace,gate,2,mast.sc0", "end"})},
        {"lib/TOWER.SC0", "x"}},
       {"job.DAT:4: warning: library file \"lib\\mast.sc0\" does not exist; the run asks "
        "whether to go on"}},
      {"an input that does not exist, looked for in indir",
       {{"job.DAT", datLines({"indir,in", "input,area", "all", "poly", "end"})}},
       {"job.DAT:2: warning: input file \"in\\area.sc1\" does not exist"},
       "input file \"in\\area.sc1\" does not exist"},
      {"no input at all",
       {{"job.DAT", datLines({"Note", "report", "end"})}},
       {"job.DAT:2: warning: the working files open here, but no \"input\" has named the "
        "scenery file"},
       "no \"input\" names it"},
      {"save before any output",
       {{"job.DAT", datLines({"input,area", "save", "output,out", "save", "end"})}},
       {"job.DAT:2: warning: \"save\" comes before any \"output\": the run has no output file"}},
      {"directories and input after the files open",
       {{"job.DAT", datLines({"input,area", "report", "outdir,out", "indir,in", "libdir,lib",
                              "input,area", "end"})}},
       {"job.DAT:3: warning: \"outdir\" does nothing once the working files are open",
        "job.DAT:4: warning: \"indir\" does nothing once the working files are open",
        "job.DAT:6: warning: \"input\" does nothing once the working files are open"}},
      {"empty folder values, as an empty variable in a batch script gives",
       {{"job.DAT", datLines({"outdir,", "libdir,\"\"", "indir", "", "input,area", "end"})}},
       {"job.DAT:1: warning: empty folder value: the files go to the root folder",
        "job.DAT:2: warning: empty folder value: the files go to the root folder",
        "job.DAT:3: warning: empty folder value: the files go to the root folder",
        "job.DAT:5: warning: input file \"\\area.sc1\" does not exist"},
       "input file \"\\area.sc1\" does not exist"},
      {"what a macro file cannot do, named in the macro file",
       {{"job.DAT", datLines({"libdir,lib", "input,area", "output,out", "macro,p", "end"})},
        {"p.mac", datLines({"rivr", "output,x", "save", "macro,other", "libdir,l2", "end"})}},
       {"p.mac:1: warning: \"rivr\" is read as a comment; did you mean \"river\"?",
        "p.mac:2: warning: \"output\" does nothing inside a macro file",
        "p.mac:3: warning: \"save\" does nothing inside a macro file",
        "p.mac:4: warning: \"macro\" does nothing inside a macro file",
        "p.mac:5: warning: \"libdir\" does nothing inside a macro file once its directory is set"}},
      {"files in the order the job reaches them, each by line",
       {{"job.DAT", datLines({"input,nothere", "macro,place", "end"})},
        {"place.mac", datLines({"Note", "rivr", "end"})}},
       {"job.DAT:1: warning: input file \"nothere.sc1\" does not exist",
        "place.mac:2: warning: \"rivr\" is read as a comment; did you mean \"river\"?"},
       "input file \"nothere.sc1\" does not exist"},
      {"the end of a macro file opens the working files",
       {{"job.DAT", datLines({"macro,place", "input,area", "end"})}, {"place.mac", "end\r\n"}},
       {"job.DAT:1: warning: the working files open here, but no \"input\" has named the "
        "scenery file",
        "job.DAT:2: warning: \"input\" does nothing once the working files are open"},
       "no \"input\" names it"},
      {"a selection made inside a macro file ends with it, as the run resets",
       {{"job.DAT", datLines({"input,area", "macro,pick", "poly", "end"})},
        {"pick.mac", datLines({"#,1", "end"})}},
       {"job.DAT:3: warning: \"poly\" does not take the selection \"none\"; the run asks "
        "\"NONE is not a valid option (POLY)\""}},
      {"a macro file named on the command line is checked on its own",
       {{"job.DAT", datLines({"input,area", "end"})}, {"spare.mac", datLines({"rivr", "end"})}},
       {"spare.mac:1: warning: \"rivr\" is read as a comment; did you mean \"river\"?"},
       "",
       "--check job.DAT spare"},
  };
  // The four expectations hold for each row together: findings go to stdout, the note on unread
  // scenery goes to stderr, and the status stays 1 whether or not the scenery could be read.
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, because the rows are const and because the same map serves twice: as the folder's
    // contents before the run and as what must still be there after it.
    std::map<std::string, std::string> files = c.files;
    files["area.sc1"] = area();
    testing::KavRun run = runKav(files, c.args);
    EXPECT_EQ(run.stdoutText, lines(c.findings));
    EXPECT_EQ(run.stderrText, notReadLine(c.notRead));
    EXPECT_EQ(run.exitStatus, 1);
    // Map equality compares names and contents, so a report, a backup or a changed scenery file
    // left by the check would show here. The jobs contain "save" and "report", which a real run
    // would act on.
    EXPECT_EQ(run.files, files) << "the check wrote or removed a file";
  }
}

// A finding names its file by the path the command line or the job gave, so
// that an editor opened where the check ran finds it: on POSIX systems as
// the file is found (its case from the disk), on Windows as written, with the
// system's "\".
TEST(JobCheckTest, FindingsNameFilesAsAnEditorOpensThem) {
  // Whether the temp folder keeps letter case decides which of the two naming rules is expected,
  // so one test body serves both kinds of system.
  const bool windows = !testing::tempFolderKeepsLetterCase();
  testing::KavRun run =
      runKav({{"area.sc1", area()},
              {"jobs/night.DAT", datLines({"input,area", "macro,jobs\\SUB\\Row", "rivr", "end"})},
              {"jobs/sub/row.mac", datLines({"polly", "end"})}},
             "--check jobs/night");
  const std::string job = windows ? "jobs\\night.DAT" : "jobs/night.DAT";
  // The job writes jobs\SUB\Row and the disk holds jobs/sub/row.mac. Where case is kept, the
  // finding must show the disk's spelling and slashes; otherwise it shows the job's spelling with
  // .mac added.
  const std::string macro = windows ? "jobs\\SUB\\Row.mac" : "jobs/sub/row.mac";
  EXPECT_EQ(run.stdoutText,
            job + ":3: warning: \"rivr\" is read as a comment; did you mean \"river\"?\n" + macro +
                ":1: warning: \"polly\" is read as a comment; did you mean \"poly\"?\n");
}

// Values that read as the writer meant, selections taken, a run ended by its
// own "end": nothing to say, status 0.
TEST(JobCheckTest, CleanFilesGiveNoFinding) {
  // Several rows are near twins of rows that give findings above. `id,"save"` quotes the keyword
  // it takes as a value, while the bare "save" after "delete" is reported; "rivr" after the "end"
  // of place.mac is past the last item read; and place.mac may set libdir because the job has not.
  // The EZC.DAT rows name no input or output themselves, yet "save" is no finding, as the argument
  // supplies both.
  const CheckCase cases[] = {
      {"values of every kind",
       {{"job.DAT", datLines({"Example: rem", "input,area",    "output,out", "find,exact,2,1",
                              "locate",       "custom,0",      "15",         "find,all",
                              "river",        "#,&h1",         "road",       "units,nm",
                              "size,2",       "find,range,.5", "poly",       "patch,3,7",
                              "find,color,4", "patch",         "type,2",     "import,part.obj",
                              "exact,2,1",    "delete",        "freq,122.8", "msg1,\"a, b\"",
                              "id,\"save\"",  "msg2",          "com",        "libdir",
                              "lib",          "com",           "save",       "end"})}},
       {}},
      {"a scenery-file argument names input and output",
       {{"EZC.DAT", datLines({"all", "poly", "save", "end"})}},
       {},
       "",
       "--check AREA.SC1"},
      {"and its report-only word",
       {{"EZC.DAT", datLines({"all", "poly", "save", "end"})}},
       {},
       "",
       "--check AREA.SC1 /R"},
      {"a macro file that may set a directory not yet set",
       {{"job.DAT", datLines({"input,area", "output,out", "macro,place", "save", "end"})},
        {"place.mac", datLines({"libdir,lib", "north,100", "end", "rivr"})}},
       {}},
      {"UTF-16 files, as Notepad saves \"Unicode\"",
       {{"job.DAT",
         testing::utf16File(datLines({"input,area", "macro,place", "all", "poly", "end"}))},
        {"place.mac", testing::utf16File(datLines({"north,100", "end"}), true)}},
       {}},
      // "lin" and "rod" are one edit from "line" and "road", but a word of
      // three letters is as likely a note.
      {"comments of three letters near a keyword",
       {{"job.DAT", datLines({"input,area", "lin", "rod", "Rem", "report", "end"})}},
       {}},
      {"the last item is a comment or end, a quoted comment is meant",
       {{"job.DAT", datLines({"input,area", "report", "\"rivr\"", "the end"})}},
       {}},
  };
  // Unlike the loop above, this one does not look at `findings` or `notRead`: the expected texts
  // are always empty and the status 0. An expectation written into a row here would not be
  // compared with anything.
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> files = c.files;
    files["area.sc1"] = area();
    testing::KavRun run = runKav(files, c.args);
    EXPECT_EQ(run.stdoutText, "");
    // An empty stderr also shows that the scenery was read, since the note saying it was not would
    // appear here.
    EXPECT_EQ(run.stderrText, "");
    EXPECT_EQ(run.exitStatus, 0);
  }
}

// Long jobs that run every action, the parameters of each before it, with a
// macro, a library and an import file beside them.
TEST(JobCheckTest, EveryActionJobChecksClean) {
  std::vector<std::string> body = testing::everyActionBody();
  // The second pass starts from whatever selection and parameters the first one left, with the
  // working files already open, so it reaches findings that a single pass from a fresh state
  // cannot. The lines are inserted from `body`, not from `twice` itself, whose iterators the
  // growth could invalidate.
  std::vector<std::string> twice = body;
  twice.insert(twice.end(), body.begin(), body.end());
  for (const auto& job : {testing::jobText(body), testing::jobText(twice)}) {
    testing::KavRun run =
        runKav(testing::jobFiles(testing::everyClassArea().build(), job), "--check job");
    EXPECT_EQ(run.stdoutText, "");
    EXPECT_EQ(run.exitStatus, 0);
  }
}

// The job that runs every action is the base of the checker's reset test,
// the hostile-input tests and the nothing-lost tests: a new action needs
// its lines there.
TEST(JobCheckTest, TheEveryActionJobRunsEveryActionOfTheTable) {
  std::set<std::string> listed;
  // A set, so an action with several entries in the list counts once and the count below is 0 or
  // 1.
  for (const testing::ActionLines& a : testing::everyAction()) listed.insert(a.action);
  // The comparison runs from the table to the list only, and by the row's main name: an alias
  // needs no lines of its own, and an entry that matches no row is not noticed.
  for (const KeywordRow& row : keywordTable()) {
    if (row.kind != KeywordKind::kAction) continue;
    EXPECT_EQ(listed.count(std::string(row.name)), 1u)
        << "\"" << row.name
        << "\" has no lines in everyAction() (tests/testing/every_action_job.cc)";
  }
}

// The word of the question `text` shows for POLY ("NONE" in "NONE is not a
// valid option (POLY)"), or "" when it shows none.
std::string polyQuestionWord(const std::string& text) {
  // Serves both texts. The checker quotes the question, so its word follows a quote mark, while in
  // other text it follows a space; the backward search stops at either. In `the run asks "NONE is
  // not a valid option (POLY)"` it stops at the quote before NONE, and the word starts one further
  // on. Only the first question in the text counts.
  const std::string tail = " is not a valid option (POLY)";
  const size_t at = text.find(tail);
  if (at == std::string::npos) return "";
  const size_t start = text.find_last_of(" \"", at - 1) + 1;
  return text.substr(start, at - start);
}

// After each action the checker holds the selection the run holds: a "poly"
// after it is refused with the same word ("NONE" after an action that resets
// the parameters, "ALL" after one that keeps them).
TEST(JobCheckTest, TheCheckerKnowsWhichActionsResetTheSelection) {
  std::vector<testing::ActionLines> actions = testing::everyAction();
  // Adds the alias form, `lib` with the value `tower`, to this test's own copy of the list.
  actions.push_back({"library", {"lib", "tower"}});
  const std::string area = testing::everyClassArea().build();
  for (const testing::ActionLines& action : actions) {
    // Nothing after "end" is run, so a "poly" behind it could not show the selection.
    if (action.action == "end") continue;
    SCOPED_TRACE(action.action);
    // Starting from "all" is what makes a reset visible: with no selection at the start, an action
    // that resets and one that keeps would both leave NONE.
    std::vector<std::string> body = {"all"};
    body.insert(body.end(), action.lines.begin(), action.lines.end());
    body.push_back("poly");
    std::map<std::string, std::string> files = testing::jobFiles(area, testing::jobText(body));
    // The action may ask a question of its own before "poly" does, so there are several yes
    // answers; without them the run might stop before it reaches "poly". The check beside it gets
    // no input.
    testing::KavRun run = runKav(files, "job", "y\ny\ny\ny\n");
    testing::KavRun check = runKav(files, "--check job");
    // Only the word is compared, so other findings on the action's lines do not matter. When
    // neither side shows a question both words are "", which counts as agreement.
    EXPECT_EQ(polyQuestionWord(check.stdoutText), polyQuestionWord(run.stdoutText))
        << check.stdoutText;
  }
}

// In-process runs (the fuzz targets check every fuzzed job) give what the
// program gives.
TEST(JobCheckTest, RunsInProcessAsTheProgramDoes) {
  testing::TempDir dir;
  dir.write("job.DAT", datLines({"rivr", "end"}));
  // One command line for each failing status: "rivr" is a finding (1), no file after --check is a
  // usage error (2), and a job that does not exist cannot be opened (3).
  for (const char* args : {"--check job", "--check", "--check nothere"}) {
    SCOPED_TRACE(args);
    testing::KavRun program = testing::runKavIn(dir, args, "", false);
    // Both runs work in the same folder, and the program's own output is the expected value, so a
    // reworded message needs no change here.
    RunResult call = runInProcess({args, dir.path(), ""});
    EXPECT_EQ(call.exitStatus, program.exitStatus);
    EXPECT_EQ(call.consoleText, program.stdoutText);
    EXPECT_EQ(call.errorText, program.stderrText);
  }
}

TEST(JobCheckTest, AFileThatCannotBeReadIsStatusThree) {
  // The folder is empty. The message names job.DAT although the command line says only "job", so
  // the extension is added before the file is opened.
  testing::KavRun run = runKav({}, "--check job");
  EXPECT_EQ(run.stdoutText, "");
  EXPECT_EQ(run.stderrText, "kav: cannot open job.DAT (DAT file): No such file or directory\n");
  EXPECT_EQ(run.exitStatus, 3);
  // Naming no file at all is a mistake in the command line and has its own status, apart from the
  // 3 of a file that cannot be opened.
  run = runKav({}, "--check");
  EXPECT_EQ(run.exitStatus, 2);
}

}  // namespace
}  // namespace kav
