/*
 * Sets up the state of a run, feeds it instruction values, resets parameters and closes it down.
 * initRunTables fills the colour and class tables and the default settings. Values come through
 * readInstructionItem from the macro file while a macro is active, otherwise from the main
 * instruction file, and resetInstructionParams looks at the same macroActive flag to choose the
 * starting heading. Both run ends close the files and leave by throwRunEnded.
 */
#include "store/run_state.h"

#include <cstdio>

#include "common/run_end.h"

namespace kav {
namespace {

struct ColourRow {
  const char* name;
  int16_t dusk;
  int16_t night;
};

// Colour index = row; the dusk and night colours an element of that day
// colour takes when an instruction gives none.
constexpr ColourRow kColourRows[kColourCount] = {
    {"Black", 13, 0},  {"Dark Green", 8, 10}, {"Dark blue", 2, 10}, {"Light blue", 6, 2},
    {"Orange", 12, 8}, {"Light Grey", 10, 0}, {"Royal blue", 2, 2}, {"Sky blue", 6, 2},
    {"Khaki", 10, 0},  {"Yellow", 13, 8},     {"Dark Grey", 10, 0}, {"Light Green", 1, 8},
    {"Red", 4, 5},     {"Gold", 5, 10},       {"White*", 14, 10},   {"White", 14, 5},
};

// The empty first name lets a class number from 1 to 9 serve as the index.
constexpr const char* kClassNames[kClassCount + 1] = {
    "",
    "navaid   [1]",
    "polygon  [2]",
    "river    [3]",
    "road     [4]",
    "line     [5]",
    "runway   [6]",
    "mountain [7]",
    "gate     [8]",
    "building [9]",
};

}  // namespace

void initRunTables(RunState& run) {
  for (int i = 0; i < kColourCount; ++i) {
    run.colourTable[i] = {kColourRows[i].name, kColourRows[i].dusk, kColourRows[i].night, i == 0};
  }
  for (int k = 1; k <= kClassCount; ++k) {
    run.classTable[k].name = kClassNames[k];
    // One placeholder fills slot 0, so that object i of a class sits at index i and the first real
    // object is 1.
    run.objectTable[k].assign(1, ObjectEntry{});
  }
  run.settings.filesizeLimit = 60000;
  run.settings.deletePrompt = false;
}

void reportLine(RunState& run, std::string_view text) {
  if (!run.files.report.isOpen()) return;
  // || stops at the first failure, so no newline is tried after text that was not written.
  if (!run.files.report.write(text) || !run.files.report.write("\n")) {
    failFileAccess("write", run.settings.reportFileName, "report file");
  }
}

void consoleAndReport(RunState& run, std::string_view text) {
  run.console.line(text);
  reportLine(run, text);
}

InstructionSource& currentSource(RunState& run) {
  return run.settings.macroActive ? run.files.macroSource : run.files.mainSource;
}

std::string readInstructionItem(RunState& run) {
  InstructionSource& source = currentSource(run);
  // A value is still due at this point, so running out of items is an error and not the normal end
  // of the file.
  if (source.exhausted()) {
    failEnvironment(source.name() + " ends inside the values of an instruction");
  }
  std::string item = source.readItem();
  // insert().second is true only the first time a name is added, so a file that is read again does
  // not repeat its warning. The console is flushed first to keep its earlier lines ahead of the
  // one on stderr.
  if (source.takeLoneLfWarning() && run.files.loneLfWarned.insert(source.name()).second) {
    run.console.flush();
    std::string warning = "kav: warning: " + source.name() +
                          " has line ends without CR; such lines are read as one item\n";
    std::fwrite(warning.data(), 1, warning.size(), stderr);
  }
  return item;
}

void resetInstructionParams(RunState& run) {
  InstructionParams& p = run.params;
  p.classGiven = false;
  p.unitsFactor = 1.0f;
  p.lightColour = 9;
  p.lights = false;
  p.dayOff = false;
  p.selectMode = "none";
  p.dots = 64;
  p.scale = -1;
  p.rangeValue = -1;
  p.objectClass = 8;
  for (int i = 1; i <= 20; ++i) p.customValue[i] = 0.5f;
  // A position already set carries over to the next instruction; only an empty code falls back to
  // the centre. North and east are tested separately, and each code is set together with its
  // number so that the two agree.
  if (p.northCode.empty()) {
    p.northCode = run.centreNorthCode;
    p.positionNorth = run.centreNorth;
  }
  if (p.eastCode.empty()) {
    p.eastCode = run.centreEastCode;
    p.positionEast = run.centreEast;
  }
  p.altitudeCode = Bytes(4, '\0');
  p.pitchCode = Bytes(2, '\0');
  p.bankCode = Bytes(2, '\0');
  // Inside a macro the heading starts from the macro's base heading instead of 0.
  if (run.settings.macroActive) {
    p.headingCode = run.macro.macroBaseHeadingCode;
    p.heading = run.macro.macroBaseHeading;
  } else {
    p.headingCode = Bytes(2, '\0');
    p.heading = 0;
  }
  p.xCode = Bytes(2, '\0');
  p.yCode = Bytes(2, '\0');
  p.zCode = Bytes(2, '\0');
  for (int i = 1; i <= 3; ++i) p.messageText[i].clear();
}

void closeAllFiles(RunState& run) {
  run.console.flush();
  run.files.report.close();
  run.files.temporary.close();
  run.files.input.close();
  run.files.output.close();
}

void endRun(RunState& run) {
  run.console.line("");
  run.console.line(kBanner);
  run.console.flush();
  // The report and output closes are tested here, because closeAllFiles ignores what close
  // returns.
  if (!run.files.report.close()) {
    failFileAccess("write", run.settings.reportFileName, "report file");
  }
  if (!run.files.output.close()) {
    failFileAccess("write", run.settings.outputName, "output file");
  }
  closeAllFiles(run);
  // Deletion waits until closeAllFiles has closed the file, and an empty name means there is none
  // to delete.
  if (!run.files.temporaryName.empty()) removeFile(run.files.temporaryName);
  throwRunEnded(kExitNormal);
}

void endRunAbnormally(RunState& run, int exitCode) {
  closeAllFiles(run);
  throwRunEnded(exitCode);
}

}  // namespace kav
