// The reset that ends most actions: the parameters back to their defaults.
#ifndef KAV_RUN_PARAMETER_RESET_H_
#define KAV_RUN_PARAMETER_RESET_H_

namespace kav {

struct RunState;

// Gives the ResetParameters part of the parameters its defaults (inside a
// macro file the heading is the macro's base heading); an unset position
// takes the input's centre.
void resetInstructionParams(RunState& run);

}  // namespace kav

#endif  // KAV_RUN_PARAMETER_RESET_H_
