// The position an action works at: the position codes of the parameters, or
// the input's centre while a code is still empty (before the first reset
// after the working files open).
#ifndef KAV_RUN_CURRENT_POSITION_H_
#define KAV_RUN_CURRENT_POSITION_H_

#include "common/little_endian.h"

namespace kav {

struct InstructionParams;
struct RunState;

// The 4-byte coordinate codes of the current North and East positions.
// REQUIRES: the working files are open.
const Bytes& currentNorthCode(const RunState& run);
const Bytes& currentEastCode(const RunState& run);

// Moves the position to the coordinate codes at eastAt and northAt of
// `bytes` (an object's reference point). REQUIRES: both codes lie inside.
void takePosition(InstructionParams& p, std::string_view bytes, size_t eastAt, size_t northAt);

// Bytes 2-3 of a coordinate code: its upper word, the whole part of the
// position minus 16384 (missing bytes read as 0).
Bytes upperWordOf(std::string_view code);

}  // namespace kav

#endif  // KAV_RUN_CURRENT_POSITION_H_
