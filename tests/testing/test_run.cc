/*
 * Sets up a RunState in a temporary directory, with scratch streams in place of screen and
 * keyboard, and reads back what code under test leaves there. The constructor writes the input
 * files and points the settings at them but opens no working file; a test calls open, openReport
 * or addObject for what it needs. The text readers flush first, so they can be called in the
 * middle of a run.
 */
#include "testing/test_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/memory_stream.h"

#include "run/builtin_tables.h"
#include "run/end_of_run.h"
#include "run/parameter_reset.h"

#include "store/replacement_store.h"
#include "store/replacement_store_internal.h"
#include "store/working_files.h"

namespace kav::testing {

TestRun::TestRun(const std::string& scenery, const std::string& answers)
    : out_(kav::openScratchStream()), in_(kav::openScratchStream()) {
  std::fwrite(answers.data(), 1, answers.size(), in_);
  // Back to the start, or the console would begin reading behind the last answer.
  std::rewind(in_);
  run_.console = Console(out_, in_);
  initRunTables(run_);
  dir_.write("in.sc1", scenery);
  dir_.write("job.DAT", "end\r\n");
  RunSettings& s = run_.settings;
  s.instructionFileName = dir() + "/job.DAT";
  s.reportFileName = dir() + "/job.RPT";
  s.inDir = dir() + "/";
  s.outDir = dir() + "/";
  s.inputName = "in.sc1";
  s.outputName = "out.sc1";
  resetInstructionParams(run_);
}

TestRun::~TestRun() {
  // Runs before dir_ is destroyed and its folder removed; Windows does not delete files that are
  // still open.
  closeAllFiles(run_);
  std::fclose(out_);
  std::fclose(in_);
}

void TestRun::open() { openWorkingFiles(run_); }

// A failed ASSERT leaves only this function; the calling test goes on.
void TestRun::openReport() { ASSERT_TRUE(run_.files.report.create(run_.settings.reportFileName)); }

int TestRun::addObject(int k, const std::string& bytes) {
  // The first added object creates the temporary file and later ones share it.
  if (!run_.files.temporary.isOpen()) {
    run_.files.temporaryName = dir() + "/kav.xxx";
    EXPECT_TRUE(run_.files.temporary.create(run_.files.temporaryName));
  }
  run_.objectTable[k].emplace_back();
  int i = ++run_.classTable[k].objectCount;
  storeReplacement(run_, k, i, bytes);
  return i;
}

void TestRun::feed(const std::string& text) {
  run_.files.mainSource = InstructionSource("job.DAT", text);
}

std::string TestRun::consoleText() {
  run_.console.flush();
  std::string text;
  std::rewind(out_);
  for (int c; (c = std::fgetc(out_)) != EOF;) text.push_back(static_cast<char>(c));
  std::fseek(out_, 0, SEEK_END);  // a read must not be followed by a write without it
  return text;
}

std::string TestRun::reportText() {
  if (run_.files.report.isOpen()) {
    // The file is read through a second stream, which does not see bytes still held in the
    // report's buffer.
    EXPECT_TRUE(run_.files.report.flush());
  }
  return fileText("job.RPT");
}

// An empty file gives "" as well; exists() tells the two apart.
std::string TestRun::fileText(const std::string& name) const {
  std::ifstream in(dir() + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TestRun::exists(const std::string& name) const {
  return std::filesystem::exists(dir() + "/" + name);
}

}  // namespace kav::testing
