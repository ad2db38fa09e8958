/*
 * Range checks with inclusive limits, so 255 passes as a byte and 256 is reported; true means the
 * value fits, unlike the object checks, where true means skip.
 */
#include "toolkit/value_checks.h"

#include "common/text_format.h"

#include "run/report_file.h"
#include "run/run_state.h"

namespace kav {

bool checkByteValue(RunState& run, int32_t value) {
  if (value >= 0 && value <= 255) return true;
  reportLine(run, "Error: value over 255 or under 0 [" + printedNumber(value) + "]");
  return false;
}

bool checkWordValue(RunState& run, int32_t value) {
  if (value >= -32768 && value <= 32767) return true;
  reportLine(run, "Error: value over 32767 or under -32768 [" + printedNumber(value) + "]");
  return false;
}

}  // namespace kav
