// Placeholder until the format module is built.
#include "store/scenery_format.h"

namespace kav {

PositionFields PositionFieldsOf(int) { return {0, 0}; }
int ColourByteOffset(int) { return -1; }
double decodeCoordinate(std::string_view) { return 0; }
int32_t toUnsignedWord(int16_t value) { return value < 0 ? value + 65536 : value; }
bool HasTagCommand(std::string_view) { return false; }
Bytes replaceCode37Commands(RunState&, Bytes body) { return body; }

}  // namespace kav
