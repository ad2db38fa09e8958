// Placeholder until the save is built.
#include "store/save.h"

namespace kav {

void saveOutputFile(RunState&) {}

}  // namespace kav
