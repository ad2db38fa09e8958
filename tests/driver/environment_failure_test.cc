// The environment failing under a run: limits and full disks, closed
// standard descriptors, a second run in the same folder, FIFOs and dangling
// links as names, an input that shrinks. Each on the real binary: whatever
// happens, the files kav reads stay as they were, and no file it writes is
// left looking whole when it is not.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/run_end.h"

#include "run/run_state.h"

#include "store/replacement_store.h"
#include "store/replacement_store_internal.h"

#include "testing/kav_runner.h"
#include "testing/sample_scenery.h"
#include "testing/scenery_builder.h"
#include "testing/test_run.h"

namespace kav {
namespace {

using testing::datLines;
using testing::filesIn;
using testing::KavProcess;
using testing::KavRun;
using testing::Record;
using testing::runKav;
using testing::runKavIn;
using testing::RunOptions;
using testing::sampleScenery;
using testing::SceneryBuilder;
using testing::TempDir;

constexpr char kBanner[] = " KAV ver 03 [E]\n";

// True when the run shows the banner again after the one it starts with.
bool endBannerShown(const KavRun& run) {
  return run.stdoutText.find(kBanner, 20) != std::string::npos;
}

// True when a sibling of a save ("out.sc1.kav-123") is left in the files.
bool siblingLeft(const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    if (name.find(".kav-") != std::string::npos) return true;
  }
  return false;
}

// About 60 KB: three large buildings.
std::string largeScenery() {
  SceneryBuilder builder = sampleScenery();
  for (int i = 0; i < 3; ++i) builder.add(Record(9, 20000).position(13, 14));
  return builder.build();
}

// A listing far longer than the report's buffer.
std::string manyObjects() {
  SceneryBuilder builder = sampleScenery();
  for (int i = 0; i < 400; ++i) builder.add(Record(7, 30).position(i, i));
  return builder.build();
}

const std::string kSaveJob = datLines({"input", "area", "output", "out", "report", "save", "end"});

struct WriteFailureCase {
  const char* name;
  std::string input;
  long limit;  // bytes; 0: one byte less than the report of a run without a limit
  std::string message;
  bool listingKept;  // the report holds the whole listing
};

// A file-size limit (ulimit -f) on each file kav writes: without SIGXFSZ
// ignored the process died of it mid-save, with the console and the report
// unwritten and a part of the output on disk.
TEST(EnvironmentFailureTest, FileSizeLimitIsAWriteErrorOfTheFileItStops) {
  const WriteFailureCase cases[] = {
      {"output", largeScenery(), 20000, "kav: cannot write out.sc1 (output file): File too large\n",
       true},
      {"report, written whole only at the end", sampleScenery().build(), 0,
       "kav: cannot write job.RPT (report file): File too large\n", false},
      {"report, while listing", manyObjects(), 8000,
       "kav: cannot write job.RPT (report file): File too large\n", false},
  };
  for (const WriteFailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::map<std::string, std::string> files = {{"area.sc1", c.input}, {"job.DAT", kSaveJob}};
    const KavRun normal = runKav(files, "job");
    // Past the default size limit of 60000 bytes the job is cut short.
    ASSERT_EQ(normal.exitStatus, c.input.size() > 60000 ? 5 : 0) << normal.stderrText;
    RunOptions options;
    options.fileSizeLimit =
        c.limit > 0 ? c.limit : static_cast<long>(normal.file("job.RPT").size()) - 1;
    ASSERT_LT(normal.stdoutText.size(), static_cast<size_t>(options.fileSizeLimit));

    TempDir dir;
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    KavRun run = runKavIn(dir, "job", "", true, options);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.stderrText, c.message);
    EXPECT_FALSE(endBannerShown(run)) << run.stdoutText;
    EXPECT_FALSE(siblingLeft(run.files));
    EXPECT_EQ(run.file("area.sc1"), c.input);
    EXPECT_EQ(run.file("job.DAT"), kSaveJob);
    if (c.listingKept) {
      EXPECT_FALSE(run.has("out.sc1"));
      const std::string& report = normal.file("job.RPT");
      const std::string listing = report.substr(0, report.find(" Ref: 2"));
      EXPECT_TRUE(run.file("job.RPT").starts_with(listing));
    }
  }
}

// An export that a file-size limit stops leaves the earlier file of that name
// whole and no partial file beside it.
TEST(EnvironmentFailureTest, FailedExportKeepsTheEarlierFile) {
  SceneryBuilder builder = sampleScenery();
  builder.add(Record(9, 20000));
  const std::string input = builder.build();
  const std::string dat =
      datLines({"input", "area", "output", "out", "export", "obj.exp", "9", "2", "save", "end"});
  TempDir dir;
  dir.write("area.sc1", input);
  dir.write("job.DAT", dat);
  dir.write("obj.exp", "earlier");
  RunOptions options;
  options.fileSizeLimit = 16 * 1024;
  KavRun run = runKavIn(dir, "job", "", true, options);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.stderrText, "kav: cannot write obj.exp (Export file): File too large\n");
  EXPECT_EQ(run.file("obj.exp"), "earlier");
  EXPECT_FALSE(siblingLeft(run.files));
  EXPECT_EQ(run.file("area.sc1"), input);
}

// A small file system mounted for the test (needs the right to mount, which
// root has); the output and kav.xxx go there, the report stays outside.
TEST(EnvironmentFailureTest, FullFileSystemIsAWriteErrorOfTheOutput) {
  TempDir dir;
  const std::string full = dir.path() + "/full";
  std::filesystem::create_directory(full);
  if (mount("tmpfs", full.c_str(), "tmpfs", 0, "size=32k") != 0) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  const std::string input = largeScenery();
  const std::string dat =
      datLines({"input", "area", "outdir", "full", "output", "out", "report", "save", "end"});
  dir.write("area.sc1", input);
  dir.write("job.DAT", dat);
  KavRun run = runKavIn(dir, "job", "", true);
  std::map<std::string, std::string> left = filesIn(full);
  umount2(full.c_str(), MNT_DETACH);
  EXPECT_EQ(run.exitStatus, 3);
  EXPECT_EQ(run.stderrText,
            "kav: cannot write full\\out.sc1 (output file): No space left on device\n");
  EXPECT_FALSE(endBannerShown(run));
  // kav.xxx stays, as after every abnormal end; nothing of the output does.
  EXPECT_EQ(left, (std::map<std::string, std::string>{{"kav.xxx", ""}}));
  EXPECT_NE(run.file("job.RPT").find(" Source file... area.sc1\n"), std::string::npos);
  EXPECT_EQ(run.file("area.sc1"), input);
  EXPECT_EQ(run.file("job.DAT"), dat);
}

// No handler writes replacement bytes yet, so the temporary file's write
// error is shown on the store itself, in a child under a file-size limit.
TEST(EnvironmentFailureTest, FailedWriteOfTheTemporaryFileEndsTheRun) {
  testing::TestRun opened(sampleScenery().build());
  opened.open();
  const std::string err = opened.dir() + "/stderr";
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    if (!std::freopen(err.c_str(), "wb", stderr)) _exit(127);
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit {};
    limit.rlim_cur = limit.rlim_max = 1000;
    setrlimit(RLIMIT_FSIZE, &limit);
    try {
      storeReplacement(opened.run(), 9, 1, std::string(2000, 'x'));
      writePendingReplacements(opened.run());
    } catch (const RunEnded& ended) {
      std::fprintf(stderr, "%s\n", ended.errorLine.c_str());
      std::fflush(stderr);
      _exit(ended.exitCode);
    }
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitEnvironment);
  EXPECT_EQ(opened.fileText("stderr"),
            "kav: cannot write " + opened.dir() + "/kav.xxx (temporary file): File too large\n");
}

// `kav job >&-` made the report descriptor 1 and wrote the console into it;
// `kav bad <&- >&-` wrote it into kav.xxx.
TEST(EnvironmentFailureTest, ClosedStandardDescriptorsReceiveNoFile) {
  const std::string input = sampleScenery().build();
  const std::string badJob = datLines({"input", "missing", "report"});
  const std::map<std::string, std::string> files = {
      {"area.sc1", input}, {"job.DAT", kSaveJob}, {"bad.DAT", badJob}};
  const KavRun normal = runKav(files, "job");
  const KavRun normalBad = runKav(files, "bad");
  ASSERT_EQ(normal.exitStatus, 0);
  ASSERT_EQ(normalBad.exitStatus, 1);
  for (int closed = 1; closed < 8; ++closed) {
    RunOptions options;
    options.closeStdin = (closed & 1) != 0;
    options.closeStdout = (closed & 2) != 0;
    options.closeStderr = (closed & 4) != 0;
    SCOPED_TRACE("closed descriptors (bits 0-2): " + std::to_string(closed));
    for (const char* job : {"job", "bad"}) {
      SCOPED_TRACE(job);
      const KavRun& expected = std::string(job) == "job" ? normal : normalBad;
      TempDir dir;
      for (const auto& [name, bytes] : files) dir.write(name, bytes);
      KavRun run = runKavIn(dir, job, "", true, options);
      EXPECT_EQ(run.exitStatus, expected.exitStatus);
      EXPECT_EQ(run.files, expected.files);
    }
  }
}

const std::string kAskingJob = datLines(
    {"input", "area", "output", "out", "delprompt", "delete", "9, 1", "report", "save", "end"});

// Two runs in one folder share kav.xxx (and the report, for the same job):
// the second is refused without changing any file, the first goes on.
TEST(EnvironmentFailureTest, SecondRunWhileTheFirstWaitsIsRefused) {
  struct Case {
    const char* args;
    std::string message;
  };
  const Case cases[] = {
      {"job", "kav: cannot open job.RPT (report file): in use by another kav run\n"},
      {"other", "kav: cannot open kav.xxx (temporary file): in use by another kav run\n"},
  };
  const std::map<std::string, std::string> files = {
      {"area.sc1", sampleScenery().build()}, {"job.DAT", kAskingJob}, {"other.DAT", kSaveJob}};
  const KavRun alone = runKav(files, "job", "y\n");
  ASSERT_EQ(alone.exitStatus, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    TempDir dir;
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    KavProcess first(dir, "job");
    ASSERT_TRUE(first.waitForOutput("Proceed? (Y/N)"));
    const std::map<std::string, std::string> before = filesIn(dir.path());

    KavRun second = runKavIn(dir, c.args, "", false);
    EXPECT_EQ(second.exitStatus, 3);
    EXPECT_EQ(second.stderrText, c.message);
    EXPECT_EQ(filesIn(dir.path()), before);

    first.send("y\n");
    KavRun run = first.finish();
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(run.file("out.sc1"), alone.file("out.sc1"));
    EXPECT_EQ(run.file("job.RPT"), alone.file("job.RPT"));
  }
}

// Re-exported while kav waits at the question: the save must not write the
// short objects as if they were whole.
TEST(EnvironmentFailureTest, InputThatShrinksAtTheQuestionIsAReadError) {
  TempDir dir;
  const std::string input = sampleScenery().build();
  dir.write("area.sc1", input);
  dir.write("job.DAT", kAskingJob);
  KavProcess run(dir, "job");
  ASSERT_TRUE(run.waitForOutput("Proceed? (Y/N)"));
  std::filesystem::resize_file(dir.path() + "/area.sc1", input.size() / 2);
  run.send("y\n");
  KavRun ended = run.finish();
  EXPECT_EQ(ended.exitStatus, 3);
  EXPECT_EQ(ended.stderrText, "kav: cannot read area.sc1 (input file): unexpected end of file\n");
  EXPECT_FALSE(ended.has("out.sc1"));
  EXPECT_FALSE(siblingLeft(ended.files));
  EXPECT_FALSE(endBannerShown(ended));
}

// A FIFO is never opened: opening one waits for a writer, forever.
TEST(EnvironmentFailureTest, FifoNamesAreNoRegularFiles) {
  struct Case {
    const char* fifo;
    std::string announced;  // the last line on the console
    std::string message;
  };
  const Case cases[] = {
      {"job.RPT", "job.RPT (report file)",
       "kav: cannot create job.RPT (report file): not a regular file\n"},
      {"job.DAT", "job.DAT (DAT file)",
       "kav: cannot open job.DAT (DAT file): not a regular file\n"},
      {"m.mac", "m (MACro file)", "kav: cannot open m.mac (MACro file): not a regular file\n"},
      {"kav.xxx", "kav.xxx (temporary file)",
       "kav: cannot open kav.xxx (temporary file): not a regular file\n"},
      {"out.sc1", "out.sc1 (output file)",
       "kav: cannot create out.sc1 (output file): not a regular file\n"},
  };
  const std::string dat =
      datLines({"input", "area", "output", "out", "report", "macro", "m", "report"});
  const std::string input = sampleScenery().build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fifo);
    TempDir dir;
    dir.write("area.sc1", input);
    dir.write("job.DAT", dat);
    dir.write("m.mac", "end\r\n");
    std::filesystem::remove(dir.path() + "/" + c.fifo);
    ASSERT_EQ(mkfifo((dir.path() + "/" + c.fifo).c_str(), 0600), 0);
    RunOptions options;
    options.timeoutSeconds = 10;
    KavRun run = runKavIn(dir, "job", "", true, options);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.stderrText, c.message);
    // The console shows how far the run got: the FIFO's name was the last.
    EXPECT_TRUE(run.stdoutText.ends_with("  Attempting to open " + c.announced + "\n"))
        << run.stdoutText;
    EXPECT_EQ(run.file("area.sc1"), input);
    if (std::string(c.fifo) != "job.DAT") {
      EXPECT_EQ(run.file("job.DAT"), dat);
    }
  }
}

// What kav creates through a dangling link must not stay behind as a stray
// file: the output replaces the link, kav.xxx refuses it.
TEST(EnvironmentFailureTest, DanglingLinksLeaveNoStrayTarget) {
  struct Case {
    const char* link;
    int status;
    std::string message;
  };
  const Case cases[] = {
      {"out.sc1", 0, ""},
      {"kav.xxx", 3, "kav: cannot open kav.xxx (temporary file): not a regular file\n"},
  };
  const std::string input = sampleScenery().build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    TempDir dir;
    dir.write("area.sc1", input);
    dir.write("job.DAT", kSaveJob);
    ASSERT_EQ(symlink("gone", (dir.path() + "/" + c.link).c_str()), 0);
    KavRun run = runKavIn(dir, "job", "", true);
    EXPECT_EQ(run.exitStatus, c.status) << run.stderrText;
    EXPECT_EQ(run.warnings(), c.message);
    EXPECT_FALSE(run.has("gone"));
    EXPECT_EQ(run.file("area.sc1"), input);
    EXPECT_EQ(run.file("job.DAT"), kSaveJob);
    if (c.status == 0) {
      EXPECT_EQ(run.file("out.sc1"), input);
    }
  }
}

// A report or kav.xxx with another name would be emptied through it: a
// macro hard-linked as kav.xxx became scratch bytes. The run is refused
// before anything is truncated, every file as it was.
TEST(EnvironmentFailureTest, HardLinkedReportOrTemporaryFileIsRefused) {
  struct Case {
    const char* linked;  // the report or kav.xxx, as a second name of this file
    const char* file;
    std::string message;
  };
  const Case cases[] = {
      {"kav.xxx", "row.mac",
       "kav: cannot open kav.xxx (temporary file): it has other names (hard links); remove it "
       "first\n"},
      {"job.RPT", "notes.txt",
       "kav: cannot open job.RPT (report file): it has other names (hard links); remove it "
       "first\n"},
  };
  const std::string job =
      datLines({"input", "area", "output", "out", "#", "1", "poly", "macro", "row", "save", "end"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.linked);
    TempDir dir;
    dir.write("area.sc1", sampleScenery().build());
    dir.write("job.DAT", job);
    dir.write(c.file, datLines({"#", "1", "river", "end"}));
    ASSERT_EQ(link((dir.path() + "/" + c.file).c_str(), (dir.path() + "/" + c.linked).c_str()), 0);
    const std::map<std::string, std::string> before = filesIn(dir.path());
    KavRun run = runKavIn(dir, "job", "", true);
    EXPECT_EQ(run.exitStatus, 3);
    EXPECT_EQ(run.stderrText, c.message);
    EXPECT_EQ(run.files, before);
  }
}

// The input renamed to kav.xxx while the run waits at a question: the
// normal end removes kav.xxx only while the name is still the file it made.
TEST(EnvironmentFailureTest, TemporaryNameTakenByAnotherFileIsKept) {
  TempDir dir;
  const std::string input = sampleScenery().build();
  dir.write("area.sc1", input);
  dir.write("job.DAT", kAskingJob);
  KavProcess process(dir, "job");
  ASSERT_TRUE(process.waitForOutput("Proceed? (Y/N)"));
  std::filesystem::rename(dir.path() + "/area.sc1", dir.path() + "/kav.xxx");
  process.send("y\n");
  KavRun run = process.finish();
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("kav.xxx"), input);
  EXPECT_TRUE(run.has("out.sc1"));
}

// The lines of a system-call trace, each without the process number.
std::vector<std::string> traceLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    line.erase(0, line.find_first_not_of("0123456789 "));
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

// The first line from `from` on that holds every one of `parts`, or -1.
int lineWith(const std::vector<std::string>& lines, std::initializer_list<std::string> parts,
             int from = 0) {
  for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i) {
    bool all = true;
    for (const std::string& part : parts) all = all && lines[i].find(part) != std::string::npos;
    if (all) return i;
  }
  return -1;
}

// A power loss must leave the earlier file or the whole new one: the save
// and the export sync their sibling before the rename and the folder after
// it. The report and kav.xxx are scratch and not synced. Seen with strace.
TEST(EnvironmentFailureTest, SavesAndExportsAreDurableBeforeAndAfterTheirRename) {
  const char* wrapper = std::getenv("KAV_TEST_WRAPPER");
  if (wrapper != nullptr && *wrapper != '\0') GTEST_SKIP() << "kav runs through " << wrapper;
  if (std::system("strace -o /dev/null true >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is missing or cannot trace here";
  }
  TempDir dir, tools;
  dir.write("area.sc1", sampleScenery().build());
  dir.write("job.DAT", datLines({"input", "area", "output", "out", "export", "obj.exp", "9", "1",
                                 "save", "end"}));
  const std::string trace = tools.path() + "/trace.txt";
  const std::string script = tools.path() + "/traced";
  tools.write("traced",
              // LeakSanitizer cannot work under ptrace: a sanitizer build
              // traced here runs without it.
              "#!/bin/sh\nASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\"\n"
              "export ASAN_OPTIONS\nexec strace -f -y -qq -e trace=fsync,fdatasync,rename,"
              "renameat,renameat2 -o '" +
                  trace + "' \"$@\"\n");
  ASSERT_EQ(chmod(script.c_str(), 0755), 0);
  setenv("KAV_TEST_WRAPPER", script.c_str(), 1);
  KavRun run = runKavIn(dir, "job", "", true);
  unsetenv("KAV_TEST_WRAPPER");
  ASSERT_EQ(run.exitStatus, 0) << run.stderrText;
  const std::vector<std::string> lines = traceLines(testing::readFile(trace));
  const std::string folder = std::filesystem::canonical(dir.path()).string();
  for (const std::string name : {"obj.exp", "out.sc1"}) {
    SCOPED_TRACE(name);
    const int synced = lineWith(lines, {"fsync(", "/" + name + ".kav-"});
    const int renamed = lineWith(lines, {"rename", "\"" + name + ".kav-", "\"" + name + "\""});
    ASSERT_GE(synced, 0) << testing::readFile(trace);
    EXPECT_GT(renamed, synced) << testing::readFile(trace);
    EXPECT_GT(lineWith(lines, {"fsync(", "<" + folder + ">"}, renamed), renamed)
        << testing::readFile(trace);
  }
  EXPECT_EQ(lineWith(lines, {"fsync(", "/job.RPT>"}), -1);
  EXPECT_EQ(lineWith(lines, {"fsync(", "/kav.xxx>"}), -1);
}

// An answer without a line end (`kav job </dev/zero`) grew memory without
// bound; it is read up to 256 bytes and counts as "no".
TEST(EnvironmentFailureTest, EndlessAnswerCountsAsNo) {
  KavRun run = runKav({{"area.sc1", sampleScenery().build()}, {"job.DAT", kAskingJob}}, "job",
                      std::string(1 << 20, '\0'));
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  EXPECT_NE(run.stdoutText.find("Proceed? (Y/N)\n SAVE aborted by user\n"), std::string::npos);
  EXPECT_FALSE(run.has("out.sc1"));
}

}  // namespace
}  // namespace kav
