// "poly", "river", "road" and "patch": polygons, rivers and roads rewritten
// into objects with a day, a dusk and a night colour, optionally with a new
// range, a raised scale step, light dots along a road, or moved into the
// gate class.
#ifndef KAV_ACTIONS_SHAPES_H_
#define KAV_ACTIONS_SHAPES_H_

#include <cstdint>

#include "common/little_endian.h"

#include "run/select_mode.h"

namespace kav {

struct RunState;

// Where a rewritten shape goes.
enum class ShapeEdit {
  kInPlace,         // replaces the object ("poly", "river", "road")
  kPatchIntoGates,  // added to the gate class, the polygon deleted ("patch")
};

// The selections the shape rewrites take.
inline constexpr SelectionMode kShapeSelections[] = {SelectionMode::kNumber, SelectionMode::kRange,
                                                     SelectionMode::kColour, SelectionMode::kAll};

// Runs one instruction on the objects of class k that selectMode picks
// ("number", "range", "color", "all"; any other word goes to
// reportInvalidOption), then resets the instruction parameters. magnifyStep
// is cleared when an object reached the magnification step.
void editShapeElements(RunState& run, int16_t k, ShapeEdit edit);

// The keyword handlers: "poly", "river", "road" (each also plural) and
// "patch", which without a selection first reads a colour number and the
// colour its polygons get.
void polyAction(RunState& run);
void riverAction(RunState& run);
void roadAction(RunState& run);
void patchAction(RunState& run);

// The selection "patch" works under: the one made, or "color" when none was
// (its two values then name the colour number and the colour).
SelectMode patchSelection(const SelectMode& made);

// Steps over the body commands of a polygon or river and turns every colour
// command (code 37) into the skip command tagged "SK". An unknown command
// writes "Corrupt file" and ends the run without saving.
Bytes replaceCode37Commands(RunState& run, Bytes body);
// The same in place, on the body that starts at `from` in `record`.
void replaceCode37CommandsIn(RunState& run, Bytes& record, size_t from);

}  // namespace kav

#endif  // KAV_ACTIONS_SHAPES_H_
