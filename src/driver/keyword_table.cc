/*
 * Maps each keyword of an instruction file to one constant row with its handler, the values that
 * follow it and the facts about its effect. The value arrays and small constexpr functions come
 * first because the rows are built from them at compile time; a row holds views into static data,
 * so nothing is allocated or freed for it. A lookup searches the names by halves, then scans the
 * aliases, and gives a pointer into the table that stays valid for the whole run. The table never
 * changes, so lookups need no set-up and no order.
 */
#include "driver/keyword_table.h"

#include <algorithm>
#include <iterator>

#include "common/text_format.h"

#include "format/scenery_layout.h"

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
#include "driver/macro_keywords.h"
#include "driver/parameter_keywords.h"

namespace kav {
namespace {

// These short names serve the rows below. ObjectsAdded stays qualified there: it has a kNone, and
// so has CheckedEffect, whose names are all brought in.
constexpr KeywordKind kAction = KeywordKind::kAction;
constexpr KeywordKind kParameter = KeywordKind::kParameter;
constexpr KeywordKind kFile = KeywordKind::kFile;
constexpr FileOpening kByHandler = FileOpening::kByHandler;
using enum CheckedEffect;

// The values of the rows, as the handlers read them.
using enum ValueKind;
using enum ValueWhen;
// Also holds the place of the values in a row that goes on to give facts, since the members of a
// row are given by position.
constexpr KeywordValues kNoValues;
// A slot that names no condition is kAlways.
constexpr ValueSlot kOneNumber[] = {{kNumber}};
constexpr ValueSlot kTwoNumbers[] = {{kNumber}, {kNumber}};
constexpr ValueSlot kThreeNumbers[] = {{kNumber}, {kNumber}, {kNumber}};
constexpr ValueSlot kOneText[] = {{kText}};
constexpr ValueSlot kOneWord[] = {{kWord}};
constexpr ValueSlot kOneFile[] = {{kFileName}};
constexpr ValueSlot kDirectory[] = {{kFileName, kUnlessDirectoryKept}};
// The first word decides the count: "all" stands alone, "exact" takes two numbers after it, and
// another word, such as "height", takes one.
constexpr ValueSlot kFindValues[] = {{kWord}, {kNumber, kUnlessWordAll}, {kNumber, kWhenWordExact}};
// A first value of 5 is an index, so a second number follows; after 0 or 21 the next item is
// already the next instruction.
constexpr ValueSlot kCustomValues[] = {{kNumber}, {kNumber, kWhenCustomIndex}};
// With a selection made, "patch" reads nothing; without one it reads both numbers.
constexpr ValueSlot kPatchValues[] = {{kNumber, kWhenSelectionNone}, {kNumber, kWhenSelectionNone}};
// Class, then number. After "exact" neither is read, because that selection already names both.
constexpr ValueSlot kAddress[] = {{kNumber, kUnlessExact}, {kNumber, kUnlessExact}};
// The last number is read under each selection, so after "exact" it is the only value.
constexpr ValueSlot kSetrangeValues[] = {
    {kNumber, kUnlessExact}, {kNumber, kUnlessExact}, {kNumber}};
// The file name comes first, which puts the class at index 1 and the number at index 2; the
// "export" row passes that 1 to onOneObject. Changing the order here means changing the index
// there.
constexpr ValueSlot kExportValues[] = {
    {kFileName}, {kNumber, kUnlessExact}, {kNumber, kUnlessExact}};
constexpr ValueSlot kImportValues[] = {{kFileName}, {kNumber, kUnlessExactOrClassGiven}};
// "ils" and "gate" each bring one extra value before the file name: three values in all, against
// two for another word. The file name must stay last, because kLibraryFile takes the last value as
// the library file.
constexpr ValueSlot kReplaceValues[] = {
    {kWord}, {kText, kWhenWordIls}, {kNumber, kWhenWordGate}, {kFileName}};

// The facts most rows share.
constexpr KeywordFacts kResets = {.resets = true};
// addsTo keeps its default 0 and no classValue is set, so the added object counts in the class
// "type" names, or in 8 when it names none.
constexpr KeywordFacts kPlacesFromLibrary = {
    .resets = true, .effect = kLibraryFile, .adds = ObjectsAdded::kOne};
// An action that works on the selections `taken`, picking in class k, and
// resets.
constexpr KeywordFacts selecting(std::span<const SelectionMode> taken, int k) {
  // Only the view is stored, so the array behind `taken` must have static storage; a local array
  // could not be used in the constexpr table.
  return {.selections = taken, .resets = true, .selectsIn = k};
}
// The same, when it may also add one object to class `to` per object it
// picks.
constexpr KeywordFacts selectingAndAdding(std::span<const SelectionMode> taken, int k, int to) {
  return {.selections = taken,
          .resets = true,
          .selectsIn = k,
          .adds = ObjectsAdded::kOnePerSelected,
          .addsTo = to};
}
// "building" and "hazard": by height, as `worksOn` judges a building; "hazard"
// adds a light to class 9 per building.
constexpr KeywordFacts lighting(std::span<const SelectionMode> taken,
                                bool (*worksOn)(std::string_view, int16_t), ObjectsAdded adds) {
  // addsTo is set for "building" too, but its `adds` is kNone, so there is nothing to count in
  // that class.
  return {.selections = taken,
          .resets = true,
          .selectsIn = kBuildingClass,
          .adds = adds,
          .addsTo = kBuildingClass,
          .worksOnBuilding = worksOn};
}
// An action on one object, its class the value at `classValue`.
constexpr KeywordFacts onOneObject(int classValue, bool resets) {
  // The number is the value right after the class: with classValue 1, as for "export", it is value
  // 2. The handler opens the working files itself, once these values have been read.
  return {.opening = kByHandler, .resets = resets, .classValue = classValue};
}
// A radio or navaid entry: one navaid at most.
constexpr KeywordFacts addingANavaid(bool resets) {
  // `resets` differs between the callers: true for "atis" and "com", false for "ndb" and "vor". It
  // must follow what the handler does at its end.
  return {.resets = resets, .adds = ObjectsAdded::kOne, .addsTo = kNavaidClass};
}
// A parameter that sets selectMode: the mode `word` names, or its first
// value's when "".
constexpr KeywordFacts selects(std::string_view word) {
  // "find" passes "", so its mode comes from the word after it; "#" passes "number", since its own
  // name is not the name of a mode.
  return {.effect = kSelectMode, .impliedValue = word};
}
// "patch" works under "color" when no selection was made.
constexpr KeywordFacts kPatchFacts = {.selections = kShapeSelections,
                                      .selectionUnder = patchSelection,
                                      .resets = true,
                                      .selectsIn = kPolygonClass,
                                      .adds = ObjectsAdded::kOnePerSelected,
                                      .addsTo = kGateClass};
// A file keyword: the setting the checker follows.
constexpr KeywordFacts sets(CheckedEffect effect) { return {.effect = effect}; }

// Keep the rows in byte order of their names, or the search by halves can miss one: "#" comes
// before the letters, and "x16" before "x4" because '1' is less than '4'. Names must be lower
// case, as only the sought keyword is lowered. Separate aliases by exactly one blank; a second
// blank would yield an empty alias.
constexpr KeywordRow kKeywords[] = {
    {"#", "", kParameter, numberInstruction, kOneNumber, selects("number")},
    {"all", "", kParameter, allInstruction, kNoValues, selects("all")},
    {"alt", "", kParameter, altInstruction, kOneNumber},
    {"atis", "", kAction, atisAction, kNoValues, addingANavaid(true)},
    {"bank", "", kParameter, bankInstruction, kOneNumber},
    {"building", "bldg buildings", kAction, buildingAction, kNoValues,
     lighting(kBuildingSelections, buildingWorksOn, ObjectsAdded::kNone)},
    {"center", "", kParameter, centerInstruction},
    {"color", "", kParameter, colorInstruction, kThreeNumbers},
    {"com", "atc", kAction, comAction, kNoValues, addingANavaid(true)},
    {"custom", "var", kParameter, customInstruction, kCustomValues},
    {"dayline", "", kParameter, daylineInstruction},
    {"dayoff", "", kParameter, dayoffInstruction},
    {"delete", "del", kAction, deleteAction, kAddress, onOneObject(0, false)},
    {"delprompt", "", kParameter, delpromptInstruction},
    {"diagnose", "", kParameter, diagnoseInstruction},
    {"dir", "", kFile, dirInstruction, kNoValues, {.effect = kMacroFile, .impliedValue = "dir"}},
    {"dots", "dot", kParameter, dotsInstruction, kOneNumber},
    {"east", "e", kParameter, eastInstruction, kOneNumber},
    {"end", "", kAction, endAction},
    {"exact", "", kParameter, exactInstruction, kTwoNumbers, selects("exact")},
    {"export", "exp", kAction, exportObject, kExportValues, onOneObject(1, true)},
    {"filesize", "", kParameter, filesizeInstruction, kOneNumber},
    {"filter", "", kParameter, filterInstruction, kOneNumber},
    {"find", "", kParameter, findInstruction, kFindValues, selects("")},
    {"freq", "", kParameter, freqInstruction, kOneText},
    {"fsnorth", "fsn", kParameter, fsnorthInstruction, kOneNumber},
    {"gate", "", kAction, locateGate, kOneNumber},
    {"hazard", "haz", kAction, hazardAction, kNoValues,
     lighting(kHazardSelections, hazardWorksOn, ObjectsAdded::kOnePerSelected)},
    {"heading", "hdg", kParameter, headingInstruction, kOneNumber},
    {"id", "", kParameter, idInstruction, kOneText},
    {"ils", "guils point", kAction, locateIls, kOneText},
    {"import",
     "imp",
     kAction,
     importObject,
     kImportValues,
     {.opening = kByHandler, .resets = true, .classValue = 1, .adds = ObjectsAdded::kOne}},
    {"indir", "", kFile, indirInstruction, kDirectory, sets(kInDir)},
    {"input", "", kFile, inputInstruction, kOneFile, sets(kInputName)},
    {"libdir", "", kFile, libdirInstruction, kDirectory, sets(kLibDir)},
    {"library", "lib", kAction, addLibraryObject, kOneFile, kPlacesFromLibrary},
    {"lightcolor", "", kParameter, lightcolorInstruction, kOneNumber},
    {"lights", "", kParameter, lightsInstruction},
    {"line", "lines", kAction, lineAction, kNoValues, selecting(kLineSelections, kLineClass)},
    {"locate", "loc", kAction, locateAction, kAddress, {.classValue = 0}},
    {"macro", "", kFile, macroInstruction, kOneFile, sets(kMacroFile)},
    {"map", "", kParameter, mapInstruction, kThreeNumbers},
    {"msg1", "", kParameter, msg1Instruction, kOneText},
    {"msg2", "", kParameter, msg2Instruction, kOneText},
    {"msg3", "", kParameter, msg3Instruction, kOneText},
    {"ndb", "", kAction, ndbAction, kNoValues, addingANavaid(false)},
    {"north", "n", kParameter, northInstruction, kOneNumber},
    {"outdir", "", kFile, outdirInstruction, kDirectory, sets(kOutDir)},
    {"output", "", kFile, outputInstruction, kOneFile, sets(kOutputName)},
    {"patch", "", kAction, patchAction, kPatchValues, kPatchFacts},
    {"pitch", "", kParameter, pitchInstruction, kOneNumber},
    {"poly", "polys", kAction, polyAction, kNoValues, selecting(kShapeSelections, kPolygonClass)},
    {"range", "size", kParameter, rangeInstruction, kOneNumber},
    {"relative", "rel", kParameter, relativeInstruction, kTwoNumbers},
    {"replace", "", kAction, replaceAction, kReplaceValues, kPlacesFromLibrary},
    {"report", "", kAction, reportAction, kNoValues, kResets},
    {"river", "rivers", kAction, riverAction, kNoValues, selecting(kShapeSelections, kRiverClass)},
    {"road", "roads", kAction, roadAction, kNoValues, selecting(kShapeSelections, kRoadClass)},
    {"runway", "runways rwy", kAction, runwayAction, kNoValues,
     selecting(kRunwaySelections, kRunwayClass)},
    {"rwyne", "", kParameter, rwyneInstruction, kOneNumber},
    {"rwynw", "", kParameter, rwynwInstruction, kOneNumber},
    {"rwyse", "", kParameter, rwyseInstruction, kOneNumber},
    {"rwysw", "", kParameter, rwyswInstruction, kOneNumber},
    {"save", "", kAction, saveAction, kNoValues, {.opening = kByHandler, .effect = kSave}},
    {"scale", "", kParameter, scaleInstruction, kOneNumber},
    {"setrange", "", kAction, setObjectRange, kSetrangeValues, onOneObject(0, true)},
    {"taxi", "", kAction, makeTaxiways, kNoValues,
     selectingAndAdding(kTaxiwaySelections, kLineClass, kGateClass)},
    {"type", "class object", kParameter, typeInstruction, kOneNumber, sets(kClassGiven)},
    {"units", "runit runits", kParameter, unitsInstruction, kOneWord},
    {"vor", "", kAction, vorAction, kNoValues, addingANavaid(false)},
    {"x", "", kParameter, xInstruction, kOneNumber},
    {"x16", "", kParameter, x16Instruction},
    {"x4", "", kParameter, x4Instruction},
    {"y", "", kParameter, yInstruction, kOneNumber},
    {"z", "", kParameter, zInstruction, kOneNumber},
};

// Takes the first blank-separated word off `rest`.
std::string_view takeWord(std::string_view& rest) {
  // A plain scan: the words are a few letters, fewer than a library search
  // costs to start.
  size_t blank = 0;
  while (blank < rest.size() && rest[blank] != ' ') ++blank;
  const std::string_view word = rest.substr(0, blank);
  // The blank goes too, unless the word ended the text, where removing one more than the size
  // would be undefined. "runways rwy" gives "runways" and leaves "rwy"; the next call gives "rwy"
  // and leaves "", which ends the callers' loops.
  rest.remove_prefix(blank == rest.size() ? blank : blank + 1);
  return word;
}

}  // namespace

std::span<const KeywordRow> keywordTable() { return kKeywords; }

// The views point into the string literals of the table, so they outlive the returned vector. For
// "runway" the result is "runway", "runways", "rwy".
std::vector<std::string_view> namesOf(const KeywordRow& row) {
  std::vector<std::string_view> names = {row.name};
  for (std::string_view rest = row.aliases; !rest.empty();) names.push_back(takeWord(rest));
  return names;
}

namespace {

// Orders `name` (lower case) against `keyword` with its capitals lowered, byte
// by byte as unsigned values, the order the rows' names are sorted in.
int compareToLowered(std::string_view name, std::string_view keyword) {
  const size_t common = std::min(name.size(), keyword.size());
  for (size_t i = 0; i < common; ++i) {
    char k = keyword[i];
    if (k >= 'A' && k <= 'Z') k = static_cast<char>(k - 'A' + 'a');
    const auto a = static_cast<unsigned char>(name[i]);
    const auto b = static_cast<unsigned char>(k);
    if (a != b) return a < b ? -1 : 1;
  }
  // The shared part is equal, so the shorter text sorts first: "x" comes before "x16".
  if (name.size() == keyword.size()) return 0;
  return name.size() < keyword.size() ? -1 : 1;
}

}  // namespace

const KeywordRow* findKeyword(std::string_view keyword) {
  // The names first, by halves (the rows are sorted by name); an alias is
  // no other row's name, so looking at the names first finds the same row.
  size_t low = 0;
  // The range is half open: rows before `low` sort before the keyword, and rows from `high` on
  // sort after it.
  size_t high = std::size(kKeywords);
  while (low < high) {
    const size_t middle = low + (high - low) / 2;
    const int order = compareToLowered(kKeywords[middle].name, keyword);
    if (order == 0) return &kKeywords[middle];
    if (order < 0) {
      // The middle row is ruled out, and the + 1 is what shrinks a range of one row; without it
      // the loop would not end.
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  // Aliases are in no order across the rows, so each one is compared. Text that is no keyword at
  // all goes through this whole scan. "rwy" ends at the "runway" row; if two rows shared an alias,
  // the earlier row would win.
  for (const KeywordRow& row : kKeywords) {
    for (std::string_view rest = row.aliases; !rest.empty();) {
      if (equalsIgnoringCase(takeWord(rest), keyword)) return &row;
    }
  }
  // Neither a name nor an alias; the caller must test for this before using the row.
  return nullptr;
}

}  // namespace kav
