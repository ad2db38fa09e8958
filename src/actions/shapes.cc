#include "actions/shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/little_endian.h"
#include "common/run_end.h"
#include "common/text_format.h"

#include "format/scenery_format.h"

#include "run/end_of_run.h"
#include "run/instruction_reader.h"
#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/element_colours.h"
#include "toolkit/light_strings.h"
#include "toolkit/object_checks.h"
#include "toolkit/object_selection.h"
#include "toolkit/value_checks.h"

namespace kav {
namespace {

constexpr int kHighestScaleStep = 8;

// A time test and a colour command, then the skip over the blocks behind.
constexpr uint16_t kTimeBlockLength = kTimeTestLength + kColourCommandLength + kSkipCommandLength;
// The night block's skip passes the dusk and day blocks, the dusk block's
// the day block (a colour command); each counts its own three bytes.
constexpr uint16_t kDuskSkip = kSkipCommandLength + kColourCommandLength;
constexpr uint16_t kNightSkip = kSkipCommandLength + kTimeBlockLength + kColourCommandLength;
static_assert(kTimeBlockLength == 15 && kDuskSkip == 8 && kNightSkip == 23);

// The colour command: the colour variable, the colour as a word.
void appendColourCommand(Bytes& out, int16_t colour) {
  const auto word = static_cast<uint16_t>(colour);
  const char command[kColourCommandLength] = {
      static_cast<char>(kColourCommand), static_cast<char>(kColourVariable & 0xFF),
      static_cast<char>(kColourVariable >> 8), static_cast<char>(word & 0xFF),
      static_cast<char>(word >> 8)};
  out.append(command, sizeof command);
}

// A block that applies while the time-of-day variable is `time`: the time
// test, the colour, then a skip of `skip` bytes over the blocks behind it.
void appendTimeBlock(Bytes& out, uint16_t time, int16_t colour, uint16_t skip) {
  appendTimeTest(out, kTimeBlockLength, time);
  appendColourCommand(out, colour);
  appendSkipCommand(out, skip);
}

// Raises the scale step in `head` by magnifyStep when it stays at most 8,
// with its report line. The line says "Polygon" for every class.
void magnify(RunState& run, Bytes& head, int32_t i) {
  const int16_t step = run.params.magnifyStep;
  if (step <= 0) return;
  const int t = byteAt(head, kScaleStepOffset) + step;
  if (t > kHighestScaleStep) return;
  head[kScaleStepOffset] = static_cast<char>(t);
  const auto factor = static_cast<float>(std::pow(4.0, step));
  reportLine(run, " Polygon #" + printedNumber(i) + " magnified by " + printedSingle(factor));
}

// The line is built in `line`, a buffer the pass reuses.
void reportExecuted(RunState& run, int32_t k, int32_t i, std::string& line) {
  buildExecutedLine(line, run, "element type", k, i, true);
  reportLine(run, line);
}

// What the pass reuses from object to object: the new record and the
// Executed line.
struct ShapeBuffers {
  Bytes out;
  std::string line;
};

// Rewrites the object, building the new record in the pass's buffer; true
// when it got past the checks to the magnification step.
bool editShapeElement(RunState& run, const SelectedObject& object, ShapeEdit edit,
                      ShapeBuffers& buffers) {
  Bytes& out = buffers.out;
  const int16_t k = object.k;
  const int16_t i = object.i;
  const InstructionParams& p = run.params;
  const int32_t colours[] = {p.dayColour, p.duskColour, p.nightColour};
  std::optional<std::string_view> rec = viewObjectForAction(
      run, k, i, {.byteValues = colours, .unaltered = true, .minimumLength = kShapeBodyOffset});
  if (!rec) return false;

  // The head is copied, but for the length, range and scale step; the new
  // record is built where the head is.
  out.assign(*rec, 0, kHeadLength);
  magnify(run, out, i);
  if (p.rangeValue >= 0) storeU16(out, kRangeOffset, static_cast<uint16_t>(p.rangeValue));
  // The body goes in as it is; a polygon's or river's colour commands are
  // then turned into tags where they stand.
  const std::string_view body = rec->substr(kShapeBodyOffset);
  const bool tagsColours = k == kPolygonClass || k == kRiverClass;
  char tag[2] = {'P', 'C'};
  if (tagsColours) tag[0] = 'R';
  uint16_t nightSkip = kNightSkip;
  Bytes lights;
  if (k == kRoadClass && p.lights) {
    if (!checkByteValue(run, p.lightColour)) return true;
    tag[0] = 'R';
    tag[1] = 'L';
    lights = lightPart(static_cast<uint8_t>(p.lightColour), extractRoadEdge(*rec), run.params.dots);
    // At night: from the night colour over the dusk and day blocks, the body
    // and the light skip, straight to the light part.
    nightSkip = static_cast<uint16_t>(kNightSkip + body.size() + kSkipCommandLength);
  }

  out.reserve(out.size() + kTagCommandLength + 2 * kTimeBlockLength + kColourCommandLength +
              body.size() + lights.size());
  appendTagCommand(out, tag[0], tag[1]);
  appendTimeBlock(out, kTimeOfDayNight, p.nightColour, nightSkip);
  appendTimeBlock(out, kTimeOfDayDusk, p.duskColour, kDuskSkip);
  appendColourCommand(out, p.dayColour);
  const size_t bodyAt = out.size();
  out += body;
  if (tagsColours) replaceCode37CommandsIn(run, out, bodyAt);
  out += lights;
  setRecordLength(out);

  if (edit == ShapeEdit::kInPlace) {
    if (replaceObject(run, k, i, out)) reportExecuted(run, k, i, buffers.line);
    return true;
  }
  const int16_t added = addObject(run, kGateClass, out);
  if (added == 0) return true;
  reportExecuted(run, kGateClass, added, buffers.line);
  markForDeletion(run, k, i, false);
  return true;
}

}  // namespace

void editShapeElements(RunState& run, int16_t k, ShapeEdit edit) {
  run.work.currentClass = k;
  bool magnifyReached = false;
  ShapeBuffers buffers;
  forEachSelectedElement(run, k, kShapeSelections, [&](const SelectedObject& object) {
    if (editShapeElement(run, object, edit, buffers)) magnifyReached = true;
  });
  if (run.params.selectMode.mode == SelectionMode::kColour) {
    run.params.colourGiven = false;
  }
  if (magnifyReached) run.params.magnifyStep = 0;
  resetInstructionParams(run);
}

Bytes replaceCode37Commands(RunState& run, Bytes body) {
  replaceCode37CommandsIn(run, body, 0);
  return body;
}

void replaceCode37CommandsIn(RunState& run, Bytes& record, size_t from) {
  const Bytes skTag = tagCommand('S', 'K');
  static_assert(kTagCommandLength == kColourCommandLength);
  const std::string_view body = std::string_view(record).substr(from);
  const auto n = static_cast<int64_t>(body.size());
  int64_t p = 0;
  while (p < n - 6) {
    const uint8_t code = byteAt(body, static_cast<size_t>(p));
    const int length = bodyCommandLength(code);
    if (length == 0) {
      run.console.line("Corrupt file");
      endRunAbnormally(run, kExitBadScenery);
    }
    if (code % kCommandHighBit == kColourCommand) {
      // The same length: the tag goes over the command where it stands.
      std::copy(skTag.begin(), skTag.end(), record.begin() + static_cast<ptrdiff_t>(from + p));
    }
    p += length;
  }
}

void polyAction(RunState& run) { editShapeElements(run, kPolygonClass, ShapeEdit::kInPlace); }

void riverAction(RunState& run) { editShapeElements(run, kRiverClass, ShapeEdit::kInPlace); }

void roadAction(RunState& run) { editShapeElements(run, kRoadClass, ShapeEdit::kInPlace); }

SelectMode patchSelection(const SelectMode& made) {
  return made.mode == SelectionMode::kNone ? selectModeNamed("color") : made;
}

void patchAction(RunState& run) {
  InstructionParams& p = run.params;
  // Without a selection, "patch" takes a colour number and the one colour
  // its polygons get: the handler runs as after "color", so the given colour
  // is used rather than the ColourTable, and colourGiven is clear afterwards
  // (editShapeElements clears it after a "color" selection).
  if (p.selectMode.mode == SelectionMode::kNone) {
    p.selectMode = patchSelection(p.selectMode);
    p.selectOperand = readInteger(run);
    p.dayColour = p.duskColour = p.nightColour = readInteger(run);
    p.colourGiven = true;
  }
  editShapeElements(run, kPolygonClass, ShapeEdit::kPatchIntoGates);
}

}  // namespace kav
