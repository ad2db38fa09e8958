// The keyword table: one row per instruction with its aliases, its kind, its
// handler, the values the handler reads and the facts of it that the
// dispatcher, the instruction checker and the tests read. Adding a keyword is
// one row in keyword_table.cc and its handler in the file of its family.
#ifndef KAV_DRIVER_KEYWORD_TABLE_H_
#define KAV_DRIVER_KEYWORD_TABLE_H_

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "run/select_mode.h"

#include "driver/keyword_values.h"

namespace kav {

struct RunState;

enum class KeywordKind {
  kAction,     // works on the scenery: the working files are opened for it
  kParameter,  // sets a parameter of the next action or a run setting
  kFile,       // names a file or directory, or opens a macro file
};

// When the dispatcher opens the working files for an action.
enum class FileOpening {
  kBeforeHandler,  // before the handler runs
  // The handler opens them itself: after reading its values, so that a value
  // item is never read after the listing, or not at all ("save" inside a
  // macro file).
  kByHandler,
};

// What the instruction checker follows of a keyword beyond its values and
// the facts of an action: the setting it changes that later keywords depend
// on, or the file it needs.
enum class CheckedEffect {
  kNone,
  kSelectMode,  // selectMode: the mode `impliedValue` names, or its first value when ""
  kClassGiven,  // classGiven
  kInDir,       // a directory: its value, unless kept inside a macro file
  kOutDir,
  kLibDir,
  kInputName,  // a scenery name: its value
  kOutputName,
  kMacroFile,    // opens the macro file its first value names, or `impliedValue`
  kSave,         // saves the output: nothing inside a macro file
  kLibraryFile,  // places an object from the library file its last value names
};

// What an action may add to the scenery's objects, as the checker counts them
// for the instructions after it.
enum class ObjectsAdded {
  kNone,
  kOne,             // at most one object
  kOnePerSelected,  // at most one per object its selection picks
};

// The facts of a keyword that are not its values, each with the default that
// most rows share; a row names only those in which it differs
// ({.selections = kShapeSelections, .resets = true}). A new fact is one more
// member here and one more value in the rows that differ.
struct KeywordFacts {
  // Actions: when the working files are opened.
  FileOpening opening = FileOpening::kBeforeHandler;
  // Actions: the selections the handler takes, as it passes them on to the
  // selection loop; any other makes the run ask whether to go on. Empty for
  // an action that selects nothing.
  std::span<const SelectionMode> selections = {};
  // Actions: the selection the action works under, given the one made, when
  // it is not that one ("patch" without one works under "color").
  SelectMode (*selectionUnder)(const SelectMode& made) = nullptr;
  // Actions: whether the handler ends with resetInstructionParams on its
  // normal path (every path that does its work).
  bool resets = false;
  CheckedEffect effect = CheckedEffect::kNone;
  std::string_view impliedValue = {};  // see CheckedEffect
  // Actions that select: the class their selection picks in.
  int selectsIn = 0;
  // Actions on one object: the value that names its class, the next one its
  // number ("exact" names both, and "type" the class of "import", when
  // those values are not read); -1 for the others.
  int classValue = -1;
  // Actions: what they may add, and to which class (0: the class their
  // values name, else the one "type" names, 8 when it names none).
  ObjectsAdded adds = ObjectsAdded::kNone;
  int addsTo = 0;
  // Actions on buildings by height: whether the action works on a building
  // of these bytes after "find,height,FEET".
  bool (*worksOnBuilding)(std::string_view bytes, int16_t feet) = nullptr;
};

struct KeywordRow {
  std::string_view name;     // lower case
  std::string_view aliases;  // other names of the same instruction, lower case,
                             // separated by blanks; "" for none
  KeywordKind kind;
  void (*handler)(RunState&);  // reads the instruction's own values
  // Those values and their kinds, in the order the handler reads them: what
  // the instruction checker takes after the keyword.
  KeywordValues values = {};
  KeywordFacts facts = {};
};

// All rows, sorted by name.
std::span<const KeywordRow> keywordTable();

// The row's name, then its aliases.
std::vector<std::string_view> namesOf(const KeywordRow& row);

// The row with `keyword` as its name or an alias, letter case ignored, or
// nullptr. The text is compared where it lies: a long comment is not copied.
const KeywordRow* findKeyword(std::string_view keyword);

}  // namespace kav

#endif  // KAV_DRIVER_KEYWORD_TABLE_H_
