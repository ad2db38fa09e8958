#include "actions/range.h"

#include <cstddef>
#include <optional>
#include <string>

#include "common/little_endian.h"
#include "common/text_format.h"

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/current_position.h"
#include "run/instruction_reader.h"
#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"
#include "store/working_files.h"

#include "toolkit/object_checks.h"
#include "toolkit/value_checks.h"

namespace kav {
namespace {

// Every reference point lies after the record's fixed fields: earlier the
// search would take the length or range word for one.
constexpr size_t kSearchStart = kFixedFieldsLength;
// The range field is the last of them.
constexpr int32_t kMinimumLength = kRangeOffset + 2;

bool isZeroRun(const Bytes& b, size_t at) {
  return at + kCoordinateCodeLength <= b.size() &&
         b.compare(at, kCoordinateCodeLength, Bytes(kCoordinateCodeLength, '\0')) == 0;
}

// The offset of the first unscaled reference point from kSearchStart on,
// when its altitude code is the first run of four zero bytes at or after it
// and the whole point lies inside the object.
std::optional<size_t> acceptedReferencePoint(const Bytes& b) {
  size_t r = kSearchStart;
  while (r + 1 < b.size() && !(static_cast<unsigned char>(b[r]) == kReferencePointLead &&
                               static_cast<unsigned char>(b[r + 1]) == kUnscaledReference)) {
    ++r;
  }
  if (r + kReferencePointLength > b.size()) return std::nullopt;
  size_t z = r;
  while (z + kCoordinateCodeLength <= b.size() && !isZeroRun(b, z)) ++z;
  if (z != r + kReferenceAltitudeOffset) return std::nullopt;
  return r;
}

void magnifyOrMove(RunState& run, const RangeSetting& setting, Bytes& b) {
  InstructionParams& p = run.params;
  if (std::optional<size_t> r = acceptedReferencePoint(b)) {
    b[*r + kReferenceScaleOffset] = static_cast<char>(kUnscaledReference + p.magnifyStep);
    const int64_t factor = int64_t{1} << (2 * p.magnifyStep);
    reportLine(run, " Object " + printedNumber(setting.k) + "," + printedNumber(setting.i) +
                        " magnified by " + printedNumber(factor));
    if (p.customValue[1] == 0.0f) {
      b.replace(*r + kReferenceEastOffset, kCoordinateCodeLength, currentEastCode(run));
      b.replace(*r + kReferenceNorthOffset, kCoordinateCodeLength, currentNorthCode(run));
    }
  }
  p.magnifyStep = 0;
  p.customValue[1] = 0.5f;
}

// Rewrites object (k, i): the range into its range field; with magnifyStep >
// 0 the scale byte of an accepted reference point raised by it (report line
// " Object  k , i  magnified by  f "); with custom value 1 exactly 0 that
// point moved to the current position. The length stays, so nothing is
// charged. Stops without storing or resetting the parameters when the range
// does not fit a word or the object cannot be worked on.
void applyRangeSetting(RunState& run, const RangeSetting& setting) {
  if (!checkWordValue(run, setting.range)) return;
  ObjectRequirements needs;
  needs.minimumLength = kMinimumLength;
  std::optional<Bytes> b = readObjectForAction(run, setting.k, setting.i, needs);
  if (!b) return;
  storeU16(*b, kRangeOffset, static_cast<uint16_t>(setting.range));
  if (run.params.magnifyStep > 0 || run.params.customValue[1] == 0.0f) {
    magnifyOrMove(run, setting, *b);
  }
  replaceObjectSameLength(run, setting.k, setting.i, *b);
  resetInstructionParams(run);
}

}  // namespace

RangeSetting readRangeSetting(RunState& run) {
  RangeSetting setting;
  readAddress(run, setting.k, setting.i);
  setting.range = scaleByUnits(readInteger(run), run.params.unitsFactor);
  return setting;
}

void setObjectRange(RunState& run) {
  const RangeSetting setting = readRangeSetting(run);
  openWorkingFiles(run);
  applyRangeSetting(run, setting);
}

}  // namespace kav
