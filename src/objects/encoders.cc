// Placeholder until the encoders are built.
#include "objects/encoders.h"

namespace kav {

// Both ends are accepted, so -1 and 256 are refused.
bool checkByteValue(RunState&, int32_t value) { return value >= 0 && value <= 255; }
// The range of a signed 16-bit word, both ends included.
bool checkWordValue(RunState&, int32_t value) { return value >= -32768 && value <= 32767; }
Bytes encodeAngle(int32_t) { return Bytes(2, '\0'); }
int32_t scaleByUnits(int32_t value, float) { return value; }
Bytes encodeCoordinate(double) { return Bytes(4, '\0'); }

}  // namespace kav
