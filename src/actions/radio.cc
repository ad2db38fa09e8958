#include "actions/radio.h"

#include <array>
#include <cstdint>

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/current_position.h"
#include "run/parameter_reset.h"
#include "run/run_state.h"

#include "store/replacement_store.h"

#include "toolkit/value_checks.h"

namespace kav {
namespace {

using std::string_view_literals::operator""sv;

constexpr int16_t kVorType = 29;
constexpr int16_t kNdbType = 5;
constexpr int16_t kDefaultRange = 128;

// Skip command over the eleven blanks that follow it, then the tag command
// that marks the object as built here.
constexpr std::string_view kRadioHeadTail =
    "\x0B\x0E\x00"
    "           "
    "\x0B\x05\x00"
    "AC"sv;
constexpr std::string_view kRadioRecordMark = "\x1E\x37\x52\x3C"sv;
// For an ATIS entry: after the identifier, and between the second and third
// message texts. Codes the simulator reads inside the message.
constexpr std::string_view kIdentCodes = "\x82\x80\x8B\x89\x84\x8A\x88\x86"sv;
constexpr std::string_view kInformationCodes = "\x87\x8C"sv;
constexpr char kIdentCode = '\x85';

// The object head: lead byte, length word (set once the object is whole),
// upper words of the North and East codes, range (128 for a range below 0).
Bytes objectHead(const RunState& run, int16_t rangeValue) {
  Bytes head(1, static_cast<char>(kLeadByte));
  putU16(head, 0);
  head += upperWordOf(currentNorthCode(run));
  head += upperWordOf(currentEastCode(run));
  head += valueCode(rangeValue < 0 ? kDefaultRange : rangeValue);
  return head;
}

// Each message text followed by one blank, with the identifier and the
// information codes between them for an ATIS entry.
Bytes messageBytes(const InstructionParams& p, RadioEntryKind kind) {
  const bool atis = kind == RadioEntryKind::kAtis;
  Bytes message = p.messageText[1] + ' ';
  if (atis) {
    message += kIdentCode;
    message += p.identText;
    message += kIdentCodes;
  }
  message += p.messageText[2] + ' ';
  if (atis) message += kInformationCodes;
  message += p.messageText[3] + ' ';
  return message;
}

// The two bytes of a frequency code, low byte first, from the padded
// frequency text: BCD of characters 5-6 and of characters 2-3 for a radio or
// VOR frequency; BCD of characters 2-3 and character 1 for an NDB. nullopt,
// after checkByteValue's line for the first value that does not fit a byte
// (low byte's value first).
std::optional<Bytes> frequencyCode(RunState& run, std::string_view text, bool ndbRule) {
  // Characters 5-6 ("ndb": 2-3) and 2-3 ("ndb": 1, one digit, never negative).
  const int32_t low = digitsValue(text, ndbRule ? 1 : 4, 2);
  if (!checkByteValue(run, low)) return std::nullopt;
  if (ndbRule) return Bytes{packDecimal(low), static_cast<char>(digitsValue(text, 0, 1) % 10)};
  const int32_t high = digitsValue(text, 1, 2);
  if (!checkByteValue(run, high)) return std::nullopt;
  return Bytes{packDecimal(low), packDecimal(high)};
}

}  // namespace

void addRadioEntry(RunState& run, RadioEntryKind kind) {
  run.work.currentClass = kNavaidClass;
  InstructionParams& p = run.params;
  const std::optional<Bytes> frequency = frequencyCode(run, p.frequencyText, false);
  if (!frequency) return;
  const std::array<int16_t, 4> runways{p.runwayNE, p.runwaySE, p.runwaySW, p.runwayNW};
  for (int16_t runway : runways) {
    if (!checkByteValue(run, runway)) return;
  }

  Bytes record = "\x1E";
  putU16(record, 0);
  record += *frequency;
  for (int16_t runway : runways) record += static_cast<char>(runway);
  record += kRadioRecordMark;
  record += messageBytes(p, kind);
  record += '\0';
  setRecordLength(record);

  // The blanks after the messages and the default range are not written
  // back to the parameters: the reset clears them once the object is added,
  // and a refused entry leaves the parameters as they were.
  Bytes object = objectHead(run, p.rangeValue);
  object += kRadioHeadTail;
  object += record;
  setRecordLength(object);
  if (addObject(run, kNavaidClass, object) == 0) return;
  resetInstructionParams(run);
}

void addNavaid(RunState& run, NavaidKind kind) {
  run.work.currentClass = kNavaidClass;
  InstructionParams& p = run.params;
  const int16_t type = kind == NavaidKind::kVor ? kVorType : kNdbType;
  const std::optional<Bytes> frequency = frequencyCode(run, p.frequencyText, type != kVorType);
  if (!frequency) return;
  // East before North here, as coordinate codes whose low word is 0.
  Bytes record(1, static_cast<char>(type));
  record += *frequency;
  putU16(record, 0);
  record += upperWordOf(currentEastCode(run));
  putU16(record, 0);
  record += upperWordOf(currentNorthCode(run));

  // The default stays in the parameter: nothing resets it here.
  if (p.rangeValue < 0) p.rangeValue = kDefaultRange;
  Bytes object = objectHead(run, p.rangeValue);
  object += record;
  setRecordLength(object);
  static_cast<void>(addObject(run, kNavaidClass, object));
}

void atisAction(RunState& run) { addRadioEntry(run, RadioEntryKind::kAtis); }

void comAction(RunState& run) { addRadioEntry(run, RadioEntryKind::kCom); }

void vorAction(RunState& run) { addNavaid(run, NavaidKind::kVor); }

void ndbAction(RunState& run) { addNavaid(run, NavaidKind::kNdb); }

}  // namespace kav
