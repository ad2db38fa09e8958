/*
 * Writes the legend column as one SVG group, section by section from the top down. Each helper
 * appends its markup to the shared string and returns the y where the next section starts, so the
 * calls must follow the order on the page. The list of objects outside the frame comes last,
 * because its length depends on the space left above the footer, whose position is fixed.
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
    // Deleted objects belong to the earlier file, so leaving them out makes this the later file's
    // count. Objects without a position are included.
    const auto count = std::count_if(
        scenery.objects.begin(), scenery.objects.end(),
        [k](const MapObject& o) { return o.objectClass == k && o.mark != Mark::kDeleted; });
    out += marker(k, left + 10, y - 4, kNoColour) + "\n";
    out += textAt(left + 30, y, "start", foldBlanks(builtinClassName(k)));
    out += textAt(left + 200, y, "end", std::to_string(count));
  }
  return y + 30;
}

double legendMarks(const MarkCounts& counts, double left, double y, std::string& out) {
  out += textAt(left, y, "start", "Changes", " font-weight=\"bold\"");
  // kPlain has no row, as markChanges leaves no object with that mark.
  for (const Mark mark : {Mark::kUnchanged, Mark::kChanged, Mark::kAdded, Mark::kDeleted}) {
    y += 24;
    // The sample is a class 1 marker with the mark's ring, faded like the deleted objects on the
    // map.
    out += "<g" + std::string(mark == Mark::kDeleted ? " opacity=\"0.45\"" : "") + ">" +
           marker(1, left + 10, y - 4, kNoColour) + markRing(mark, left + 10, y - 4) + "</g>\n";
    out += textAt(left + 30, y, "start", markName(mark));
    out += textAt(left + 200, y, "end", std::to_string(counts[static_cast<size_t>(mark)]));
  }
  return y + 30;
}

// Two rows of eight swatches, 25 pixels apart across and 30 down: colour 11 goes to column 3 of
// row 1, at left + 75 and y + 30. The colour's name appears only in the hover title.
double legendColours(double left, double y, std::string& out) {
  out += textAt(left, y, "start", "Day colours", " font-weight=\"bold\"");
  y += 8;
  for (int c = 0; c < 16; ++c) {
    const double x = left + (c % 8) * 25;
    const int row = c / 8;
    const double top = y + row * 30;
    out += "<g><title>" + xmlText(std::to_string(c) + " " + std::string(builtinColourName(c))) +
           "</title>" + rectAt(x + 8, top + 8, 16, 16, dayColourFill(c)) + "</g>\n";
    out += textAt(x + 8, top + 27, "middle", std::to_string(c), " font-size=\"9\"");
  }
  // The two rows take 60 pixels; the other 15 separate them from the next section.
  return y + 75;
}

// Draws only the cross, 4 pixels above the given y to sit level with its caption. The caller
// writes the caption and takes off again the 4 added to the returned y.
double legendCentre(double left, double y, std::string& out) {
  out += centreCross(left + 10, y - 4, 10, "");
  return y + 4;
}

// The objects outside the frame, as many as the column holds.
double legendOutside(const std::vector<OutsideObject>& outside, double left, double y, double footY,
                     std::string& out) {
  if (outside.empty()) return y;
  y += 24;
  out += textAt(left, y, "start", std::to_string(outside.size()) + " outside the frame (arrows)",
                " font-weight=\"bold\"");
  // Rows are 14 pixels high and end 20 above the footer, so 70 pixels left give room for 5. The
  // max keeps a negative height from reaching the unsigned cast.
  const size_t room = static_cast<size_t>(std::max(0.0, (footY - 20 - y) / 14));
  const size_t shown = outside.size() <= room ? outside.size() : room - 1;
  for (size_t i = 0; i < shown; ++i) {
    const MapObject& o = *outside[i].object;
    y += 14;
    out += textAt(left, y, "start",
                  foldBlanks(builtinClassName(o.objectClass)) + " #" + std::to_string(o.number) +
                      ", " + fixedNumber(outside[i].distance) + " away",
                  " font-size=\"11\"");
  }
  if (shown < outside.size()) {
    y += 14;
    out += textAt(left, y, "start", "and " + std::to_string(outside.size() - shown) + " more",
                  " font-size=\"11\"");
  }
  return y;
}

}  // namespace

std::string legend(const MapScenery& scenery, const MarkCounts* counts,
                   const std::vector<OutsideObject>& outside, bool centreOutside, double left,
                   double top, double footY) {
  std::string out = "<g class=\"legend\" font-size=\"12\" fill=\"#222\">\n";
  double y = legendClasses(scenery, left, top, out);
  // A map of one file has no counts, and the colours then move up into this section's place.
  if (counts != nullptr) y = legendMarks(*counts, left, y, out);
  y = legendColours(left, y, out);
  y = legendCentre(left, y, out);
  out += textAt(left + 30, y - 4, "start",
                centreOutside ? "input's centre (outside the frame)" : "input's centre");
  // Deleted objects without a position are counted here as well, unlike in the class rows.
  const auto unplaced = std::count_if(scenery.objects.begin(), scenery.objects.end(),
                                      [](const MapObject& o) { return !o.at; });
  if (unplaced > 0) {
    y += 20;
    out += textAt(left, y, "start", std::to_string(unplaced) + " without a position, not drawn");
  }
  // The returned y is not needed, since the footer stands at footY however long the list is.
  legendOutside(outside, left, y, footY, out);
  out += textAt(left, footY, "start", "North up. Hover an object for its listing line.",
                " font-size=\"10\"");
  return out + "</g>\n";
}

}  // namespace kav
