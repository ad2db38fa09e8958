// "line": lines rewritten into day, dusk and night colour objects, with
// light dots that replace the line at night when "lights" is given.
#ifndef KAV_ACTIONS_LINES_H_
#define KAV_ACTIONS_LINES_H_

#include "run/select_mode.h"

namespace kav {

struct RunState;

// The selections "line" takes.
inline constexpr SelectionMode kLineSelections[] = {SelectionMode::kNumber, SelectionMode::kColour,
                                                    SelectionMode::kRange, SelectionMode::kAll};

// One "line" (or "lines") instruction on the lines the selection mode picks
// ("number", "color", "range", "all"); ends with the parameter reset.
void lineAction(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_LINES_H_
