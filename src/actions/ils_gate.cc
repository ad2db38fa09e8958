#include "actions/ils_gate.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "common/number_text.h"
#include "common/text_format.h"

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/current_position.h"
#include "run/instruction_reader.h"
#include "run/report_file.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/object_checks.h"

namespace kav {
namespace {

// The navaid and gate fields the lookup reads.
constexpr int kIlsLength = 24;
constexpr int kIlsMarkOffset = 9;
constexpr uint8_t kIlsMark = 0x4F;
constexpr int kIlsFrequencyOffset = 10;
constexpr int kIlsHeadingOffset = 20;

constexpr int kGateLength = 57;
constexpr uint8_t kGateRangeLowByte = 50;
constexpr int kGateNumberOffset = 45;
constexpr int kGateHeadingOffset = 34;

// Takes over the position of object (k, i) and the heading found in it, and
// deletes the object.
void takeOver(RunState& run, int k, int i, std::string_view bytes, int32_t heading,
              Bytes headingCode) {
  InstructionParams& p = run.params;
  const PositionFields fields = positionFieldsOf(k);
  takePosition(p, bytes, static_cast<size_t>(fields.east), static_cast<size_t>(fields.north));
  p.heading = static_cast<int16_t>(heading);
  p.headingCode = std::move(headingCode);
  run.work.currentClass = static_cast<int16_t>(k);
  run.work.currentObject = static_cast<int16_t>(i);
  markForDeletion(run, k, i, false);
}

// The first object of class k, 1 to its count, that is `length` bytes long
// and passes `matches`; 0 when there is none. Deleted objects never match.
template <typename Match>
int findObject(RunState& run, int k, int32_t length, Bytes& bytes, Match matches) {
  for (int i = 1; i <= run.classTable[k].objectCount; ++i) {
    if (objectLength(run, k, i) != length) continue;
    bytes = readObjectBytes(run, k, i);
    if (matches(bytes)) return i;
  }
  return 0;
}

}  // namespace

std::string padFrequencyText(std::string_view text) {
  std::string padded = trimBlanks(text);
  if (padded.size() == 3) padded += ".00";
  return padded + "00";
}

Bytes ilsFrequencyCode(std::string_view frequencyText) {
  Bytes code;
  code.push_back(packDecimal(digitsValue(frequencyText, 4, 2)));
  code.push_back(packDecimal(digitsValue(frequencyText, 1, 2)));
  return code;
}

void locateIls(RunState& run) {
  run.params.frequencyText = padFrequencyText(readInstructionItem(run));
  const Bytes code = ilsFrequencyCode(run.params.frequencyText);
  Bytes bytes;
  int found = findObject(run, 1, kIlsLength, bytes, [&](std::string_view b) {
    return byteAt(b, kIlsMarkOffset) == kIlsMark && b.substr(kIlsFrequencyOffset, 2) == code;
  });
  if (found != 0) {
    // w x 10 / 3 turns the field's units into tenths of a degree.
    int32_t t = toInteger32(signedWordAt(bytes, kIlsHeadingOffset) * 10.0 / 3.0);
    int32_t heading = (t + run.macro.baseHeading - run.settings.fsNorth + 7200) % 3600;
    takeOver(run, 1, found, bytes, heading, encodeAngle(heading));
  }
  reportLine(run, found != 0 ? "  ILS found" : "  ILS not found");
}

void locateGate(RunState& run) {
  const int16_t n = toInteger16(parseNumber(readInstructionItem(run)));
  Bytes bytes;
  int found = findObject(run, kGateClass, kGateLength, bytes, [&](std::string_view b) {
    return byteAt(b, kRangeOffset) == kGateRangeLowByte &&
           (byteAt(b, kGateNumberOffset) & 0x0F) == n;
  });
  if (found != 0) {
    // An unsigned angle, 65536 for 360 degrees; fsNorth does not apply.
    int32_t t = toInteger32(wordAt(bytes, kGateHeadingOffset) * 10.0 / 182.0);
    int32_t heading = (t + run.macro.baseHeading + 7200) % 3600;
    // Rounded down, without the half-tenth offset of encodeAngle.
    int64_t g = static_cast<int64_t>(std::floor(heading * 65536.0 / 3600.0));
    Bytes code;
    putU16(code, static_cast<uint16_t>(g));
    takeOver(run, kGateClass, found, bytes, heading, code);
  }
  reportLine(run, std::string(found != 0 ? "  Gate found: (" : "  Gate not found: (") +
                      integerField(n, 2) + ")");
}

}  // namespace kav
