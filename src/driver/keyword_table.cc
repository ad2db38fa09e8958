#include "driver/keyword_table.h"

#include "common/text_format.h"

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
#include "driver/parameter_keywords.h"

namespace kav {
namespace {

constexpr KeywordKind kAction = KeywordKind::kAction;
constexpr KeywordKind kParameter = KeywordKind::kParameter;
constexpr KeywordKind kFile = KeywordKind::kFile;
constexpr FileOpening kByHandler = FileOpening::kByHandler;

// The values of the rows, as the handlers read them.
using enum ValueKind;
using enum ValueWhen;
constexpr KeywordValues kNoValues;
constexpr ValueSlot kOneNumber[] = {{kNumber}};
constexpr ValueSlot kTwoNumbers[] = {{kNumber}, {kNumber}};
constexpr ValueSlot kThreeNumbers[] = {{kNumber}, {kNumber}, {kNumber}};
constexpr ValueSlot kOneText[] = {{kText}};
constexpr ValueSlot kOneWord[] = {{kWord}};
constexpr ValueSlot kOneFile[] = {{kFileName}};
constexpr ValueSlot kDirectory[] = {{kFileName, kUnlessDirectoryKept}};
constexpr ValueSlot kFindValues[] = {{kWord}, {kNumber, kUnlessWordAll}, {kNumber, kWhenWordExact}};
constexpr ValueSlot kCustomValues[] = {{kNumber}, {kNumber, kWhenCustomIndex}};
constexpr ValueSlot kPatchValues[] = {{kNumber, kWhenSelectionNone}, {kNumber, kWhenSelectionNone}};
constexpr ValueSlot kAddress[] = {{kNumber, kUnlessExact}, {kNumber, kUnlessExact}};
constexpr ValueSlot kSetrangeValues[] = {
    {kNumber, kUnlessExact}, {kNumber, kUnlessExact}, {kNumber}};
constexpr ValueSlot kExportValues[] = {
    {kFileName}, {kNumber, kUnlessExact}, {kNumber, kUnlessExact}};
constexpr ValueSlot kImportValues[] = {{kFileName}, {kNumber, kUnlessExactOrClassGiven}};
constexpr ValueSlot kReplaceValues[] = {
    {kWord}, {kText, kWhenWordIls}, {kNumber, kWhenWordGate}, {kFileName}};

constexpr KeywordRow kKeywords[] = {
    {"#", "", kParameter, numberInstruction, kOneNumber},
    {"all", "", kParameter, allInstruction},
    {"alt", "", kParameter, altInstruction, kOneNumber},
    {"atis", "", kAction, atisAction},
    {"bank", "", kParameter, bankInstruction, kOneNumber},
    {"building", "bldg buildings", kAction, buildingAction},
    {"center", "", kParameter, centerInstruction},
    {"color", "", kParameter, colorInstruction, kThreeNumbers},
    {"com", "atc", kAction, comAction},
    {"custom", "var", kParameter, customInstruction, kCustomValues},
    {"dayline", "", kParameter, daylineInstruction},
    {"dayoff", "", kParameter, dayoffInstruction},
    {"delete", "del", kAction, deleteAction, kAddress, kByHandler},
    {"delprompt", "", kParameter, delpromptInstruction},
    {"diagnose", "", kParameter, diagnoseInstruction},
    {"dir", "", kFile, dirInstruction},
    {"dots", "dot", kParameter, dotsInstruction, kOneNumber},
    {"east", "e", kParameter, eastInstruction, kOneNumber},
    {"end", "", kAction, endAction},
    {"exact", "", kParameter, exactInstruction, kTwoNumbers},
    {"export", "exp", kAction, exportObject, kExportValues, kByHandler},
    {"filesize", "", kParameter, filesizeInstruction, kOneNumber},
    {"filter", "", kParameter, filterInstruction, kOneNumber},
    {"find", "", kParameter, findInstruction, kFindValues},
    {"freq", "", kParameter, freqInstruction, kOneText},
    {"fsnorth", "fsn", kParameter, fsnorthInstruction, kOneNumber},
    {"gate", "", kAction, locateGate, kOneNumber},
    {"hazard", "haz", kAction, hazardAction},
    {"heading", "hdg", kParameter, headingInstruction, kOneNumber},
    {"id", "", kParameter, idInstruction, kOneText},
    {"ils", "guils point", kAction, locateIls, kOneText},
    {"import", "imp", kAction, importObject, kImportValues, kByHandler},
    {"indir", "", kFile, indirInstruction, kDirectory},
    {"input", "", kFile, inputInstruction, kOneFile},
    {"libdir", "", kFile, libdirInstruction, kDirectory},
    {"library", "lib", kAction, addLibraryObject, kOneFile},
    {"lightcolor", "", kParameter, lightcolorInstruction, kOneNumber},
    {"lights", "", kParameter, lightsInstruction},
    {"line", "lines", kAction, lineAction},
    {"locate", "loc", kAction, locateAction, kAddress},
    {"macro", "", kFile, macroInstruction, kOneFile},
    {"map", "", kParameter, mapInstruction, kThreeNumbers},
    {"msg1", "", kParameter, msg1Instruction, kOneText},
    {"msg2", "", kParameter, msg2Instruction, kOneText},
    {"msg3", "", kParameter, msg3Instruction, kOneText},
    {"ndb", "", kAction, ndbAction},
    {"north", "n", kParameter, northInstruction, kOneNumber},
    {"outdir", "", kFile, outdirInstruction, kDirectory},
    {"output", "", kFile, outputInstruction, kOneFile},
    {"patch", "", kAction, patchAction, kPatchValues},
    {"pitch", "", kParameter, pitchInstruction, kOneNumber},
    {"poly", "polys", kAction, polyAction},
    {"range", "size", kParameter, rangeInstruction, kOneNumber},
    {"relative", "rel", kParameter, relativeInstruction, kTwoNumbers},
    {"replace", "", kAction, replaceAction, kReplaceValues},
    {"report", "", kAction, reportAction},
    {"river", "rivers", kAction, riverAction},
    {"road", "roads", kAction, roadAction},
    {"runway", "runways rwy", kAction, runwayAction},
    {"rwyne", "", kParameter, rwyneInstruction, kOneNumber},
    {"rwynw", "", kParameter, rwynwInstruction, kOneNumber},
    {"rwyse", "", kParameter, rwyseInstruction, kOneNumber},
    {"rwysw", "", kParameter, rwyswInstruction, kOneNumber},
    {"save", "", kAction, saveAction, kNoValues, kByHandler},
    {"scale", "", kParameter, scaleInstruction, kOneNumber},
    {"setrange", "", kAction, setObjectRange, kSetrangeValues, kByHandler},
    {"taxi", "", kAction, makeTaxiways},
    {"type", "class object", kParameter, typeInstruction, kOneNumber},
    {"units", "runit runits", kParameter, unitsInstruction, kOneWord},
    {"vor", "", kAction, vorAction},
    {"x", "", kParameter, xInstruction, kOneNumber},
    {"x16", "", kParameter, x16Instruction},
    {"x4", "", kParameter, x4Instruction},
    {"y", "", kParameter, yInstruction, kOneNumber},
    {"z", "", kParameter, zInstruction, kOneNumber},
};

// Takes the first blank-separated word off `rest`.
std::string_view takeWord(std::string_view& rest) {
  const size_t blank = rest.find(' ');
  const std::string_view word = rest.substr(0, blank);
  rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
  return word;
}

}  // namespace

std::span<const KeywordRow> keywordTable() { return kKeywords; }

std::vector<std::string_view> namesOf(const KeywordRow& row) {
  std::vector<std::string_view> names = {row.name};
  for (std::string_view rest = row.aliases; !rest.empty();) names.push_back(takeWord(rest));
  return names;
}

const KeywordRow* findKeyword(std::string_view keyword) {
  for (const KeywordRow& row : kKeywords) {
    if (equalsIgnoringCase(row.name, keyword)) return &row;
    for (std::string_view rest = row.aliases; !rest.empty();) {
      if (equalsIgnoringCase(takeWord(rest), keyword)) return &row;
    }
  }
  return nullptr;
}

}  // namespace kav
