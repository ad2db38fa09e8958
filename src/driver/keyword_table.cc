#include "driver/keyword_table.h"

#include <algorithm>

#include "actions/locate.h"

#include "driver/instruction_branches.h"

namespace kav {
namespace {

constexpr KeywordRow kKeywords[] = {
    {"#", KeywordKind::kParameter, numberInstruction},
    {"all", KeywordKind::kParameter, allInstruction},
    {"alt", KeywordKind::kParameter, altInstruction},
    {"atc", KeywordKind::kAction, comInstruction},
    {"atis", KeywordKind::kAction, atisInstruction},
    {"bank", KeywordKind::kParameter, bankInstruction},
    {"bldg", KeywordKind::kAction, buildingInstruction},
    {"building", KeywordKind::kAction, buildingInstruction},
    {"buildings", KeywordKind::kAction, buildingInstruction},
    {"center", KeywordKind::kParameter, centerInstruction},
    {"class", KeywordKind::kParameter, typeInstruction},
    {"color", KeywordKind::kParameter, colorInstruction},
    {"com", KeywordKind::kAction, comInstruction},
    {"custom", KeywordKind::kParameter, customInstruction},
    {"dayline", KeywordKind::kParameter, daylineInstruction},
    {"dayoff", KeywordKind::kParameter, dayoffInstruction},
    {"del", KeywordKind::kAction, deleteInstruction, FileOpening::kAfterValues, deleteValues},
    {"delete", KeywordKind::kAction, deleteInstruction, FileOpening::kAfterValues, deleteValues},
    {"delprompt", KeywordKind::kParameter, delpromptInstruction},
    {"diagnose", KeywordKind::kParameter, diagnoseInstruction},
    {"dir", KeywordKind::kFile, dirInstruction},
    {"dot", KeywordKind::kParameter, dotsInstruction},
    {"dots", KeywordKind::kParameter, dotsInstruction},
    {"e", KeywordKind::kParameter, eastInstruction},
    {"east", KeywordKind::kParameter, eastInstruction},
    {"end", KeywordKind::kAction, endInstruction},
    {"exact", KeywordKind::kParameter, exactInstruction},
    {"exp", KeywordKind::kAction, exportInstruction, FileOpening::kAfterValues, exportValues},
    {"export", KeywordKind::kAction, exportInstruction, FileOpening::kAfterValues, exportValues},
    {"filesize", KeywordKind::kParameter, filesizeInstruction},
    {"filter", KeywordKind::kParameter, filterInstruction},
    {"find", KeywordKind::kParameter, findInstruction},
    {"freq", KeywordKind::kParameter, freqInstruction},
    {"fsn", KeywordKind::kParameter, fsnorthInstruction},
    {"fsnorth", KeywordKind::kParameter, fsnorthInstruction},
    {"gate", KeywordKind::kAction, gateInstruction},
    {"guils", KeywordKind::kAction, ilsInstruction},
    {"haz", KeywordKind::kAction, hazardInstruction},
    {"hazard", KeywordKind::kAction, hazardInstruction},
    {"hdg", KeywordKind::kParameter, headingInstruction},
    {"heading", KeywordKind::kParameter, headingInstruction},
    {"id", KeywordKind::kParameter, idInstruction},
    {"ils", KeywordKind::kAction, ilsInstruction},
    {"imp", KeywordKind::kAction, importInstruction, FileOpening::kAfterValues, importValues},
    {"import", KeywordKind::kAction, importInstruction, FileOpening::kAfterValues, importValues},
    {"indir", KeywordKind::kFile, indirInstruction},
    {"input", KeywordKind::kFile, inputInstruction},
    {"lib", KeywordKind::kAction, libraryInstruction},
    {"libdir", KeywordKind::kFile, libdirInstruction},
    {"library", KeywordKind::kAction, libraryInstruction},
    {"lightcolor", KeywordKind::kParameter, lightcolorInstruction},
    {"lights", KeywordKind::kParameter, lightsInstruction},
    {"line", KeywordKind::kAction, lineInstruction},
    {"lines", KeywordKind::kAction, lineInstruction},
    {"loc", KeywordKind::kAction, locateObject},
    {"locate", KeywordKind::kAction, locateObject},
    {"macro", KeywordKind::kFile, macroInstruction},
    {"map", KeywordKind::kParameter, mapInstruction},
    {"msg1", KeywordKind::kParameter, msg1Instruction},
    {"msg2", KeywordKind::kParameter, msg2Instruction},
    {"msg3", KeywordKind::kParameter, msg3Instruction},
    {"n", KeywordKind::kParameter, northInstruction},
    {"ndb", KeywordKind::kAction, ndbInstruction},
    {"north", KeywordKind::kParameter, northInstruction},
    {"object", KeywordKind::kParameter, typeInstruction},
    {"outdir", KeywordKind::kFile, outdirInstruction},
    {"output", KeywordKind::kFile, outputInstruction},
    {"patch", KeywordKind::kAction, patchInstruction},
    {"pitch", KeywordKind::kParameter, pitchInstruction},
    {"point", KeywordKind::kAction, ilsInstruction},
    {"poly", KeywordKind::kAction, polyInstruction},
    {"polys", KeywordKind::kAction, polyInstruction},
    {"range", KeywordKind::kParameter, sizeInstruction},
    {"rel", KeywordKind::kParameter, relativeInstruction},
    {"relative", KeywordKind::kParameter, relativeInstruction},
    {"replace", KeywordKind::kAction, replaceInstruction},
    {"report", KeywordKind::kAction, reportInstruction},
    {"river", KeywordKind::kAction, riverInstruction},
    {"rivers", KeywordKind::kAction, riverInstruction},
    {"road", KeywordKind::kAction, roadInstruction},
    {"roads", KeywordKind::kAction, roadInstruction},
    {"runit", KeywordKind::kParameter, unitsInstruction},
    {"runits", KeywordKind::kParameter, unitsInstruction},
    {"runway", KeywordKind::kAction, runwayInstruction},
    {"runways", KeywordKind::kAction, runwayInstruction},
    {"rwy", KeywordKind::kAction, runwayInstruction},
    {"rwyne", KeywordKind::kParameter, rwyneInstruction},
    {"rwynw", KeywordKind::kParameter, rwynwInstruction},
    {"rwyse", KeywordKind::kParameter, rwyseInstruction},
    {"rwysw", KeywordKind::kParameter, rwyswInstruction},
    {"save", KeywordKind::kAction, saveInstruction, FileOpening::kByBranch},
    {"scale", KeywordKind::kParameter, scaleInstruction},
    {"setrange", KeywordKind::kAction, setrangeInstruction, FileOpening::kAfterValues,
     setrangeValues},
    {"size", KeywordKind::kParameter, sizeInstruction},
    {"taxi", KeywordKind::kAction, taxiInstruction},
    {"type", KeywordKind::kParameter, typeInstruction},
    {"units", KeywordKind::kParameter, unitsInstruction},
    {"var", KeywordKind::kParameter, customInstruction},
    {"vor", KeywordKind::kAction, vorInstruction},
    {"x", KeywordKind::kParameter, xInstruction},
    {"x16", KeywordKind::kParameter, x16Instruction},
    {"x4", KeywordKind::kParameter, x4Instruction},
    {"y", KeywordKind::kParameter, yInstruction},
    {"z", KeywordKind::kParameter, zInstruction},
};

}  // namespace

std::span<const KeywordRow> keywordTable() { return kKeywords; }

const KeywordRow* findKeyword(std::string_view keyword) {
  auto it =
      std::lower_bound(std::begin(kKeywords), std::end(kKeywords), keyword,
                       [](const KeywordRow& row, std::string_view k) { return row.name < k; });
  if (it == std::end(kKeywords) || it->name != keyword) return nullptr;
  return it;
}

}  // namespace kav
