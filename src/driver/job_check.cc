#include "driver/job_check.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/console.h"
#include "common/file_io.h"
#include "common/file_names.h"
#include "common/instruction_source.h"
#include "common/number_text.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "format/scenery_layout.h"

#include "run/select_mode.h"

#include "actions/buildings.h"
#include "actions/delete.h"
#include "actions/library.h"
#include "actions/lines.h"
#include "actions/locate.h"
#include "actions/radio.h"
#include "actions/range.h"
#include "actions/run_actions.h"
#include "actions/runways.h"
#include "actions/shapes.h"
#include "actions/taxiways.h"
#include "actions/transfer.h"

#include "driver/file_keywords.h"
#include "driver/keyword_table.h"
#include "driver/keyword_values.h"
#include "driver/near_words.h"
#include "driver/parameter_keywords.h"
#include "driver/scenery_lookup.h"
#include "driver/start_run.h"

namespace kav {
namespace {

using Handler = void (*)(RunState&);
using enum SelectionMode;

// The selections an action takes, as its handler passes them on; any other
// makes the run ask whether to go on ("NONE is not a valid option (POLY)").
// The class is the one the selection picks in.
struct SelectingAction {
  Handler handler;
  std::span<const SelectionMode> taken;
  int objectClass;
};

constexpr SelectingAction kSelectingActions[] = {
    {polyAction, kShapeSelections, kPolygonClass},
    {riverAction, kShapeSelections, kRiverClass},
    {roadAction, kShapeSelections, kRoadClass},
    {patchAction, kShapeSelections, kPolygonClass},
    {lineAction, kLineSelections, kLineClass},
    {makeTaxiways, kTaxiwaySelections, kLineClass},
    {buildingAction, kBuildingSelections, kBuildingClass},
    {hazardAction, kHazardSelections, kBuildingClass},
    {runwayAction, kRunwaySelections, kRunwayClass},
};

const SelectingAction* selectingAction(Handler handler) {
  for (const SelectingAction& action : kSelectingActions) {
    if (action.handler == handler) return &action;
  }
  return nullptr;
}

// The actions on one object that their values (or "exact") name: the class
// is value `classValue`, the object number the value after it.
struct AddressingAction {
  Handler handler;
  size_t classValue;
};

constexpr AddressingAction kAddressingActions[] = {
    {deleteAction, 0},
    {locateAction, 0},
    {setObjectRange, 0},
    {exportObject, 1},
};

const AddressingAction* addressingAction(Handler handler) {
  for (const AddressingAction& action : kAddressingActions) {
    if (action.handler == handler) return &action;
  }
  return nullptr;
}

// The actions that bring the parameters back to their defaults when they end.
constexpr Handler kResettingActions[] = {
    reportAction, addLibraryObject, replaceAction, setObjectRange, importObject, exportObject,
    hazardAction, buildingAction,   polyAction,    runwayAction,   riverAction,  roadAction,
    patchAction,  lineAction,       makeTaxiways,  atisAction,     comAction,
};

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "; did you mean "a" or "b"?" for the candidates one edit from `word`, or "".
std::string suggestion(std::string_view word, const std::vector<std::string_view>& candidates) {
  std::string text;
  for (std::string_view name : nearWords(word, candidates)) {
    text += text.empty() ? "; did you mean " : " or ";
    text += quoted(name);
  }
  return text.empty() ? text : text + "?";
}

// Every keyword and alias, in the order of the table.
const std::vector<std::string_view>& keywordNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> all;
    for (const KeywordRow& row : keywordTable()) {
      for (std::string_view name : namesOf(row)) all.push_back(name);
    }
    return all;
  }();
  return names;
}

bool isKeyword(std::string_view item) {
  return findKeyword(lowerAscii(trimBlanks(item))) != nullptr;
}

// A value item as read, with its line.
struct Value {
  std::string text;
  int line = 0;
};
using Values = std::vector<Value>;

// An instruction or macro file being read.
struct CheckedFile {
  std::string name;
  InstructionSource items;
};

// The integer value of a number item, as the handlers read it.
int16_t integerOf(const Value& value) { return toInteger16(parseNumber(value.text)); }

class JobChecker {
 public:
  // `scenery`, when not empty, is read in place of the input the job names.
  explicit JobChecker(const DerivedNames& names, std::string scenery = "")
      : inDir_(names.inDir),
        outDir_(names.outDir),
        inputName_(names.inputName),
        outputName_(names.outputName),
        sceneryName_(std::move(scenery)),
        reportOnly_(names.reportOnly) {}

  void checkMain(const std::string& name);
  // A macro file checked on its own: what its caller set up is not known.
  void checkMacroAlone(const std::string& name);
  const std::vector<Finding>& findings() const { return findings_; }
  const std::set<std::string>& calledMacros() const { return calledMacros_; }
  const std::vector<std::string>& filesRead() const { return filesRead_; }
  // Why the input scenery was not read, or "" when it was (or the file that
  // could not be used has its finding).
  const std::string& sceneryNotRead() const { return notRead_; }

 private:
  void walk(CheckedFile& file);
  std::string nextItem(CheckedFile& file);
  void dispatch(CheckedFile& file, const std::string& item, int line);
  bool readValues(CheckedFile& file, const KeywordRow& row, std::string_view text, int line,
                  Values& values);
  bool applies(const ValueSlot& slot, const KeywordRow& row, const Values& values);
  void checkValue(CheckedFile& file, ValueKind kind, std::string_view value,
                  std::string_view keyword);
  void checkComment(CheckedFile& file, std::string_view text, int line);
  void runParameter(CheckedFile& file, const KeywordRow& row, const Values& values);
  void runFileInstruction(CheckedFile& file, const KeywordRow& row, std::string_view text,
                          const Values& values, int line);
  void runAction(CheckedFile& file, const KeywordRow& row, std::string_view text,
                 const Values& values, int line);
  bool libraryFileFound(CheckedFile& file, const Values& values);
  void checkSelection(CheckedFile& file, const KeywordRow& row, std::string_view text, int line);
  void openFiles(CheckedFile& file, int line);
  void readScenery(const std::string& file, int line);
  void checkSceneryObjects(CheckedFile& file, const KeywordRow& row, std::string_view text,
                           const Values& values, int line);
  void checkSelected(CheckedFile& file, const SelectingAction& action, std::string_view text,
                     int line);
  void checkAddressed(CheckedFile& file, std::string_view text, int k, int i, int line);
  void takeEffects(const KeywordRow& row, int addressed);
  void callMacro(CheckedFile& file, const std::string& name, int line);
  std::string* directoryOf(const KeywordRow& row);
  void resetParams();
  void note(const std::string& file, int line, std::string text);

  std::vector<Finding> findings_;
  std::set<std::string> calledMacros_;  // paths of the macro files the job calls
  std::vector<std::string> filesRead_;  // as findings name them, in the order reached
  bool stopped_ = false;                // the run would end here
  // What the run would hold at this point.
  std::string inDir_, outDir_, libDir_, inputName_, outputName_;
  bool filesOpen_ = false;
  bool macroActive_ = false;
  SelectMode select_;
  bool classGiven_ = false;
  bool callerKnown_ = true;  // false in a macro file checked on its own
  std::string inputFile_;    // where "input" named the input, if it did
  int inputLine_ = 0;
  int16_t objectClass_ = kGateClass;  // as "type" and "exact" set it; 8 after a reset
  int16_t selectOperand_ = 0;         // the number, colour, range or height selected by
  // The input scenery once read, under the name it was read by.
  std::string sceneryName_;
  std::optional<SceneryLookup> scenery_;
  std::string notRead_ = "the job ends before the working files open";
  bool reportOnly_ = false;  // the run ends at the opening: no action runs
};

void JobChecker::note(const std::string& file, int line, std::string text) {
  Finding finding{file, line, std::move(text)};
  if (std::find(findings_.begin(), findings_.end(), finding) == findings_.end()) {
    findings_.push_back(std::move(finding));
  }
}

// Findings name a file as the run finds it, so that an editor opens it.
std::string foundName(const std::string& name) {
  Result<std::string> path = findExistingFile(name);
  return path ? *path : name;
}

void JobChecker::checkMain(const std::string& name) {
  CheckedFile file{foundName(name), openInstructionFile(name, "DAT file")};
  walk(file);
  if (!stopped_) openFiles(file, file.items.lastItemLine());
}

void JobChecker::checkMacroAlone(const std::string& name) {
  filesOpen_ = true;
  callerKnown_ = false;
  macroActive_ = true;
  CheckedFile file{foundName(name), openInstructionFile(name, "MACro file")};
  walk(file);
}

std::string JobChecker::nextItem(CheckedFile& file) {
  InstructionSource& items = file.items;
  std::string item = items.readItem();
  if (items.takeLoneLfWarning()) {
    note(file.name, items.lastItemLine(), "line end without CR; such lines are read as one item");
  }
  if (items.lastItemUnclosed()) {
    note(file.name, items.lastItemLine(),
         items.exhausted() ? "quote not closed; the item runs to the end of the file"
                           : "quote not closed; the item runs to its comma or line end");
  }
  return item;
}

// The loop of a run over one file: empty items are skipped, "end" and the
// last item of the file end it.
void JobChecker::walk(CheckedFile& file) {
  InstructionSource& items = file.items;
  if (std::find(filesRead_.begin(), filesRead_.end(), file.name) == filesRead_.end()) {
    filesRead_.push_back(file.name);
  }
  while (!stopped_) {
    std::string item;
    while (item.empty() && !items.exhausted()) item = nextItem(file);
    const int line = items.lastItemLine();
    const std::string word = lowerAscii(trimBlanks(item));
    if (word == "end") return;
    if (items.exhausted()) {
      if (word.empty()) return;
      if (findKeyword(word) != nullptr) {
        note(file.name, line,
             quoted(trimBlanks(item)) + " is not run: nothing follows its line end");
      } else {
        checkComment(file, trimBlanks(item), line);
      }
      return;
    }
    dispatch(file, item, line);
  }
}

void JobChecker::dispatch(CheckedFile& file, const std::string& item, int line) {
  const std::string text = trimBlanks(item);
  const KeywordRow* row = findKeyword(lowerAscii(text));
  if (row == nullptr) {
    checkComment(file, text, line);
    return;
  }
  if (row->kind == KeywordKind::kAction && row->opening == FileOpening::kBeforeHandler) {
    openFiles(file, line);
  }
  Values values;
  if (!readValues(file, *row, text, line, values)) return;
  switch (row->kind) {
    case KeywordKind::kParameter:
      runParameter(file, *row, values);
      break;
    case KeywordKind::kFile:
      runFileInstruction(file, *row, text, values, line);
      break;
    case KeywordKind::kAction:
      runAction(file, *row, text, values, line);
      break;
  }
}

bool JobChecker::readValues(CheckedFile& file, const KeywordRow& row, std::string_view text,
                            int line, Values& values) {
  for (const ValueSlot& slot : row.values) {
    if (!applies(slot, row, values)) continue;
    if (file.items.exhausted()) {
      note(file.name, line, "the file ends inside the values of " + quoted(text));
      stopped_ = true;
      return false;
    }
    std::string item = nextItem(file);
    values.push_back({item, file.items.lastItemLine()});
    if (!file.items.lastItemQuoted()) checkValue(file, slot.kind, item, text);
  }
  return true;
}

bool JobChecker::applies(const ValueSlot& slot, const KeywordRow& row, const Values& values) {
  const std::string* dir = directoryOf(row);
  ValueContext context;
  context.selectMode = select_.mode;
  context.classGiven = classGiven_;
  context.directoryKept = macroActive_ && dir != nullptr && !dir->empty();
  if (!values.empty()) context.firstValue = values[0].text;
  return isRead(slot, context);
}

// A number is never spelt like a keyword; names, texts and words may be
// ("libdir,lib", "find,all"), so only a keyword read as a number is one that
// lost its place.
void JobChecker::checkValue(CheckedFile& file, ValueKind kind, std::string_view value,
                            std::string_view keyword) {
  if (kind != ValueKind::kNumber) return;
  const int line = file.items.lastItemLine();
  const std::string text = trimBlanks(value);
  if (isKeyword(text)) {
    note(file.name, line,
         quoted(text) + " is read as a value of " + quoted(keyword) + " and is not run");
  } else if (!holdsNumber(value)) {
    note(file.name, line, quoted(text) + " is not a number; " + quoted(keyword) + " reads it as 0");
  }
}

void JobChecker::checkComment(CheckedFile& file, std::string_view text, int line) {
  // A quoted comment is written as such; the item is the last one read.
  if (file.items.lastItemQuoted()) return;
  const std::string word = lowerAscii(text);
  if (word.size() < 4) return;  // too short to tell a typo from a note ("rem", "ok")
  std::string hint = suggestion(word, keywordNames());
  if (!hint.empty()) note(file.name, line, quoted(text) + " is read as a comment" + hint);
}

void JobChecker::runParameter(CheckedFile& file, const KeywordRow& row, const Values& values) {
  const Handler branch = row.handler;
  if (branch == findInstruction) {
    const Value& word = values.at(0);
    select_ = selectModeNamed(lowerAscii(trimBlanks(word.text)));
    if (select_.mode == kExact) {
      objectClass_ = integerOf(values.at(1));
      selectOperand_ = integerOf(values.at(2));
    } else if (values.size() > 1) {
      selectOperand_ = integerOf(values[1]);
    }
    if (select_.mode == kUnknown) {
      note(file.name, word.line,
           quoted(trimBlanks(word.text)) + " is not a selection any action takes" +
               suggestion(select_.word, selectionWords()));
    }
  } else if (branch == numberInstruction) {
    select_ = selectModeNamed("number");
    selectOperand_ = integerOf(values.at(0));
  } else if (branch == allInstruction) {
    select_ = selectModeNamed("all");
  } else if (branch == exactInstruction) {
    select_ = selectModeNamed("exact");
    objectClass_ = integerOf(values.at(0));
    selectOperand_ = integerOf(values.at(1));
  } else if (branch == typeInstruction) {
    classGiven_ = true;
    objectClass_ = integerOf(values.at(0));
  }
}

std::string* JobChecker::directoryOf(const KeywordRow& row) {
  if (row.handler == indirInstruction) return &inDir_;
  if (row.handler == outdirInstruction) return &outDir_;
  if (row.handler == libdirInstruction) return &libDir_;
  return nullptr;
}

void JobChecker::runFileInstruction(CheckedFile& file, const KeywordRow& row, std::string_view text,
                                    const Values& values, int line) {
  const Handler branch = row.handler;
  const std::string nothingInMacro = quoted(text) + " does nothing inside a macro file";
  if (branch == macroInstruction || branch == dirInstruction) {
    if (macroActive_) {
      note(file.name, line, nothingInMacro);
      return;
    }
    callMacro(file, branch == dirInstruction ? "dir" : values.at(0).text, line);
  } else if (std::string* dir = directoryOf(row)) {
    if (values.empty()) {
      note(file.name, line, nothingInMacro + " once its directory is set");
      return;
    }
    if (filesOpen_ && branch != libdirInstruction) {
      note(file.name, line, quoted(text) + " does nothing once the working files are open");
    }
    // Kept as written, but an empty variable in a batch script is the usual cause.
    if (values.at(0).text.empty()) {
      note(file.name, line, "empty folder value: the files go to the root folder");
    }
    *dir = ensureTrailingBackslash(values.at(0).text);
  } else if (macroActive_) {
    note(file.name, line, nothingInMacro);
  } else if (branch == inputInstruction) {
    if (filesOpen_) {
      note(file.name, line, quoted(text) + " does nothing once the working files are open");
    }
    inputName_ = withDefaultExtension(values.at(0).text, ".sc1");
    inputFile_ = file.name;
    inputLine_ = line;
  } else if (branch == outputInstruction) {
    outputName_ = withDefaultExtension(values.at(0).text, ".sc1");
  }
}

void JobChecker::runAction(CheckedFile& file, const KeywordRow& row, std::string_view text,
                           const Values& values, int line) {
  const Handler branch = row.handler;
  if (branch == saveAction) {
    if (macroActive_) {
      note(file.name, line, quoted(text) + " does nothing inside a macro file");
      return;
    }
    openFiles(file, line);
    if (outputName_.empty() || outputName_.back() == '\\' || outputName_.back() == '/') {
      note(file.name, line,
           quoted(text) + " comes before any \"output\": the run has no output file");
    }
    return;
  }
  openFiles(file, line);
  if (branch == patchAction && select_.mode == kNone) {
    select_ = selectModeNamed("color");
    selectOperand_ = integerOf(values.at(0));
  }
  checkSelection(file, row, text, line);
  checkSceneryObjects(file, row, text, values, line);
  // Without its file the library action asks whether to go on, then leaves
  // the parameters as they are.
  if ((branch == addLibraryObject || branch == replaceAction) && !libraryFileFound(file, values)) {
    return;
  }
  if (std::find(std::begin(kResettingActions), std::end(kResettingActions), branch) !=
      std::end(kResettingActions)) {
    resetParams();
  }
}

// The library file is the instruction's last value, in libdir.
bool JobChecker::libraryFileFound(CheckedFile& file, const Values& values) {
  if (!callerKnown_) return true;  // libdir is the caller's
  const std::string path = libDir_ + withDefaultExtension(values.back().text, ".sc0");
  if (findExistingFile(path)) return true;
  note(file.name, values.back().line,
       "library file " + quoted(path) + " does not exist; the run asks whether to go on");
  return false;
}

void JobChecker::checkSelection(CheckedFile& file, const KeywordRow& row, std::string_view text,
                                int line) {
  if (!callerKnown_) return;
  for (const SelectingAction& action : kSelectingActions) {
    if (action.handler != row.handler) continue;
    if (std::find(action.taken.begin(), action.taken.end(), select_.mode) != action.taken.end()) {
      return;
    }
    note(file.name, line,
         quoted(text) + " does not take the selection " + quoted(select_.word) +
             "; the run asks \"" + upperAscii(select_.word) + " is not a valid option (" +
             upperAscii(text) + ")\"");
  }
}

void JobChecker::resetParams() {
  select_ = SelectMode{};
  classGiven_ = false;
  objectClass_ = kGateClass;
}

// Where the run opens its working files: the input must be named by then and
// exist. Nothing is opened.
void JobChecker::openFiles(CheckedFile& file, int line) {
  if (filesOpen_) return;
  filesOpen_ = true;
  if (inputName_.empty()) {
    note(file.name, line,
         "the working files open here, but no \"input\" has named the scenery file");
  } else if (!findExistingFile(inDir_ + inputName_)) {
    const bool named = inputLine_ != 0;  // else by the command word
    note(named ? inputFile_ : file.name, named ? inputLine_ : line,
         "input file " + quoted(inDir_ + inputName_) + " does not exist");
  }
  if (inputLine_ != 0) {
    readScenery(inputFile_, inputLine_);
  } else {
    readScenery(file.name, line);
  }
  outputName_ = outDir_ + outputName_;
}

// The scenery the run would open here, or the one named in its place; a
// file the run could not use is one finding, at `file`:`line`.
void JobChecker::readScenery(const std::string& file, int line) {
  if (!callerKnown_ || reportOnly_) {
    notRead_.clear();
    return;
  }
  if (sceneryName_.empty() && !inputName_.empty()) sceneryName_ = inDir_ + inputName_;
  if (sceneryName_.empty()) {
    notRead_ = "no \"input\" names it";
    return;
  }
  if (!findExistingFile(sceneryName_)) {
    notRead_ = "input file " + quoted(sceneryName_) + " does not exist";
    return;
  }
  notRead_.clear();
  std::string fatalLine;
  scenery_ = SceneryLookup::read(sceneryName_, fatalLine);
  if (!scenery_) {
    note(file, line,
         "input file " + quoted(sceneryName_) + " cannot be used: the run ends with " +
             quoted(fatalLine));
  }
}

constexpr char kNoSuchElement[] = "\"Instruction skipped (no such element)\"";

std::string nothingChanges(std::string_view text, const std::string& why) {
  return quoted(text) + ": " + why + "; the action changes nothing";
}

// What the input shows the instruction will select nothing in: an object
// number the class does not have (counting what the job may add before this
// line), a colour, range or height no object has, a class the input leaves
// empty. Only what holds whatever the earlier instructions did is told.
void JobChecker::checkSceneryObjects(CheckedFile& file, const KeywordRow& row,
                                     std::string_view text, const Values& values, int line) {
  if (!scenery_) return;
  int addressed = 0;  // the class an action on one object names
  if (const SelectingAction* action = selectingAction(row.handler)) {
    const bool taken =
        std::find(action->taken.begin(), action->taken.end(), select_.mode) != action->taken.end();
    if (taken) checkSelected(file, *action, text, line);
  } else if (const AddressingAction* address = addressingAction(row.handler)) {
    const bool exact = select_.mode == kExact;
    const int k = exact ? objectClass_ : integerOf(values.at(address->classValue));
    const int i = exact ? selectOperand_ : integerOf(values.at(address->classValue + 1));
    checkAddressed(file, text, k, i, line);
    addressed = k;
  } else if (row.handler == importObject) {
    // As readImportRequest takes the class.
    const int k = select_.mode == kExact || classGiven_ ? objectClass_ : integerOf(values.at(1));
    if (k < 1 || k > kClassCount) {
      note(file.name, line,
           quoted(text) + ": there is no class " + std::to_string(k) +
               "; the run writes \"Instruction skipped (no such object)\"");
    }
    addressed = k;
  }
  takeEffects(row, addressed);
}

void JobChecker::checkSelected(CheckedFile& file, const SelectingAction& action,
                               std::string_view text, int line) {
  const int k = action.objectClass;
  const int32_t most = scenery_->mostObjects(k);
  const std::string in = " in " + sceneryName_;
  if (select_.mode == kNumber) {
    if (selectOperand_ >= 1 && selectOperand_ <= most) return;
    note(file.name, line,
         quoted(text) + ": class " + std::to_string(k) + " has no object " +
             std::to_string(selectOperand_) + in + " (" + std::to_string(most) +
             " by this line at most); the run writes " + kNoSuchElement);
    return;
  }
  if (most == 0) {
    note(file.name, line, nothingChanges(text, "class " + std::to_string(k) + " is empty" + in));
    return;
  }
  const std::string some = "no object of class " + std::to_string(k) + in;
  if (select_.mode == kColour && !scenery_->mayHaveColour(k, selectOperand_)) {
    note(file.name, line,
         nothingChanges(text, some + " has the colour " + std::to_string(selectOperand_)));
  } else if (select_.mode == kRange && !scenery_->mayHaveRangeAbove(k, selectOperand_)) {
    note(file.name, line,
         nothingChanges(text, some + " has a range above " + std::to_string(selectOperand_)));
  } else if (select_.mode == kHeight &&
             !scenery_->mayLightBuilding(heightThresholdOf(selectOperand_),
                                         action.handler == hazardAction)) {
    note(file.name, line,
         nothingChanges(text, "no building" + in + " that it works on is " +
                                  std::to_string(selectOperand_) + " feet high"));
  }
}

void JobChecker::checkAddressed(CheckedFile& file, std::string_view text, int k, int i, int line) {
  if (k < 1 || k > kClassCount) {
    note(file.name, line,
         quoted(text) + ": there is no class " + std::to_string(k) +
             "; the run writes \"Instruction skipped (no such object type)\"");
    return;
  }
  const int32_t most = scenery_->mostObjects(k);
  if (i >= 1 && i <= most) return;
  note(file.name, line,
       quoted(text) + ": class " + std::to_string(k) + " has no object " + std::to_string(i) +
           " in " + sceneryName_ + " (" + std::to_string(most) +
           " by this line at most); the run writes " + kNoSuchElement);
}

// What the action may add to the scenery or change in it, for the
// instructions after it: an upper bound on the objects of each class, and
// the classes whose objects may no longer be as the input holds them.
void JobChecker::takeEffects(const KeywordRow& row, int addressed) {
  const Handler branch = row.handler;
  if (const SelectingAction* action = selectingAction(branch)) {
    const int k = action->objectClass;
    scenery_->mayChange(k);
    // Patched polygons and taxiways become new gate-class objects, one per
    // object at most; hazard lights are new buildings.
    if (branch == patchAction || branch == makeTaxiways) {
      scenery_->mayAdd(kGateClass, scenery_->mostObjects(k));
    } else if (branch == hazardAction) {
      scenery_->mayAdd(kBuildingClass, scenery_->mostObjects(k));
    }
  } else if (branch == addLibraryObject || branch == replaceAction) {
    scenery_->mayAdd(objectClass_ >= 1 && objectClass_ <= kClassCount ? objectClass_ : kGateClass,
                     1);
    scenery_->mayChange(kNavaidClass);  // the ILS or gate it takes the place of
    scenery_->mayChange(kGateClass);
  } else if (branch == importObject) {
    if (addressed >= 1 && addressed <= kClassCount) scenery_->mayAdd(addressed, 1);
  } else if (branch == atisAction || branch == comAction || branch == vorAction ||
             branch == ndbAction) {
    scenery_->mayAdd(kNavaidClass, 1);
  } else if (branch == locateIls || branch == locateGate) {
    scenery_->mayChange(branch == locateIls ? kNavaidClass : kGateClass);
  } else if (branch == deleteAction || branch == setObjectRange) {
    if (addressed >= 1 && addressed <= kClassCount) scenery_->mayChange(addressed);
  } else if (branch != reportAction && branch != locateAction && branch != exportObject) {
    // An action not known here may add anything anywhere.
    scenery_->mayAdd(0, kMaximumObjectsPerClass);
  }
}

void JobChecker::callMacro(CheckedFile& file, const std::string& name, int line) {
  const std::string fileName = withDefaultExtension(name, ".mac");
  Result<std::string> path = findExistingFile(fileName);
  if (!path) {
    // The run would stop here; the check goes on, to find what else is amiss.
    note(file.name, line, "macro file " + quoted(fileName) + " does not exist");
    return;
  }
  calledMacros_.insert(*path);
  CheckedFile macro{*path, openInstructionFile(fileName, "MACro file")};
  macroActive_ = true;
  walk(macro);
  macroActive_ = false;
  resetParams();
  // The "END" of the macro file's end is dispatched in the main file.
  if (!stopped_) openFiles(file, line);
}

// Files in the order the check reached them, each from its first line on.
void sortByFileAndLine(std::vector<Finding>& findings, const std::vector<std::string>& files) {
  auto rank = [&files](const Finding& f) {
    return std::pair(std::find(files.begin(), files.end(), f.file) - files.begin(), f.line);
  };
  std::stable_sort(findings.begin(), findings.end(),
                   [&rank](const Finding& a, const Finding& b) { return rank(a) < rank(b); });
}

}  // namespace

std::string findingLine(const Finding& finding) {
  return finding.file + ":" + std::to_string(finding.line) + ": warning: " + finding.text;
}

int checkJob(const std::vector<std::string>& names, Console& console) {
  try {
    // "/r" after a scenery file is the run's own second word: the
    // instructions are those of a whole run all the same.
    std::vector<std::string> words(names.begin(),
                                   names.begin() + std::min<size_t>(names.size(), 2));
    DerivedNames derived = deriveFileNames(words);
    // The first scenery file among the names after the job is read in
    // place of the job's input; the others are macro files.
    std::vector<std::string> macros;
    std::string scenery;
    for (size_t i = derived.reportOnly ? 2 : 1; i < names.size(); ++i) {
      if (scenery.empty() && namesSceneryFile(names[i])) {
        scenery = names[i];
      } else {
        macros.push_back(names[i]);
      }
    }
    if (!scenery.empty() && !findExistingFile(scenery)) {
      failFileAccess("open", scenery, "input file", Status::systemError(ENOENT));
    }
    JobChecker checker(derived, scenery);
    checker.checkMain(derived.instructionFileName);
    std::vector<Finding> findings = checker.findings();
    std::vector<std::string> files = checker.filesRead();
    if (!checker.sceneryNotRead().empty()) {
      console.errorLine("kav: the scenery was not read (" + checker.sceneryNotRead() +
                        "): the findings are those of the job alone");
    }
    for (const std::string& name : macros) {
      Result<std::string> path = findExistingFile(withDefaultExtension(name, ".mac"));
      if (path && checker.calledMacros().count(*path) != 0) continue;
      JobChecker alone{DerivedNames{}};
      alone.checkMacroAlone(withDefaultExtension(name, ".mac"));
      for (const Finding& f : alone.findings()) {
        if (std::find(findings.begin(), findings.end(), f) == findings.end()) findings.push_back(f);
      }
      files.insert(files.end(), alone.filesRead().begin(), alone.filesRead().end());
    }
    sortByFileAndLine(findings, files);
    for (const Finding& finding : findings) console.line(findingLine(finding));
    console.flush();
    return findings.empty() ? kExitNormal : kExitCheckFindings;
  } catch (const RunEnded& ended) {
    console.errorLine(ended.errorLine);
    return kExitEnvironment;
  }
}

int runCheckOption(const std::vector<std::string>& words, Console& console) {
  if (words.empty()) {
    console.errorLine("kav: --check needs a job name or an instruction file");
    return kExitNoArgument;
  }
  return checkJob(words, console);
}

}  // namespace kav
