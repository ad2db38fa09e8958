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

#include "store/library_files.h"
#include "store/working_files.h"

#include "driver/file_keywords.h"
#include "driver/keyword_table.h"
#include "driver/keyword_values.h"
#include "driver/macro_keywords.h"
#include "driver/near_words.h"
#include "driver/scenery_lookup.h"
#include "driver/start_run.h"

namespace kav {
namespace {

using enum SelectionMode;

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

size_t longestKeywordName() {
  static const size_t longest = [] {
    size_t n = 0;
    for (std::string_view name : keywordNames()) n = std::max(n, name.size());
    return n;
  }();
  return longest;
}

bool isKeyword(std::string_view item) { return findKeyword(blankTrimmed(item)) != nullptr; }

// A value item as read, with its line.
struct Value {
  std::string text;
  int line = 0;
  size_t slot = 0;  // of the row's values
};
using Values = std::vector<Value>;

// The value read for the row's slot `slot`, or nothing when it was not read.
const Value* valueOfSlot(const Values& values, size_t slot) {
  for (const Value& value : values) {
    if (value.slot == slot) return &value;
  }
  return nullptr;
}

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
      : outDir_(names.outDir),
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
  void checkSelected(CheckedFile& file, const KeywordRow& row, std::string_view text, int line);
  void checkAddressed(CheckedFile& file, std::string_view text, int k, int i, int line);
  void takeEffects(const KeywordRow& row, int named);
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

// Findings name a file so that an editor opens it from where the check ran
// (editorName of file_io.h).
std::string foundName(const std::string& name) {
  Result<std::string> path = findExistingFile(name);
  return editorName(name, path ? *path : osPath(name));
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
    // Looked at where it lies: a long comment is not copied.
    const std::string_view word = blankTrimmed(item);
    if (equalsIgnoringCase(word, "end")) return;
    if (items.exhausted()) {
      if (word.empty()) return;
      if (findKeyword(word) != nullptr) {
        note(file.name, line, quoted(word) + " is not run: nothing follows its line end");
      } else {
        checkComment(file, word, line);
      }
      return;
    }
    dispatch(file, item, line);
  }
}

void JobChecker::dispatch(CheckedFile& file, const std::string& item, int line) {
  const std::string_view text = blankTrimmed(item);
  const KeywordRow* row = findKeyword(text);
  if (row == nullptr) {
    checkComment(file, text, line);
    return;
  }
  if (row->kind == KeywordKind::kAction && row->facts.opening == FileOpening::kBeforeHandler) {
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
    values.push_back({nextItem(file), file.items.lastItemLine(),
                      static_cast<size_t>(&slot - row.values.data())});
    if (slot.kind == ValueKind::kFileName) {
      values.back().text = file.items.fileName(std::move(values.back().text));
    }
    if (!file.items.lastItemQuoted()) checkValue(file, slot.kind, values.back().text, text);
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
  const std::string_view text = blankTrimmed(value);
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
  if (text.size() < 4) return;  // too short to tell a typo from a note ("rem", "ok")
  // Nothing longer is one edit from a keyword: a long comment is not copied.
  if (text.size() > longestKeywordName() + 1) return;
  const std::string word = lowerAscii(text);
  std::string hint = suggestion(word, keywordNames());
  if (!hint.empty()) note(file.name, line, quoted(text) + " is read as a comment" + hint);
}

void JobChecker::runParameter(CheckedFile& file, const KeywordRow& row, const Values& values) {
  switch (row.facts.effect) {
    case CheckedEffect::kSelectMode: {
      if (!row.facts.impliedValue.empty()) {
        select_ = selectModeNamed(row.facts.impliedValue);
      } else {
        const Value& word = values.at(0);
        select_ = selectModeNamed(lowerAscii(trimBlanks(word.text)));
        if (select_.mode == kUnknown) {
          note(file.name, word.line,
               quoted(trimBlanks(word.text)) + " is not a selection any action takes" +
                   suggestion(select_.word, selectionWords()));
        }
      }
      // The numbers after the word: "exact" takes the class and the object,
      // the others what they select by.
      const size_t numbers = values.size() - (row.facts.impliedValue.empty() ? 1 : 0);
      if (select_.mode == kExact && numbers >= 2) {
        objectClass_ = integerOf(values[values.size() - 2]);
        selectOperand_ = integerOf(values.back());
      } else if (numbers >= 1) {
        selectOperand_ = integerOf(values.back());
      }
      break;
    }
    case CheckedEffect::kClassGiven:
      classGiven_ = true;
      objectClass_ = integerOf(values.at(0));
      break;
    default:
      break;
  }
}

std::string* JobChecker::directoryOf(const KeywordRow& row) {
  switch (row.facts.effect) {
    case CheckedEffect::kInDir:
      return &inDir_;
    case CheckedEffect::kOutDir:
      return &outDir_;
    case CheckedEffect::kLibDir:
      return &libDir_;
    default:
      return nullptr;
  }
}

void JobChecker::runFileInstruction(CheckedFile& file, const KeywordRow& row, std::string_view text,
                                    const Values& values, int line) {
  const CheckedEffect effect = row.facts.effect;
  const std::string nothingInMacro = quoted(text) + " does nothing inside a macro file";
  if (effect == CheckedEffect::kMacroFile) {
    if (macroActive_) {
      note(file.name, line, nothingInMacro);
      return;
    }
    const std::string_view implied = row.facts.impliedValue;
    callMacro(file, implied.empty() ? values.at(0).text : std::string(implied), line);
  } else if (std::string* dir = directoryOf(row)) {
    if (values.empty()) {
      note(file.name, line, nothingInMacro + " once its directory is set");
      return;
    }
    if (filesOpen_ && effect != CheckedEffect::kLibDir) {
      note(file.name, line, quoted(text) + " does nothing once the working files are open");
    }
    // Kept as written, but an empty variable in a batch script is the usual cause.
    if (values.at(0).text.empty()) {
      note(file.name, line, "empty folder value: the files go to the root folder");
    }
    *dir = ensureTrailingBackslash(values.at(0).text);
  } else if (macroActive_) {
    note(file.name, line, nothingInMacro);
  } else if (effect == CheckedEffect::kInputName) {
    if (filesOpen_) {
      note(file.name, line, quoted(text) + " does nothing once the working files are open");
    }
    inputName_ = sceneryFileName(values.at(0).text);
    inputFile_ = file.name;
    inputLine_ = line;
  } else if (effect == CheckedEffect::kOutputName) {
    outputName_ = sceneryFileName(values.at(0).text);
  }
}

void JobChecker::runAction(CheckedFile& file, const KeywordRow& row, std::string_view text,
                           const Values& values, int line) {
  const KeywordFacts& facts = row.facts;
  if (facts.effect == CheckedEffect::kSave) {
    if (macroActive_) {
      note(file.name, line, quoted(text) + " does nothing inside a macro file");
      return;
    }
    openFiles(file, line);
    if (outputNameIsEmpty(outputName_)) {
      note(file.name, line,
           quoted(text) + " comes before any \"output\": the run has no output file");
    }
    return;
  }
  openFiles(file, line);
  if (facts.selectionUnder != nullptr) {
    const SelectionMode made = select_.mode;
    select_ = facts.selectionUnder(select_);
    // The values read under no selection are those of the one it works
    // under: "patch,12,5" selects colour 12.
    if (select_.mode != made && !values.empty()) selectOperand_ = integerOf(values[0]);
  }
  checkSelection(file, row, text, line);
  checkSceneryObjects(file, row, text, values, line);
  // Without its file the library action asks whether to go on, then leaves
  // the parameters as they are.
  if (facts.effect == CheckedEffect::kLibraryFile && !libraryFileFound(file, values)) return;
  if (facts.resets) resetParams();
}

// The library file is the instruction's last value, in libdir.
bool JobChecker::libraryFileFound(CheckedFile& file, const Values& values) {
  if (!callerKnown_) return true;  // libdir is the caller's
  const std::string path = libraryFilePath(libDir_, values.back().text);
  if (findExistingFile(path)) return true;
  note(file.name, values.back().line,
       "library file " + quoted(path) + " does not exist; the run asks whether to go on");
  return false;
}

void JobChecker::checkSelection(CheckedFile& file, const KeywordRow& row, std::string_view text,
                                int line) {
  const std::span<const SelectionMode> taken = row.facts.selections;
  if (!callerKnown_ || taken.empty()) return;
  if (std::find(taken.begin(), taken.end(), select_.mode) != taken.end()) return;
  note(file.name, line,
       quoted(text) + " does not take the selection " + quoted(select_.word) + "; the run asks \"" +
           upperAscii(select_.word) + " is not a valid option (" + upperAscii(text) + ")\"");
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
  const KeywordFacts& facts = row.facts;
  int named = 0;  // the class an action on one object names
  if (facts.selectsIn != 0) {
    const bool taken = std::find(facts.selections.begin(), facts.selections.end(), select_.mode) !=
                       facts.selections.end();
    if (taken) checkSelected(file, row, text, line);
  } else if (facts.classValue >= 0) {
    // Values not read ("exact", or "import" after "type") are the
    // parameters'.
    const auto at = static_cast<size_t>(facts.classValue);
    const Value* k = valueOfSlot(values, at);
    const Value* i = valueOfSlot(values, at + 1);
    named = k != nullptr ? integerOf(*k) : objectClass_;
    if (facts.adds == ObjectsAdded::kNone) {
      checkAddressed(file, text, named, i != nullptr ? integerOf(*i) : selectOperand_, line);
    } else if (named < 1 || named > kClassCount) {
      note(file.name, line,
           quoted(text) + ": there is no class " + std::to_string(named) +
               "; the run writes \"Instruction skipped (no such object)\"");
    }
  }
  takeEffects(row, named);
}

void JobChecker::checkSelected(CheckedFile& file, const KeywordRow& row, std::string_view text,
                               int line) {
  const int k = row.facts.selectsIn;
  // Selecting by number addresses one object of the action's class.
  if (select_.mode == kNumber) {
    checkAddressed(file, text, k, selectOperand_, line);
    return;
  }
  const int32_t most = scenery_->mostObjects(k);
  const std::string in = " in " + sceneryName_;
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
  } else if (select_.mode == kHeight && row.facts.worksOnBuilding != nullptr &&
             !scenery_->mayHaveBuilding(row.facts.worksOnBuilding, selectOperand_)) {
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
void JobChecker::takeEffects(const KeywordRow& row, int named) {
  const KeywordFacts& facts = row.facts;
  if (facts.selectsIn != 0) scenery_->mayChange(facts.selectsIn);
  if (named >= 1 && named <= kClassCount) scenery_->mayChange(named);
  int addsTo = facts.addsTo;
  if (addsTo == 0) {
    // The class its values name, else the one "type" names (8 outside 1-9).
    addsTo = named != 0                                         ? named
             : objectClass_ >= 1 && objectClass_ <= kClassCount ? objectClass_
                                                                : kGateClass;
  }
  switch (facts.adds) {
    case ObjectsAdded::kNone:
      break;
    case ObjectsAdded::kOne:
      if (addsTo >= 1 && addsTo <= kClassCount) scenery_->mayAdd(addsTo, 1);
      break;
    case ObjectsAdded::kOnePerSelected:
      scenery_->mayAdd(addsTo, scenery_->mostObjects(facts.selectsIn));
      break;
  }
}

void JobChecker::callMacro(CheckedFile& file, const std::string& name, int line) {
  const std::string fileName = macroFileName(name);
  Result<std::string> path = findExistingFile(fileName);
  if (!path) {
    // The run would stop here; the check goes on, to find what else is amiss.
    note(file.name, line, "macro file " + quoted(fileName) + " does not exist");
    return;
  }
  calledMacros_.insert(*path);
  CheckedFile macro{editorName(fileName, *path), openInstructionFile(fileName, "MACro file")};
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
      Result<std::string> path = findExistingFile(macroFileName(name));
      if (path && checker.calledMacros().count(*path) != 0) continue;
      JobChecker alone{DerivedNames{}};
      alone.checkMacroAlone(macroFileName(name));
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
