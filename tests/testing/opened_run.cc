/*
 * Sets up a RunState on real files in a temporary directory, with temporary streams for console
 * and keyboard. The constructor only writes the inputs and fills in the settings; Open opens the
 * working files, so a test can adjust run() in between. ConsoleText and ReportText flush pending
 * output before reading it back.
 */
#include "testing/opened_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "store/working_files.h"

namespace kav::testing {

OpenedRun::OpenedRun(const std::string& scenery, const std::string& answers)
    : out_(std::tmpfile()), in_(std::tmpfile()) {
  std::fwrite(answers.data(), 1, answers.size(), in_);
  // Back to the start, so that the console reads the first answer first.
  std::rewind(in_);
  run_.console = Console(out_, in_);
  initRunTables(run_);
  dir_.Write("in.sc1", scenery);
  dir_.Write("job.DAT", "end\r\n");
  RunSettings& s = run_.settings;
  s.instructionFileName = dir() + "/job.DAT";
  s.reportFileName = dir() + "/job.RPT";
  s.inDir = dir() + "/";
  s.outDir = dir() + "/";
  s.inputName = "in.sc1";
  s.outputName = "out.sc1";
  resetInstructionParams(run_);
}

OpenedRun::~OpenedRun() {
  // Runs before the console streams close and before dir_, a member, is destroyed.
  closeAllFiles(run_);
  std::fclose(out_);
  std::fclose(in_);
}

void OpenedRun::Open() { openWorkingFiles(run_); }

std::string OpenedRun::ConsoleText() {
  run_.console.Flush();
  std::string text;
  std::rewind(out_);
  for (int c; (c = std::fgetc(out_)) != EOF;) text.push_back(static_cast<char>(c));
  std::fseek(out_, 0, SEEK_END);  // a read must not be followed by a write without it
  return text;
}

std::string OpenedRun::ReportText() {
  // Before Open the report is not open, and there is nothing to flush.
  if (run_.files.report.IsOpen()) run_.files.report.Flush();
  return FileText("job.RPT");
}

std::string OpenedRun::FileText(const std::string& name) const {
  std::ifstream in(dir() + "/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool OpenedRun::Exists(const std::string& name) const {
  return std::filesystem::exists(dir() + "/" + name);
}

}  // namespace kav::testing
