#include "driver/keyword_values.h"

#include <cstdint>

#include "common/number_text.h"
#include "common/text_format.h"

namespace kav {
namespace {

using enum ValueKind;
using enum ValueWhen;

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

struct NamedValues {
  std::string_view name;
  KeywordValues values;
};

constexpr NamedValues kNamedValues[] = {
    {"#", kOneNumber},          {"alt", kOneNumber},
    {"bank", kOneNumber},       {"class", kOneNumber},
    {"color", kThreeNumbers},   {"custom", kCustomValues},
    {"del", kAddress},          {"delete", kAddress},
    {"dot", kOneNumber},        {"dots", kOneNumber},
    {"e", kOneNumber},          {"east", kOneNumber},
    {"exact", kTwoNumbers},     {"exp", kExportValues},
    {"export", kExportValues},  {"filesize", kOneNumber},
    {"filter", kOneNumber},     {"find", kFindValues},
    {"freq", kOneText},         {"fsn", kOneNumber},
    {"fsnorth", kOneNumber},    {"gate", kOneNumber},
    {"guils", kOneText},        {"hdg", kOneNumber},
    {"heading", kOneNumber},    {"id", kOneText},
    {"ils", kOneText},          {"imp", kImportValues},
    {"import", kImportValues},  {"indir", kDirectory},
    {"input", kOneFile},        {"lib", kOneFile},
    {"libdir", kDirectory},     {"library", kOneFile},
    {"lightcolor", kOneNumber}, {"loc", kAddress},
    {"locate", kAddress},       {"macro", kOneFile},
    {"map", kThreeNumbers},     {"msg1", kOneText},
    {"msg2", kOneText},         {"msg3", kOneText},
    {"n", kOneNumber},          {"north", kOneNumber},
    {"object", kOneNumber},     {"outdir", kDirectory},
    {"output", kOneFile},       {"patch", kPatchValues},
    {"pitch", kOneNumber},      {"point", kOneText},
    {"range", kOneNumber},      {"rel", kTwoNumbers},
    {"relative", kTwoNumbers},  {"replace", kReplaceValues},
    {"runit", kOneWord},        {"runits", kOneWord},
    {"rwyne", kOneNumber},      {"rwynw", kOneNumber},
    {"rwyse", kOneNumber},      {"rwysw", kOneNumber},
    {"scale", kOneNumber},      {"setrange", kSetrangeValues},
    {"size", kOneNumber},       {"type", kOneNumber},
    {"units", kOneWord},        {"var", kCustomValues},
    {"x", kOneNumber},          {"y", kOneNumber},
    {"z", kOneNumber},
};

}  // namespace

bool isRead(const ValueSlot& slot, const ValueContext& context) {
  const bool exact = context.selectMode == "exact";
  const std::string word = lowerAscii(trimBlanks(context.firstValue));
  switch (slot.when) {
    case kAlways:
      return true;
    case kUnlessExact:
      return !exact;
    case kUnlessExactOrClassGiven:
      return !exact && !context.classGiven;
    case kWhenSelectionNone:
      return context.selectMode == "none";
    case kWhenCustomIndex: {
      const int16_t index = toInteger16(parseNumber(context.firstValue));
      return index >= 1 && index <= 20;
    }
    case kUnlessDirectoryKept:
      return !context.directoryKept;
    case kUnlessWordAll:
      return word != "all";
    case kWhenWordExact:
      return word == "exact";
    case kWhenWordIls:
      return word == "ils";
    case kWhenWordGate:
      return word == "gate";
  }
  return true;
}

KeywordValues keywordValues(std::string_view name) {
  for (const NamedValues& row : kNamedValues) {
    if (row.name == name) return row.values;
  }
  return {};
}

}  // namespace kav
