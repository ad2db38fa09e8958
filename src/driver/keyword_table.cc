#include "driver/keyword_table.h"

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

constexpr KeywordRow kKeywords[] = {
    {"#", "", kParameter, numberInstruction},
    {"all", "", kParameter, allInstruction},
    {"alt", "", kParameter, altInstruction},
    {"atis", "", kAction, addAtisEntry},
    {"bank", "", kParameter, bankInstruction},
    {"building", "bldg buildings", kAction, makeBuildingNightElements},
    {"center", "", kParameter, centerInstruction},
    {"color", "", kParameter, colorInstruction},
    {"com", "atc", kAction, addComEntry},
    {"custom", "var", kParameter, customInstruction},
    {"dayline", "", kParameter, daylineInstruction},
    {"dayoff", "", kParameter, dayoffInstruction},
    {"delete", "del", kAction, deleteObject, kByHandler},
    {"delprompt", "", kParameter, delpromptInstruction},
    {"diagnose", "", kParameter, diagnoseInstruction},
    {"dir", "", kFile, dirInstruction},
    {"dots", "dot", kParameter, dotsInstruction},
    {"east", "e", kParameter, eastInstruction},
    {"end", "", kAction, endAction},
    {"exact", "", kParameter, exactInstruction},
    {"export", "exp", kAction, exportObject, kByHandler},
    {"filesize", "", kParameter, filesizeInstruction},
    {"filter", "", kParameter, filterInstruction},
    {"find", "", kParameter, findInstruction},
    {"freq", "", kParameter, freqInstruction},
    {"fsnorth", "fsn", kParameter, fsnorthInstruction},
    {"gate", "", kAction, locateGate},
    {"hazard", "haz", kAction, addHazardLights},
    {"heading", "hdg", kParameter, headingInstruction},
    {"id", "", kParameter, idInstruction},
    {"ils", "guils point", kAction, locateIls},
    {"import", "imp", kAction, importObject, kByHandler},
    {"indir", "", kFile, indirInstruction},
    {"input", "", kFile, inputInstruction},
    {"libdir", "", kFile, libdirInstruction},
    {"library", "lib", kAction, addLibraryObject},
    {"lightcolor", "", kParameter, lightcolorInstruction},
    {"lights", "", kParameter, lightsInstruction},
    {"line", "lines", kAction, rewriteLines},
    {"locate", "loc", kAction, locateObject},
    {"macro", "", kFile, macroInstruction},
    {"map", "", kParameter, mapInstruction},
    {"msg1", "", kParameter, msg1Instruction},
    {"msg2", "", kParameter, msg2Instruction},
    {"msg3", "", kParameter, msg3Instruction},
    {"ndb", "", kAction, addNdb},
    {"north", "n", kParameter, northInstruction},
    {"outdir", "", kFile, outdirInstruction},
    {"output", "", kFile, outputInstruction},
    {"patch", "", kAction, patchPolygons},
    {"pitch", "", kParameter, pitchInstruction},
    {"poly", "polys", kAction, rewritePolygons},
    {"range", "size", kParameter, rangeInstruction},
    {"relative", "rel", kParameter, relativeInstruction},
    {"replace", "", kAction, replaceObject},
    {"report", "", kAction, reportAction},
    {"river", "rivers", kAction, rewriteRivers},
    {"road", "roads", kAction, rewriteRoads},
    {"runway", "runways rwy", kAction, makeRunwayNightElements},
    {"rwyne", "", kParameter, rwyneInstruction},
    {"rwynw", "", kParameter, rwynwInstruction},
    {"rwyse", "", kParameter, rwyseInstruction},
    {"rwysw", "", kParameter, rwyswInstruction},
    {"save", "", kAction, saveAction, kByHandler},
    {"scale", "", kParameter, scaleInstruction},
    {"setrange", "", kAction, setObjectRange, kByHandler},
    {"taxi", "", kAction, makeTaxiways},
    {"type", "class object", kParameter, typeInstruction},
    {"units", "runit runits", kParameter, unitsInstruction},
    {"vor", "", kAction, addVor},
    {"x", "", kParameter, xInstruction},
    {"x16", "", kParameter, x16Instruction},
    {"x4", "", kParameter, x4Instruction},
    {"y", "", kParameter, yInstruction},
    {"z", "", kParameter, zInstruction},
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
    if (row.name == keyword) return &row;
    for (std::string_view rest = row.aliases; !rest.empty();) {
      if (takeWord(rest) == keyword) return &row;
    }
  }
  return nullptr;
}

}  // namespace kav
