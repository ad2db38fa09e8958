// The map as one HTML page to explore in a browser: the SVG inline with a
// small script and style of its own, nothing outside the page. Zoom with the
// wheel or keys, pan by dragging, reset; hovering or clicking an object shows
// its listing line and the instruction lines that address it in a job; check
// boxes show and hide each class and change mark; a before/after page can
// show either file alone.
#ifndef KAV_KAVMAP_HTML_PAGE_H_
#define KAV_KAVMAP_HTML_PAGE_H_

#include <string>

namespace kav {

// The page around `svg`, a map drawn by drawMap or (with `changeMap`)
// drawChangeMap, titled `heading`.
std::string htmlPage(const std::string& svg, const std::string& heading, bool changeMap);

}  // namespace kav

#endif  // KAV_KAVMAP_HTML_PAGE_H_
