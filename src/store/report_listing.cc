#include "store/report_listing.h"

#include "common/little_endian.h"
#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/report_file.h"
#include "run/run_state.h"

#include "store/scenery_index.h"

namespace kav {
namespace {

// A tagged gate keeps the head of the polygon or line it was made from, and
// with it their position fields.
constexpr PositionFields kTaggedGateFields = {11, 19};

std::string positionText(const ListedPosition& at) {
  return "  N:" + decimalField(at.north) + "  E:" + decimalField(at.east);
}

double coordinateAt(std::string_view window, int at) {
  return decodeCoordinate(window.size() > static_cast<size_t>(at) ? window.substr(at)
                                                                  : std::string_view());
}

// The upper word of a tagged navaid's coordinate code, back in position
// units: the 16-bit sum with 16384, taken as signed.
double navaidWordPosition(std::string_view window, int at) {
  return static_cast<int16_t>(static_cast<uint16_t>(wordAt(window, at) + 0x4000));
}

std::string tagText(std::string_view window) {
  uint8_t t1 = byteAt(window, kTagTextOffset);
  uint8_t t2 = byteAt(window, kTagTextOffset + 1);
  if (t1 >= 32) return "(" + std::string{static_cast<char>(t1), static_cast<char>(t2)} + ")";
  return "(" + std::to_string(t1) + "/" + std::to_string(t2) + ")";
}

std::string taggedLine(int k, int i, std::string_view window) {
  std::string line =
      " " + integerField(i, 3) + " (S) R:" + integerField(signedWordAt(window, kRangeOffset), 5);
  if (std::optional<ListedPosition> at = listedPosition(k, window)) line += positionText(*at);
  if (k == kNavaidClass) {
    line += "    (1" + hexUpper(byteAt(window, kNavaidFrequencyWholeOffset)) + "." +
            hexUpper(byteAt(window, kNavaidFrequencyFractionOffset)) + ")";
  }
  return line + "  " + tagText(window);
}

void listClassSummary(RunState& run, int k, int32_t count) {
  const std::string& name = run.classTable[k].name;
  run.console.line(" # of " + name + ": " + printedNumber(count));
  reportLine(run, " -----------------");
  reportLine(run, " Object class: " + name + " total: " + printedNumber(count));
  reportLine(run, "");
}

void listTotals(RunState& run, int32_t total) {
  const std::string rule(69, '=');
  run.console.line(rule);
  reportLine(run, rule);
  run.console.line("             Total:" + printedNumber(total));
  reportLine(run, "                            Total:" + printedNumber(total));
  reportLine(run, "");
}

}  // namespace

std::optional<ListedPosition> listedPosition(int k, std::string_view window) {
  if (!hasTagCommand(window)) {
    const PositionFields fields = positionFieldsOf(k);
    return ListedPosition{coordinateAt(window, fields.north), coordinateAt(window, fields.east)};
  }
  if (k == kNavaidClass) {
    return ListedPosition{navaidWordPosition(window, kNavaidNorthWordOffset),
                          navaidWordPosition(window, kNavaidEastWordOffset)};
  }
  if (k == kGateClass) {
    return ListedPosition{coordinateAt(window, kTaggedGateFields.north),
                          coordinateAt(window, kTaggedGateFields.east)};
  }
  return std::nullopt;
}

float pageByteNotation(int32_t offset) {
  const int32_t page = offset / 256;  // the whole part
  return static_cast<float>(page + (offset % 256) / 1000.0);
}

std::vector<std::string> objectListingLines(int k, int i, std::string_view window, int16_t colour,
                                            int32_t start, bool diagnose) {
  if (hasTagCommand(window)) return {taggedLine(k, i, window)};
  std::string line =
      " " + integerField(i, 3) + "     R:" + integerField(signedWordAt(window, kRangeOffset), 5);
  line += positionText(*listedPosition(k, window));
  if (colour != -1) line += "  Color:" + printedNumber(colour);
  std::vector<std::string> lines = {line};
  if (diagnose) {
    lines.push_back(" Checkout:" + printedNumber(byteAt(window, 0)) + "/" +
                    printedNumber(byteAt(window, kReferencePointOffset)) + "/" +
                    printedNumber(byteAt(window, kTagOffset)) + "/" + printedNumber(0) + "/" +
                    printedSingle(pageByteNotation(start)) + " (" +
                    hexUpper(static_cast<uint32_t>(start)) + ")");
  }
  return lines;
}

std::array<std::string, 2> centreLines(double east, double north) {
  return {" East  center: " + decimalField(east) + " ",
          " North center: " + decimalField(north) + " "};
}

void listScenery(RunState& run, const SceneryIndex& index) {
  int32_t total = 0;
  for (int k = 1; k <= index.lastClass; ++k) {
    const std::vector<IndexedRecord>& records = index.classes[k];
    for (size_t j = 0; j < records.size(); ++j) {
      const IndexedRecord& record = records[j];
      for (const std::string& line :
           objectListingLines(k, static_cast<int>(j + 1), record.head, record.colour, record.start,
                              run.settings.diagnose)) {
        reportLine(run, line);
      }
    }
    if (k == index.lastClass && index.stop != IndexStop::kComplete) return;
    listClassSummary(run, k, static_cast<int32_t>(records.size()));
    total += static_cast<int32_t>(records.size());
  }
  listTotals(run, total);
}

}  // namespace kav
