/*
 * Builds the legend column as one SVG group. The static helpers append their section to a shared
 * string and return the baseline for the next one, so sections stack downward and a skipped one
 * leaves no gap. The order is class counts, change marks when counts are given, day colours and
 * the centre's cross; then come a line for objects without a position, if there are any, and the
 * reading note at a height fixed by the caller.
 */
#include "kavmap/svg_legend.h"

#include <algorithm>

#include "format/scenery_format.h"

#include "run/builtin_tables.h"

#include "kavmap/svg_shapes.h"
#include "kavmap/svg_text.h"

namespace kav {
namespace {

// Legend rows from y on, 20 pixels apart; returns the y after them.
double legendClasses(const MapScenery& scenery, double left, double y, std::string& out) {
  out += textAt(left, y, "start", "Classes", " font-weight=\"bold\"");
  for (int k = 1; k <= kClassCount; ++k) {
    y += 20;
    // Deleted objects belong to the earlier file, so they are left out and the totals describe the
    // later file alone.
    const auto count = std::count_if(
        scenery.objects.begin(), scenery.objects.end(),
        [k](const MapObject& o) { return o.objectClass == k && o.mark != Mark::kDeleted; });
    // Text is placed by its baseline, so the marker is lifted 4 pixels to sit level with the
    // middle of the letters.
    out += marker(k, left + 10, y - 4, kNoColour) + "\n";
    out += textAt(left + 30, y, "start", foldBlanks(builtinClassName(k)));
    out += textAt(left + 200, y, "end", std::to_string(count));
  }
  return y + 30;
}

double legendMarks(const MarkCounts& counts, double left, double y, std::string& out) {
  out += textAt(left, y, "start", "Changes", " font-weight=\"bold\"");
  for (const Mark mark : {Mark::kUnchanged, Mark::kChanged, Mark::kAdded, Mark::kDeleted}) {
    y += 24;
    // The fading matches the one deleted objects get on the map. An unchanged mark has no ring, so
    // its row shows the bare marker.
    out += "<g" + std::string(mark == Mark::kDeleted ? " opacity=\"0.4\"" : "") + ">" +
           marker(1, left + 10, y - 4, kNoColour) + markRing(mark, left + 10, y - 4) + "</g>\n";
    out += textAt(left + 30, y, "start", markName(mark));
    // The counts are indexed by the numeric value of Mark, so reordering that enum affects
    // whatever fills them.
    out += textAt(left + 200, y, "end", std::to_string(counts[static_cast<size_t>(mark)]));
  }
  return y + 30;
}

double legendColours(double left, double y, std::string& out) {
  out += textAt(left, y, "start", "Day colours", " font-weight=\"bold\"");
  y += 8;
  for (int c = 0; c < 16; ++c) {
    // Two rows of eight: colour 11 lands in column 3 of row 1, 75 pixels right and 30 down.
    const double x = left + (c % 8) * 25;
    const int row = c / 8;
    const double top = y + row * 30;
    out += "<g><title>" + xmlText(std::to_string(c) + " " + std::string(builtinColourName(c))) +
           "</title>" + rectAt(x + 8, top + 8, 16, 16, dayColourFill(c)) + "</g>\n";
    out += textAt(x + 8, top + 27, "middle", std::to_string(c), " font-size=\"9\"");
  }
  return y + 75;
}

double legendCentre(double left, double y, std::string& out) {
  out += centreCross(left + 10, y - 4, 10, "");
  return y + 4;
}

}  // namespace

std::string legend(const MapScenery& scenery, const MarkCounts* counts, double left, double top,
                   double footY) {
  std::string out = "<g font-size=\"12\" fill=\"#222\">\n";
  double y = legendClasses(scenery, left, top, out);
  if (counts != nullptr) y = legendMarks(*counts, left, y, out);
  y = legendColours(left, y, out);
  y = legendCentre(left, y, out);
  // legendCentre returned its own baseline plus 4, so taking 4 off puts this label on the cross's
  // row.
  out += textAt(left + 30, y - 4, "start", "input's centre");
  const auto unplaced = std::count_if(scenery.objects.begin(), scenery.objects.end(),
                                      [](const MapObject& o) { return !o.at; });
  if (unplaced > 0) {
    out +=
        textAt(left, y + 20, "start", std::to_string(unplaced) + " without a position, not drawn");
  }
  out += textAt(left, footY, "start", "North up. Hover an object for its listing line.",
                " font-size=\"10\"");
  return out + "</g>\n";
}

}  // namespace kav
