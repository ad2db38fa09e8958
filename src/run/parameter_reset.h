// The reset that ends most actions: the parameters back to their defaults.
#ifndef KAV_RUN_PARAMETER_RESET_H_
#define KAV_RUN_PARAMETER_RESET_H_

namespace kav {

struct RunState;

// Brings most parameters back to their defaults; an unset position takes
// the input's centre, the heading the macro file's base heading.
void resetInstructionParams(RunState& run);

}  // namespace kav

#endif  // KAV_RUN_PARAMETER_RESET_H_
