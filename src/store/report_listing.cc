/*
 * Turns a scenery index into the report's listing, class by class. listScenery gathers the object
 * lines of a class in one string, hands it to the report, then writes the class summary and adds
 * to the running total. For each object the tag command is tested first and picks the line's form;
 * for a tagged object the class then decides where a position is found, if there is one.
 * objectListingLines splits the text of the same builder, so both ways give identical lines.
 */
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

void writePosition(FieldWriter& fields, const ListedPosition& at) {
  fields.text("  N:");
  fields.decimalField(at.north);
  fields.text("  E:");
  fields.decimalField(at.east);
}

// An untagged object's position, from its codes in their 1/65536 units: the
// same digits as through decodeCoordinate, without the doubles.
void writeCodedPosition(FieldWriter& fields, int k, std::string_view window) {
  constexpr int kFractionBits = 16;
  const PositionFields at = positionFieldsOf(k);
  fields.text("  N:");
  fields.fixedPointField(coordinateUnits(window, static_cast<size_t>(at.north)), kFractionBits);
  fields.text("  E:");
  fields.fixedPointField(coordinateUnits(window, static_cast<size_t>(at.east)), kFractionBits);
}

double coordinateAt(std::string_view window, int at) {
  // A window that ends at or before the field gives an empty view to decode; substr with a start
  // past the end would throw.
  return decodeCoordinate(window.size() > static_cast<size_t>(at) ? window.substr(at)
                                                                  : std::string_view());
}

// The upper word of a tagged navaid's coordinate code, back in position
// units: the 16-bit sum with 16384, taken as signed.
double navaidWordPosition(std::string_view window, int at) {
  // The cast to uint16_t drops the carry before the sign is applied: 0xC000 gives 0, 0x0000 gives
  // 16384, and 0x5000 becomes 0x9000, which reads as -28672.
  return static_cast<int16_t>(static_cast<uint16_t>(wordAt(window, at) + 0x4000));
}

void writeTagText(FieldWriter& fields, std::string_view window) {
  const uint8_t t1 = byteAt(window, kTagTextOffset);
  const uint8_t t2 = byteAt(window, kTagTextOffset + 1);
  fields.character('(');
  // The first byte alone picks the form: 65 and 66 print as (AB), while 5 and 12 print as (5/12),
  // since codes below 32 are control characters.
  if (t1 >= 32) {
    fields.character(static_cast<char>(t1));
    fields.character(static_cast<char>(t2));
  } else {
    fields.text(std::to_string(t1) + "/" + std::to_string(t2));
  }
  fields.character(')');
}

void writeTaggedLine(FieldWriter& fields, int k, int i, std::string_view window) {
  fields.character(' ');
  fields.integerField(i, 3);
  fields.text(" (S) R:");
  fields.integerField(signedWordAt(window, kRangeOffset), 5);
  // Tagged objects of classes other than navaid and gate have no position here; their line goes
  // from the range straight to the tag text.
  if (std::optional<ListedPosition> at = listedPosition(k, window)) writePosition(fields, *at);
  if (k == kNavaidClass) {
    // The leading 1 is fixed text and the two bytes hold their decimal digits as hex digits: 0x13
    // and 0x50 print as (113.50).
    fields.text("    (1");
    fields.hexUpper(byteAt(window, kNavaidFrequencyWholeOffset));
    fields.character('.');
    fields.hexUpper(byteAt(window, kNavaidFrequencyFractionOffset));
    fields.character(')');
  }
  fields.text("  ");
  writeTagText(fields, window);
  fields.character('\n');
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
  // This test must come first: the class's usual position fields hold only for an untagged record,
  // and the cases below may then assume a tag.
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
  // Dividing by 1000 gives the byte part three decimal places, enough for 0 to 255: offset 1000 is
  // page 3, byte 232, so 3.232, and offset 261 is 1.005.
  return static_cast<float>(page + (offset % 256) / 1000.0);
}

void appendObjectListing(std::string& lines, int k, int i, std::string_view window, int16_t colour,
                         int32_t start, bool diagnose) {
  FieldWriter fields(lines);
  if (hasTagCommand(window)) {
    writeTaggedLine(fields, k, i, window);
    // Both ways out flush the writer, so that the caller's string holds the complete text on
    // return.
    fields.flush();
    return;
  }
  fields.character(' ');
  fields.integerField(i, 3);
  fields.text("     R:");
  fields.integerField(signedWordAt(window, kRangeOffset), 5);
  writeCodedPosition(fields, k, window);
  if (colour != -1) {
    fields.text("  Color:");
    fields.printedNumber(colour);
  }
  fields.character('\n');
  if (diagnose) {
    fields.text(" Checkout:");
    fields.printedNumber(byteAt(window, 0));
    fields.character('/');
    fields.printedNumber(byteAt(window, kReferencePointOffset));
    fields.character('/');
    fields.printedNumber(byteAt(window, kTagOffset));
    fields.character('/');
    // The fourth value is a constant 0 and does not come from the record.
    fields.printedNumber(0);
    fields.character('/');
    fields.text(printedSingle(pageByteNotation(start)));
    fields.text(" (");
    fields.hexUpper(static_cast<uint32_t>(start));
    fields.text(")\n");
  }
  fields.flush();
}

std::vector<std::string> objectListingLines(int k, int i, std::string_view window, int16_t colour,
                                            int32_t start, bool diagnose) {
  std::string lines;
  appendObjectListing(lines, k, i, window, colour, start, diagnose);
  std::vector<std::string> split;
  for (size_t from = 0; from < lines.size();) {
    // A line end is always found, because the builder finishes its text with one. The loop depends
    // on that: with npos, end + 1 would wrap to 0 and the split would start over.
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
    // Clearing keeps the memory already reserved, so a later class with no more objects than an
    // earlier one needs no new allocation.
    lines.clear();
    // About one line of 64 bytes each, more with diagnose on.
    lines.reserve(records.size() * (run.settings.diagnose ? 128 : 72));
    for (size_t j = 0; j < records.size(); ++j) {
      const IndexedRecord& record = records[j];
      // Records are stored from 0 but objects are numbered from 1, hence j + 1.
      appendObjectListing(lines, k, static_cast<int>(j + 1), record.head, record.colour,
                          record.start, run.settings.diagnose);
    }
    reportText(run, lines);
    // The object lines are already in the report at this point. Returning here also skips the
    // totals, which would count only part of the file; classes before the last one still got their
    // summaries.
    if (k == index.lastClass && index.stop != IndexStop::kComplete) return;
    listClassSummary(run, k, static_cast<int32_t>(records.size()));
    total += static_cast<int32_t>(records.size());
  }
  listTotals(run, total);
}

}  // namespace kav
