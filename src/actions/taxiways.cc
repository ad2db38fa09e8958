#include "actions/taxiways.h"

#include <optional>
#include <string>

#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/element_colours.h"
#include "toolkit/light_strings.h"
#include "toolkit/line_blocks.h"
#include "toolkit/object_checks.h"

namespace kav {
namespace {

// Day off: the night skip passes the dusk block and the light skip, the
// dusk skip the light skip alone.
constexpr uint16_t kDayOffNightSkip = 18;
constexpr uint16_t kDayOffDuskSkip = 6;

// "  Executed: taxiway as element type 8   # 11  day: 4  dusk: 12  nite: 8 "
std::string taxiwayMadeLine(const RunState& run, int16_t object) {
  std::string line;
  buildExecutedLine(line, run, "taxiway as element type", kGateClass, object, true);
  return line;
}

// Adds the taxiway of one line to class 8 and deletes the line.
void makeTaxiway(RunState& run, const LineToRewrite& line) {
  InstructionParams& p = run.params;
  const std::string_view body = line.body;
  const Bytes dots = buildLightString(body, p.dots);
  const auto night = static_cast<uint8_t>(p.nightColour);
  const auto dusk = static_cast<uint8_t>(p.duskColour);
  const auto day = static_cast<uint8_t>(p.dayColour);

  Bytes taxiway;
  appendLineHead(taxiway, run, line.bytes);
  if (p.dayOff) {
    appendTagCommand(taxiway, 'D', 'O');
    appendLineNightBlock(taxiway, night, kDayOffNightSkip);
    appendLineDuskBlock(taxiway, dusk, kDayOffDuskSkip);
    taxiway += lightSkip(dots.size());
  } else if (p.dayLine) {
    appendTagCommand(taxiway, 'D', 'L');
    appendLineNightBlock(taxiway, night,
                         static_cast<uint16_t>(body.size() + kLineNightSkipPastBody));
    appendLineDuskBlock(taxiway, dusk, kLineDuskSkip);
    appendLineDayBlock(taxiway, day);
    taxiway += body;
    taxiway += lightSkip(dots.size());
  } else {
    appendTagCommand(taxiway, 'L', 'C');
    appendLineNightBlock(taxiway, night, kLineNightSkip);
    appendLineDuskBlock(taxiway, dusk, kLineDuskSkip);
    appendLineDayBlock(taxiway, day);
  }
  taxiway += dots;
  setRecordLength(taxiway);

  const int16_t added = addObject(run, kGateClass, taxiway);
  if (added == 0) return;
  reportLine(run, taxiwayMadeLine(run, added));
  markForDeletion(run, kLineClass, line.i, /*confirmAtSave=*/false);
}

}  // namespace

void makeTaxiways(RunState& run) {
  forEachLineToRewrite(run, kTaxiwaySelections,
                       [&](const LineToRewrite& line) { makeTaxiway(run, line); });
  resetInstructionParams(run);
  // "dayline" lasts until the next "taxi": the reset keeps it ("dayoff" it clears).
  run.params.dayLine = false;
}

}  // namespace kav
