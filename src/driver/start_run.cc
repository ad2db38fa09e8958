#include "driver/start_run.h"

#include "common/console.h"
#include "common/instruction_source.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "run/builtin_tables.h"
#include "run/end_of_run.h"
#include "run/instruction_reader.h"
#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "driver/dispatcher.h"
#include "driver/keyword_table.h"
#include "driver/macro_keywords.h"

namespace kav {

// Stops at the start of the word after maxWords, so the rest of the line is ignored. main joins
// its arguments with blanks, so an argument that contains a blank is split again here.
std::vector<std::string> splitCommandLine(std::string_view tail, size_t maxWords) {
  std::vector<std::string> words;
  bool inWord = false;
  for (char c : tail) {
    if (c == ' ' || c == '\t') {
      inWord = false;
      continue;
    }
    if (!inWord) {
      if (words.size() == maxWords) break;
      words.emplace_back();
      inWord = true;
    }
    words.back().push_back(c);
  }
  return words;
}

namespace {

// Where the last name of a (lower-cased) word starts: the dot that ends a base
// name, or makes a scenery file, is looked for from there. A folder such as
// ..\jobs or c:\users\jean.dupont on the way neither cuts the base name short
// nor makes the word a scenery file.
size_t lastNameStart(std::string_view word) {
  const size_t slash = word.find_last_of("\\/");
  return slash == std::string::npos ? 0 : slash + 1;
}

}  // namespace

bool namesSceneryFile(std::string_view word) {
  const std::string w = lowerAscii(trimBlanks(word));
  return w.find('.', lastNameStart(w)) != std::string::npos && w.ends_with("sc1");
}

DerivedNames deriveFileNames(const std::vector<std::string>& words) {
  DerivedNames names;
  std::string word = lowerAscii(trimBlanks(words.at(0)));
  const size_t lastName = lastNameStart(word);
  const size_t dot = word.find('.', lastName);
  std::string base;
  if (namesSceneryFile(word)) {
    names.outDir = word.substr(0, lastName);
    names.inputName = word;
    names.outputName = "EZC.sc1";
    base = "EZC";
    names.reportOnly = words.size() >= 2 && lowerAscii(words[1]) == "/r";
  } else {
    base = word.substr(0, dot);
  }
  names.instructionFileName = base + ".DAT";
  names.reportFileName = base + ".RPT";
  return names;
}

namespace {

// The last item of a file is taken as "END" when nothing follows its line
// end; a keyword lost that way (often a job's last "save") is told on stderr.
void warnOfLostLastItem(RunState& run, const std::string& item) {
  const std::string_view text = blankTrimmed(item);
  if (equalsIgnoringCase(text, "end") || findKeyword(text) == nullptr) return;
  const InstructionSource& source = currentSource(run);
  run.console.errorLine("kav: warning: the last item of " + source.name() + " (\"" +
                        std::string(text) + "\", line " + std::to_string(source.lastItemLine()) +
                        ") was not run: nothing follows its line end");
}

// Reads and dispatches items until the run ends; never returns normally.
void runInstructionLoop(RunState& run) {
  for (;;) {
    if (run.settings.endOfRun) endRun(run);
    std::string item;
    while (item.empty() && !currentSource(run).exhausted()) item = readInstructionItem(run);
    run.work.instructionLine = currentSource(run).lastItemLine();
    if (equalsIgnoringCase(blankTrimmed(item), "end") || currentSource(run).exhausted()) {
      if (currentSource(run).exhausted()) warnOfLostLastItem(run, item);
      item = "END";
      if (run.settings.macroActive) {
        closeMacroFile(run);
      } else {
        run.settings.endOfRun = true;
      }
    }
    dispatchInstruction(run, std::move(item));
    ++run.settings.instructionCount;
  }
}

// Start-up steps after the command line has named the job.
void openMainFile(RunState& run) {
  const std::string& name = run.settings.instructionFileName;
  run.console.clearScreen();
  run.console.line("");
  run.console.line(kBanner);
  run.console.line("");
  run.console.line("");
  announceFileOpening(run, name, "DAT file");
  run.files.mainSource = openInstructionFile(name, "DAT file", run.files.currentFolder);
  run.settings.macroActive = false;
}

}  // namespace

int startRun(std::string_view commandTail, const Console& console, bool strict) {
  RunState run;
  run.console = console;
  run.settings.strict = strict;
  try {
    initRunTables(run);
    std::vector<std::string> words = splitCommandLine(commandTail, 2);
    if (words.empty()) {
      run.console.line("         requires a command line argument.");
      run.console.line("");
      run.console.errorLine("kav: try 'kav --help'");
      return kExitNoArgument;
    }
    DerivedNames names = deriveFileNames(words);
    RunSettings& s = run.settings;
    s.instructionFileName = names.instructionFileName;
    s.reportFileName = names.reportFileName;
    s.outDir = names.outDir;
    s.inputName = names.inputName;
    s.outputName = names.outputName;
    s.reportOnly = names.reportOnly;
    openMainFile(run);
    resetInstructionParams(run);
    run.settings.endOfRun = false;
    runInstructionLoop(run);
  } catch (const RunEnded& ended) {
    if (!ended.errorLine.empty()) run.console.errorLine(ended.errorLine);
    closeAllFiles(run);
    return ended.exitCode;
  }
  return kExitNormal;
}

}  // namespace kav
