// Scenery files and runs shared by the kavmap tests.
#ifndef KAV_TESTS_KAVMAP_MAP_TEST_FILES_H_
#define KAV_TESTS_KAVMAP_MAP_TEST_FILES_H_

#include <string>
#include <vector>

#include "testing/kav_runner.h"

namespace kav::testing {

// A small scenery with objects of every class: plain and tagged navaids, a
// polygon with a square outline, a river, a road, a line, a runway, a
// mountain, plain and tagged gates, a building and a hazard light, and a
// tagged mountain that has no reference point.
std::string everyClassScenery();

struct MapRun {
  int status = -1;
  std::string out, err;
};

// Runs kavmap in `dir` (as its current directory) with `words`.
MapRun runKavmapIn(const TempDir& dir, const std::vector<std::string>& words);

}  // namespace kav::testing

#endif  // KAV_TESTS_KAVMAP_MAP_TEST_FILES_H_
