#include "store/report_listing.h"

#include "common/little_endian.h"
#include "common/text_format.h"

#include "store/run_state.h"
#include "store/scenery_format.h"

namespace kav {
namespace {

constexpr int kNavaidClass = 1;
constexpr int kGateClass = 8;
// A tagged gate keeps the head of the polygon or line it was made from.
constexpr PositionFields kTaggedGateFields = {11, 19};
constexpr int kTagTextOffset = 26;
constexpr int kFrequencyWholeOffset = 32;
constexpr int kFrequencyFractionOffset = 31;

std::string PositionText(double north, double east) {
  return "  N:" + DecimalField(north) + "  E:" + DecimalField(east);
}

double CoordinateAt(std::string_view window, int at) {
  return decodeCoordinate(window.size() > static_cast<size_t>(at) ? window.substr(at)
                                                                  : std::string_view());
}

// The upper word of a tagged navaid's coordinate code, back in position
// units: the 16-bit sum with 16384, taken as signed.
double NavaidWordPosition(std::string_view window, int at) {
  return static_cast<int16_t>(static_cast<uint16_t>(WordAt(window, at) + 0x4000));
}

std::string TagText(std::string_view window) {
  uint8_t t1 = ByteAt(window, kTagTextOffset);
  uint8_t t2 = ByteAt(window, kTagTextOffset + 1);
  if (t1 >= 32) return "(" + std::string{static_cast<char>(t1), static_cast<char>(t2)} + ")";
  return "(" + std::to_string(t1) + "/" + std::to_string(t2) + ")";
}

std::string TaggedLine(int k, int i, std::string_view window) {
  std::string line =
      " " + IntegerField(i, 3) + " (S) R:" + IntegerField(SignedWordAt(window, 7), 5);
  if (k == kNavaidClass) {
    line += PositionText(NavaidWordPosition(window, 3), NavaidWordPosition(window, 5));
    line += "    (1" + HexUpper(ByteAt(window, kFrequencyWholeOffset)) + "." +
            HexUpper(ByteAt(window, kFrequencyFractionOffset)) + ")";
  } else if (k == kGateClass) {
    line += PositionText(CoordinateAt(window, kTaggedGateFields.north),
                         CoordinateAt(window, kTaggedGateFields.east));
  }
  return line + "  " + TagText(window);
}

}  // namespace

float pageByteNotation(int32_t offset) {
  const int32_t page = offset / 256;  // the whole part
  return static_cast<float>(page + (offset % 256) / 1000.0);
}

std::vector<std::string> objectListingLines(int k, int i, std::string_view window, int16_t colour,
                                            int32_t start, bool diagnose) {
  if (HasTagCommand(window)) return {TaggedLine(k, i, window)};
  PositionFields fields = PositionFieldsOf(k);
  std::string line =
      " " + IntegerField(i, 3) + "     R:" + IntegerField(SignedWordAt(window, 7), 5);
  line += PositionText(CoordinateAt(window, fields.north), CoordinateAt(window, fields.east));
  if (colour != -1) line += "  Color:" + PrintedNumber(colour);
  std::vector<std::string> lines = {line};
  if (diagnose) {
    lines.push_back(" Checkout:" + PrintedNumber(ByteAt(window, 0)) + "/" +
                    PrintedNumber(ByteAt(window, 9)) + "/" +
                    PrintedNumber(ByteAt(window, kTagOffset)) + "/" + PrintedNumber(0) + "/" +
                    PrintedSingle(pageByteNotation(start)) + " (" +
                    HexUpper(static_cast<uint32_t>(start)) + ")");
  }
  return lines;
}

void listObject(RunState& run, int k, int i, std::string_view window, int32_t start) {
  for (const std::string& line : objectListingLines(k, i, window, run.objectTable[k][i].colour,
                                                    start, run.settings.diagnose)) {
    reportLine(run, line);
  }
}

void listClassSummary(RunState& run, int k) {
  const ClassEntry& entry = run.classTable[k];
  run.console.Line(" # of " + entry.name + ": " + PrintedNumber(entry.objectCount));
  reportLine(run, " -----------------");
  reportLine(run, " Object class: " + entry.name + " total: " + PrintedNumber(entry.objectCount));
  reportLine(run, "");
}

void listTotals(RunState& run, int32_t total) {
  const std::string rule(69, '=');
  run.console.Line(rule);
  reportLine(run, rule);
  run.console.Line("             Total:" + PrintedNumber(total));
  reportLine(run, "                            Total:" + PrintedNumber(total));
  reportLine(run, "");
}

}  // namespace kav
