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

void appendPosition(std::string& line, const ListedPosition& at) {
  line += "  N:";
  appendDecimalField(line, at.north);
  line += "  E:";
  appendDecimalField(line, at.east);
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

void appendTagText(std::string& line, std::string_view window) {
  const uint8_t t1 = byteAt(window, kTagTextOffset);
  const uint8_t t2 = byteAt(window, kTagTextOffset + 1);
  line += '(';
  if (t1 >= 32) {
    line += static_cast<char>(t1);
    line += static_cast<char>(t2);
  } else {
    line += std::to_string(t1) + "/" + std::to_string(t2);
  }
  line += ')';
}

void appendTaggedLine(std::string& lines, int k, int i, std::string_view window) {
  lines += ' ';
  appendIntegerField(lines, i, 3);
  lines += " (S) R:";
  appendIntegerField(lines, signedWordAt(window, kRangeOffset), 5);
  if (std::optional<ListedPosition> at = listedPosition(k, window)) appendPosition(lines, *at);
  if (k == kNavaidClass) {
    lines += "    (1";
    appendHexUpper(lines, byteAt(window, kNavaidFrequencyWholeOffset));
    lines += '.';
    appendHexUpper(lines, byteAt(window, kNavaidFrequencyFractionOffset));
    lines += ')';
  }
  lines += "  ";
  appendTagText(lines, window);
  lines += '\n';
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

void appendObjectListing(std::string& lines, int k, int i, std::string_view window, int16_t colour,
                         int32_t start, bool diagnose) {
  if (hasTagCommand(window)) {
    appendTaggedLine(lines, k, i, window);
    return;
  }
  lines += ' ';
  appendIntegerField(lines, i, 3);
  lines += "     R:";
  appendIntegerField(lines, signedWordAt(window, kRangeOffset), 5);
  appendPosition(lines, *listedPosition(k, window));
  if (colour != -1) {
    lines += "  Color:";
    appendPrintedNumber(lines, colour);
  }
  lines += '\n';
  if (diagnose) {
    lines += " Checkout:";
    appendPrintedNumber(lines, byteAt(window, 0));
    lines += '/';
    appendPrintedNumber(lines, byteAt(window, kReferencePointOffset));
    lines += '/';
    appendPrintedNumber(lines, byteAt(window, kTagOffset));
    lines += '/';
    appendPrintedNumber(lines, 0);
    lines += '/';
    lines += printedSingle(pageByteNotation(start));
    lines += " (";
    appendHexUpper(lines, static_cast<uint32_t>(start));
    lines += ")\n";
  }
}

std::vector<std::string> objectListingLines(int k, int i, std::string_view window, int16_t colour,
                                            int32_t start, bool diagnose) {
  std::string lines;
  appendObjectListing(lines, k, i, window, colour, start, diagnose);
  std::vector<std::string> split;
  for (size_t from = 0; from < lines.size();) {
    const size_t end = lines.find('\n', from);
    split.emplace_back(lines, from, end - from);
    from = end + 1;
  }
  return split;
}

std::array<std::string, 2> centreLines(double east, double north) {
  std::array<std::string, 2> lines = {" East  center: ", " North center: "};
  appendDecimalField(lines[0], east);
  appendDecimalField(lines[1], north);
  lines[0] += ' ';
  lines[1] += ' ';
  return lines;
}

void listScenery(RunState& run, const SceneryIndex& index) {
  int32_t total = 0;
  // A class's lines, built in one buffer and handed to the report at once.
  std::string lines;
  for (int k = 1; k <= index.lastClass; ++k) {
    const std::vector<IndexedRecord>& records = index.classes[k];
    lines.clear();
    // About one line of 64 bytes each, more with diagnose on.
    lines.reserve(records.size() * (run.settings.diagnose ? 128 : 72));
    for (size_t j = 0; j < records.size(); ++j) {
      const IndexedRecord& record = records[j];
      appendObjectListing(lines, k, static_cast<int>(j + 1), record.head, record.colour,
                          record.start, run.settings.diagnose);
    }
    reportText(run, lines);
    if (k == index.lastClass && index.stop != IndexStop::kComplete) return;
    listClassSummary(run, k, static_cast<int32_t>(records.size()));
    total += static_cast<int32_t>(records.size());
  }
  listTotals(run, total);
}

}  // namespace kav
