// Target (e): kavmap on any scenery bytes: the index, the reference points
// and day paths of every record, the map in each frame and as a page, and
// the before/after map against the fixed scenery of the other targets in
// both directions.
#include <string>
#include <utility>

#include "store/scenery_index.h"

#include "fuzz/fixtures.h"
#include "fuzz/fuzz_job.h"
#include "kavmap/html_page.h"
#include "kavmap/map_marks.h"
#include "kavmap/map_scenery.h"
#include "kavmap/svg_map.h"

namespace {

bool mapOf(const std::string& bytes, const std::string& name, kav::MapScenery& scenery) {
  kav::MemorySceneryReader reader(bytes);
  kav::Result<kav::MapScenery> map = kav::mapSceneryFrom(reader, name);
  if (!map) return false;
  scenery = std::move(*map);
  return true;
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string kExample = kav::fuzz::fixedScenery();
  const std::string input = kav::fuzz::bytesOf(data, size);
  kav::MapScenery fuzzed, example;
  if (!mapOf(input, "in.sc1", fuzzed) || !mapOf(kExample, "fixed.sc1", example)) return 0;
  // Each frame: the bulk of the objects, all of them, and an area around
  // the fixed scenery's centre.
  kav::FrameChoice all, around;
  all.all = true;
  around.around = kav::MapArea{example.centre, 2.5};
  for (const kav::FrameChoice& frame : {kav::FrameChoice{}, all, around}) {
    (void)kav::drawMap(fuzzed, frame);
  }
  (void)kav::htmlPage(kav::drawMap(fuzzed, {}), "in.sc1", false);
  kav::MapScenery after = fuzzed;
  (void)kav::drawChangeMap(after, "fixed.sc1", kav::markChanges(example, after), {});
  kav::MapScenery later = example;
  (void)kav::drawChangeMap(later, "in.sc1", kav::markChanges(fuzzed, later), around);
  return 0;
}
