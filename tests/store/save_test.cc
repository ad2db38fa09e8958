/*
 * Exercises writing the output scenery file, from an unchanged copy to refusals, size limits and
 * failures halfway. Some tests run the whole program through runKav on a set of files and an
 * instruction list, then inspect exit status, console, report and files. Others open a TestRun,
 * change its RunState with storeReplacement, addObject or replaceObject, and call saveOutputFile
 * directly; open() has to come before those changes. Expected files are mostly built with the same
 * SceneryBuilder as the input, so a whole-file comparison also covers the size word and section
 * offsets.
 */
#include "store/save.h"

#include <gtest/gtest.h>

#include "common/run_end.h"

#include "store/replacement_store.h"
#include "store/replacement_store_internal.h"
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
using testing::TestRun;

// Runs the program on area.sc1 with the given instructions as job.DAT. The map is taken by value
// and these two names are assigned last, so an entry for either in the extra files is overwritten.
// Instructions name files without the extension: "area" opens area.sc1 and "out" writes out.sc1.
KavRun saveRun(const std::string& input, std::initializer_list<std::string> lines,
               std::map<std::string, std::string> more = {}) {
  more["area.sc1"] = input;
  more["job.DAT"] = datLines(lines);
  return runKav(more, "job");
}

TEST(SaveTest, UnchangedInputIsWrittenByteForByte) {
  const std::string input = sampleScenery().build();
  KavRun run = saveRun(input, {"input", "area", "output", "out", "report", "save", "end"});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), input);
  // The Ref line of an instruction follows the output of its work, which is why the size appears
  // between REPORT and SAVE.
  EXPECT_NE(run.stdoutText.find(" Ref: 2       Instruction: REPORT\n"
                                "  Attempting to open out.sc1 (output file)\n"
                                "\n"
                                " out.sc1:  515 bytes\n"
                                " Ref: 3       Instruction: SAVE\n"),
            std::string::npos);
  EXPECT_NE(run.file("job.RPT").find("\n\n out.sc1:  515 bytes\n Ref: 3"), std::string::npos);
}

// The input has stray bytes after sections 2, 4 and 9 and a size word of 3. The output must equal
// the same objects built without gaps, so the section offsets have to be computed anew as well as
// the size; copying either from the input would fail here.
TEST(SaveTest, SizeWordIsCorrectedAndGapsAreLeftOut) {
  const std::string contiguous = sampleScenery().build();
  const std::string input = sampleScenery()
                                .gapAfter(2, "gap")
                                .gapAfter(4, std::string(7, '>'))
                                .gapAfter(9, "trailing bytes")
                                .claimedSize(3)
                                .build();
  KavRun run = saveRun(input, {"input", "area", "output", "out", "report", "save", "end"});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), contiguous);
}

TEST(SaveTest, DeletedAndAddedObjectsMoveTheLaterSections) {
  // The first polygon goes, a river and a road are added: every section from
  // the polygons on starts elsewhere, and the additions follow the input
  // objects of their class.
  const Record river = Record(3, 33).range(7).position(50, 60);
  const Record road = Record(4, 29).colour(4);
  TestRun opened(sampleScenery().build());
  opened.open();
  RunState& run = opened.run();
  storeReplacement(run, 2, 1, "");
  // The return value is the new object's number within its class: 2 after the sample's single
  // river, and 1 for the road because the sample has none.
  ASSERT_EQ(addObject(run, 3, river.bytes()), 2);
  ASSERT_EQ(addObject(run, 4, road.bytes()), 1);
  saveOutputFile(run);

  SceneryBuilder expected = sampleScenery();
  expected.add(river).add(road);
  std::string file = expected.build();
  // The expected file is built with the polygon still present, then its 30 bytes are cut out by
  // hand. The offset must be taken before the cut, and the size word and the offsets of sections 3
  // to 9 are lowered to match. Sections 1 and 2 keep their offsets, since the polygon lies inside
  // section 2.
  const int polygon = expected.recordOffset(2, 1);
  file.erase(static_cast<size_t>(polygon), 30);
  file = testing::withWord(file, 0, static_cast<uint16_t>(file.size()));
  for (int k = 3; k <= 9; ++k) {
    file =
        testing::withSectionOffset(file, k, static_cast<uint16_t>(expected.sectionOffset(k) - 30));
  }
  EXPECT_EQ(opened.fileText("out.sc1"), file);
  EXPECT_TRUE(opened.reportText().ends_with(" " + run.settings.outputName + ":  " +
                                            std::to_string(file.size()) + " bytes\n"));
}

TEST(SaveTest, SceneryOfManyBufferLengthsIsIndexedAndWrittenWhole) {
  // Records of uneven lengths, so that windows and records straddle the
  // ends of the read and write buffers; one replacement and one deletion
  // far into the file.
  auto build = [](int skipPolygon, const Record* replacement) {
    SceneryBuilder builder;
    for (int n = 0; n < 600; ++n) {
      // Classes 2 to 5 take turns, so 600 objects give 150 of each. Object n has number n / 4 + 1
      // in its class: n = 301 is river 76 and n = 400 is polygon 101, the two that are changed
      // below. The lengths run from 29 to 81 bytes.
      const int k = 2 + n % 4;
      if (k == 2 && n == skipPolygon) continue;
      if (k == 3 && n == 301 && replacement != nullptr) {
        builder.add(*replacement);
        continue;
      }
      builder.add(Record(k, 29 + n % 53).range(static_cast<int16_t>(n)).colour(n % 16));
    }
    return builder;
  };
  // With -1 no polygon is skipped and with a null pointer no river is replaced, so this is the
  // full input.
  const SceneryBuilder input = build(-1, nullptr);
  TestRun opened(input.build());
  opened.open();
  RunState& run = opened.run();
  for (int k = 2; k <= 5; ++k) {
    ASSERT_EQ(run.classTable[k].objectCount, 150);
    for (int i = 1; i <= 150; ++i) {
      ASSERT_EQ(run.objectTable[k][i].start, input.recordOffset(k, i)) << k << "/" << i;
    }
  }
  const Record longer = Record(3, 5000).range(9);          // longer than a buffer
  ASSERT_TRUE(replaceObject(run, 3, 76, longer.bytes()));  // object n = 301
  storeReplacement(run, 2, 101, "");                       // object n = 400
  saveOutputFile(run);
  // The same generator with both changes applied gives the expected file, so each later record has
  // to be found at its old place in the input and written at its new one.
  EXPECT_EQ(opened.fileText("out.sc1"), build(400, &longer).build());
}

TEST(SaveTest, DiagnoseWritesTheSectionLines) {
  KavRun run = saveRun(sampleScenery().build(),
                       {"input", "area", "output", "out", "diagnose", "report", "save", "end"});
  // Each line holds the class, then the section's start and end in hexadecimal, the end being the
  // next section's start. A section is one byte longer than its records: class 1 runs from 0x28 to
  // 0x8B, 99 bytes for records of 58 and 40. Class 4 has no objects and still takes one byte.
  const std::string expected =
      " 1            28            8B\n"
      " 2            8B            AA\n"
      " 3            AA            C7\n"
      " 4            C7            C8\n"
      " 5            C8            E3\n"
      " 6            E3            120\n"
      " 7            120           15B\n"
      " 8            15B           1C8\n"
      " 9            1C8           203\n"
      "\n"
      " out.sc1:  515 bytes\n";
  EXPECT_NE(run.file("job.RPT").find(expected), std::string::npos) << run.file("job.RPT");
  // The section lines go to the report only.
  EXPECT_EQ(run.stdoutText.find(" 1            28"), std::string::npos);
}

TEST(SaveTest, LaterSaveRecreatesTheFileItNames) {
  const std::string input = sampleScenery().build();
  // second.sc1 exists beforehand with 2000 bytes, more than the 515 to be written, so old contents
  // that were not cut off would show at the end. The repeated save to out.sc1 must likewise leave
  // one plain copy.
  KavRun run = saveRun(input,
                       {"input", "area", "output", "out", "report", "save", "save", "output",
                        "second", "save", "end"},
                       {{"second.sc1", std::string(2000, 'Q')}});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), input);
  EXPECT_EQ(run.file("second.sc1"), input);
  EXPECT_NE(run.stdoutText.find(" second.sc1:  515 bytes\n"), std::string::npos);
}

// Once the files are open, "output" names the file as given: outdir no
// longer prefixes it.
TEST(SaveTest, OutputGivenLateIsUsedWithoutTheOutputDirectory) {
  const std::string input = sampleScenery().build();
  // The file o/keep puts the directory o in place, so the absence of o/late.sc1 below cannot come
  // from a missing directory.
  KavRun run = saveRun(
      input,
      {"input", "area", "outdir", "o", "output", "out", "report", "output", "late", "save", "end"},
      {{"o/keep", ""}});
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("late.sc1"), input);
  EXPECT_FALSE(run.has("o/late.sc1"));
  EXPECT_FALSE(run.has("o/out.sc1"));
  EXPECT_NE(run.stdoutText.find(" late.sc1:  515 bytes\n"), std::string::npos);
}

struct RefusalCase {
  const char* name;
  std::vector<std::string> lines;  // instructions after "report"
  std::string message;             // console and report
  // True where the console message is preceded by a bell character; the report gets the message
  // without it.
  bool bell;
};

TEST(SaveTest, RefusalsWriteNothingAndTheRunGoesOn) {
  const RefusalCase cases[] = {
      {"no output name", {}, " SAVE aborted, no output file name", false},
      {"output named as the input",
       {"output", "area"},
       "Output file cannot be the same as input, please correct.",
       true},
      {"output named as the instructions",
       {"output", "job.DAT"},
       "Output file cannot be the same as DAT file, please correct.",
       true},
      {"output named as the report",
       {"output", "job.RPT"},
       "Output file cannot be the same as report file, please correct.",
       true},
      {"output named as the temporary file",
       {"output", "kav.xxx"},
       "Output file cannot be the same as temporary file, please correct.",
       true},
  };
  const std::string input = sampleScenery().build();
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = {"input", "area", "delprompt", "report"};
    lines.insert(lines.end(), c.lines.begin(), c.lines.end());
    lines.insert(lines.end(), {"save", "end"});
    // The instruction text is kept because it is compared with job.DAT after the run, which shows
    // that the refused save left that file alone, and because more instructions are inserted
    // before its final "end" for the second run.
    std::string dat;
    for (const std::string& l : lines) dat += l + "\r\n";
    KavRun run = runKav({{"area.sc1", input}, {"job.DAT", dat}}, "job");
    // The run ends normally, but tells that the job's last save wrote no
    // output.
    EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
    EXPECT_NE(run.stdoutText.find((c.bell ? "\a" : "") + c.message + "\n Ref:"), std::string::npos)
        << run.stdoutText;
    EXPECT_NE(run.file("job.RPT").find("\n" + c.message + "\n Ref:"), std::string::npos);
    // A save that goes ahead prints a blank line after the line about opening the output, so this
    // pair of line ends must not occur.
    EXPECT_EQ(run.stdoutText.find("(output file)\n\n"), std::string::npos);
    EXPECT_EQ(run.file("area.sc1"), input);
    EXPECT_EQ(run.file("job.DAT"), dat);
    EXPECT_FALSE(run.has("kav.xxx"));
    // A later save that writes the output makes the job whole again.
    dat.insert(dat.rfind("end\r\n"), datLines({"output", "good", "save"}));
    run = runKav({{"area.sc1", input}, {"job.DAT", dat}}, "job");
    EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
    EXPECT_EQ(run.file("good.sc1"), input);
  }
}

// Three records of 30000 bytes plus 43 bytes of header and section ends make 90043, more than the
// 16-bit size word at the start of the file can hold. The save is refused before out.sc1 comes
// into being.
TEST(SaveTest, OutputOverTheFormatsLimitIsRefused) {
  SceneryBuilder builder;
  for (int i = 0; i < 3; ++i) builder.add(Record(9, 30000));
  KavRun run =
      saveRun(builder.build(), {"input", "area", "output", "out", "report", "save", "end"});
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  EXPECT_NE(run.stdoutText.find(" SAVE aborted, output too large: 90043 bytes\n"),
            std::string::npos);
  EXPECT_FALSE(run.has("out.sc1"));
}

TEST(SaveTest, SizeLimitSavesAndEndsTheRun) {
  const SceneryBuilder sample = sampleScenery();
  // 515 bytes against a limit of 500: the item after the one that opened the
  // files saves and ends the run, with the status of a job cut short.
  KavRun run = saveRun(sample.build(), {"input", "area", "output", "out", "filesize", "500",
                                        "report", "report", "poly"});
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  EXPECT_NE(run.stdoutText.find("Instruction: REPORT\n"
                                "*** Exceeding filesize limit, instruction skipped ***\n"
                                "  Attempting to open out.sc1 (output file)\n"),
            std::string::npos)
      << run.stdoutText;
  // The run stops right after the save, so the remaining instructions are not carried out even
  // though the list has no "end".
  EXPECT_TRUE(run.stdoutText.ends_with(" out.sc1:  515 bytes\n\n KAV ver 03 [E]\n"));
  EXPECT_EQ(run.file("out.sc1"), sample.build());

  // A deletion brings the size under the limit; a lower limit ends the run.
  run = saveRun(sample.build(), {"input", "area", "output", "out", "filesize", "460", "delete",
                                 "9, 1", "report", "filesize", "100", "report", "report"});
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  std::string report = run.file("job.RPT");
  EXPECT_NE(report.find(" Instruction: FILESIZE\n"
                        "*** Exceeding filesize limit, instruction skipped ***\n"),
            std::string::npos);
  // Equal first and last positions mean the message occurs once. The deletion takes 58 bytes off
  // the 515, and the resulting 457 passes the limit of 460; only the limit of 100 sets off the
  // save.
  EXPECT_EQ(report.find("*** Exceeding"), report.rfind("*** Exceeding"));
  // Record 1 of class 9 starts at 456, so everything before it plus the one byte that closes the
  // section makes 457 bytes. The first two bytes are left out of the comparison because the
  // sample's size word says 515; the new size is checked separately below.
  const std::string expected = sample.build().substr(0, sample.recordOffset(9, 1)) + "y";
  EXPECT_EQ(run.file("out.sc1").substr(2), expected.substr(2));
  EXPECT_EQ(testing::wordOf(run.file("out.sc1"), 0), 457);
}

TEST(SaveTest, SizeLimitSaveRefusedByTheUserEndsWithoutOutput) {
  // The deletion leaves 457 bytes against a limit of 100: the next item asks,
  // is refused and the run ends normally with nothing written.
  KavRun run =
      runKav({{"area.sc1", sampleScenery().build()},
              {"job.DAT", datLines({"input", "area", "output", "out", "delprompt", "filesize",
                                    "100", "delete", "9, 1", "report", "end"})}},
             "job", "n\n");
  EXPECT_EQ(run.exitStatus, 5) << run.stderrText;
  EXPECT_TRUE(
      run.stdoutText.ends_with("*** Exceeding filesize limit, instruction skipped ***\n"
                               "\a\n  You are about to delete some elements. Proceed? (Y/N)n\n"
                               " SAVE aborted by user\n"
                               "\n KAV ver 03 [E]\n"))
      << run.stdoutText;
  EXPECT_TRUE(run.file("job.RPT").ends_with(
      "*** Exceeding filesize limit, instruction skipped ***\n SAVE aborted by user\n"));
  EXPECT_FALSE(run.has("out.sc1"));
  EXPECT_FALSE(run.has("kav.xxx"));
}

TEST(SaveTest, DeletionQuestionComesAfterTheRefusals) {
  struct Case {
    const char* answers;
    bool saved;
  };
  // Blanks around the answer and an upper-case Y are accepted, and input that ends without an
  // answer counts as a refusal.
  for (const Case& c : {Case{"n\n", false}, Case{" Y \n", true}, Case{"", false}}) {
    SCOPED_TRACE(c.answers);
    TestRun opened(sampleScenery().build(), c.answers);
    opened.open();
    RunState& run = opened.run();
    storeReplacement(run, 9, 1, "");
    // The question depends on this flag, not on the deletion itself. Calling storeReplacement
    // directly bypasses the delete instruction, so the test sets the flag by hand.
    run.pendingDeletionConfirm = true;
    const size_t consoleBefore = opened.consoleText().size();
    saveOutputFile(run);
    std::string console = opened.consoleText().substr(consoleBefore);
    EXPECT_TRUE(console.starts_with("\a\n  You are about to delete some elements. Proceed? (Y/N)"))
        << console;
    EXPECT_EQ(opened.exists("out.sc1"), c.saved);
    if (c.saved) {
      EXPECT_EQ(testing::wordOf(opened.fileText("out.sc1"), 0), 457);
      // The flag outlives a successful save.
      EXPECT_TRUE(run.pendingDeletionConfirm);
    } else {
      EXPECT_TRUE(console.ends_with("\n SAVE aborted by user\n"));
      EXPECT_TRUE(opened.reportText().ends_with("\n SAVE aborted by user\n"));
    }
  }
  // No question when the save is refused anyway.
  TestRun opened(sampleScenery().build(), "y\n");
  // The name is emptied before open(), so the save is refused for lack of an output name and the
  // waiting "y" is not asked for.
  opened.run().settings.outputName = "";
  opened.open();
  opened.run().pendingDeletionConfirm = true;
  saveOutputFile(opened.run());
  EXPECT_EQ(opened.consoleText().find("Proceed?"), std::string::npos);
}

TEST(SaveTest, FailureWhileWritingLeavesNoPartOfTheOutput) {
  // The last building can no longer be read when the save reaches it, after
  // eight sections have been written.
  struct Case {
    const char* name;
    bool replaced;  // read from the temporary file, else from the input
  };
  for (const Case& c : {Case{"temporary file", true}, Case{"input file", false}}) {
    SCOPED_TRACE(c.name);
    TestRun opened(sampleScenery().build());
    opened.open();
    RunState& run = opened.run();
    // The replacement must be flushed with writePendingReplacements before the temporary file is
    // closed; until then it is still pending and the save would not depend on reading that file.
    // The other case closes the input instead, the source of the unchanged records.
    if (c.replaced) {
      storeReplacement(run, 9, 1, Record(9, 30).bytes());
      writePendingReplacements(run);
      ASSERT_TRUE(run.files.temporary.close());
    } else {
      ASSERT_TRUE(run.files.input.close());
    }
    try {
      saveOutputFile(run);
      // Reached only when saveOutputFile returns, since a run that ends early is signalled by
      // throwing RunEnded.
      ADD_FAILURE() << "the save went on";
    } catch (const RunEnded& ended) {
      EXPECT_EQ(ended.exitCode, kExitEnvironment);
    }
    EXPECT_FALSE(opened.exists("out.sc1"));
  }
}

}  // namespace
}  // namespace kav
