// The listing of the input scenery file that the index writes into the
// report: one or two lines per object, a summary per class, the totals.
// Every value is taken from the window read at the record's start.
#ifndef KAV_STORE_REPORT_LISTING_H_
#define KAV_STORE_REPORT_LISTING_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct RunState;

// INT(offset / 256) + (offset MOD 256) / 1000 in single precision: the
// offset as "page.byte".
float pageByteNotation(int32_t offset);

// The report lines for object i of class k: the object line, and for an
// untagged object with `diagnose` on, the " Checkout:" line. `colour` is the
// ObjectEntry colour (-1 for none); `start` the record's file offset.
std::vector<std::string> objectListingLines(int k, int i, std::string_view window, int16_t colour,
                                            int32_t start, bool diagnose);

// Writes objectListingLines to the report.
void listObject(RunState& run, int k, int i, std::string_view window, int32_t start);

// The count line on the console and the three summary lines in the report
// for class k.
void listClassSummary(RunState& run, int k);

// The '=' line and the total on the console and in the report, and the
// report's empty line.
void listTotals(RunState& run, int32_t total);

}  // namespace kav

#endif  // KAV_STORE_REPORT_LISTING_H_
