// The listing of the input scenery file in the report, a pass over its
// index: one or two lines per object, a summary per class, the totals. Every
// value is taken from the window read at the record's start.
#ifndef KAV_STORE_REPORT_LISTING_H_
#define KAV_STORE_REPORT_LISTING_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct RunState;
struct SceneryIndex;

// A reference point in position units.
struct ListedPosition {
  double north = 0;
  double east = 0;
};

// The reference point the listing shows for an object of class k, from the
// window read at its start: the class's position fields for an untagged
// object, the upper code words of a tagged navaid, the kept head fields of a
// tagged gate; none for the other tagged objects.
std::optional<ListedPosition> listedPosition(int k, std::string_view window);

// INT(offset / 256) + (offset MOD 256) / 1000 in single precision: the
// offset as "page.byte".
float pageByteNotation(int32_t offset);

// The report lines for object i of class k: the object line, and for an
// untagged object with `diagnose` on, the " Checkout:" line. `colour` is the
// ObjectEntry colour (-1 for none); `start` the record's file offset.
// Appended to `lines`, each with its line end, or returned one by one.
void appendObjectListing(std::string& lines, int k, int i, std::string_view window, int16_t colour,
                         int32_t start, bool diagnose);
std::vector<std::string> objectListingLines(int k, int i, std::string_view window, int16_t colour,
                                            int32_t start, bool diagnose);

// The two lines that show the scenery's centre, " East  center: " and
// " North center: " each with its value and a blank, east first.
std::array<std::string, 2> centreLines(double east, double north);

// Lists what `index` holds: per class its object lines in the report, then
// its count line on the console and three summary lines in the report; after
// class 9 the '=' line and the totals. An index that stopped in class k lists
// the objects of class k found before the stop, without a summary, and no
// later class.
void listScenery(RunState& run, const SceneryIndex& index);

}  // namespace kav

#endif  // KAV_STORE_REPORT_LISTING_H_
