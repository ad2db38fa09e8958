#include "actions/library.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/console.h"
#include "common/number_text.h"
#include "common/text_format.h"

#include "format/encoders.h"
#include "format/library_format.h"
#include "format/scenery_format.h"

#include "run/current_position.h"
#include "run/end_of_run.h"
#include "run/instruction_reader.h"
#include "run/parameter_reset.h"
#include "run/report_file.h"
#include "run/run_state.h"
#include "run/skip_lines.h"

#include "store/library_files.h"
#include "store/replacement_store.h"

#include "toolkit/object_checks.h"
#include "toolkit/value_checks.h"

namespace kav {
namespace {

// Custom values 1-10 fill a byte.
std::optional<Bytes> customByte(RunState& run, float v) {
  if (!customValueGiven(v)) return Bytes();
  int32_t r = toInteger32(v);
  if (!checkByteValue(run, r)) return std::nullopt;
  return Bytes(1, static_cast<char>(r));
}

// Custom values 11-20 fill a signed word; a value above 32768 stands for
// 65536 minus itself, and 32768 is written as 00 80.
std::optional<Bytes> customWord(RunState& run, float v) {
  if (!customValueGiven(v)) return Bytes();
  double d = v;
  if (d > 32768) d = 65536 - d;
  int32_t r = toInteger32(d);
  if (r == 32768) return valueCode(-32768);
  if (!checkWordValue(run, r)) return std::nullopt;
  return valueCode(static_cast<int16_t>(r));
}

// The last two bytes (the whole-unit part) of a coordinate code; nothing for
// an empty one.
Bytes wholeUnits(const Bytes& code) { return code.size() < 4 ? Bytes() : code.substr(2, 2); }

// The bytes a patch code writes (none for a value that is not set); nullopt
// after the value-error line when a custom value does not fit its field.
std::optional<Bytes> patchBytes(RunState& run, uint8_t code) {
  const InstructionParams& p = run.params;
  if (code >= 1 && code <= 10) return customByte(run, p.customValue[code]);
  if (code >= 11 && code <= 20) return customWord(run, p.customValue[code]);
  switch (code) {
    case 'N':
      return p.northCode;
    case 'n':
      return wholeUnits(p.northCode);
    case 'E':
      return p.eastCode;
    case 'e':
      return wholeUnits(p.eastCode);
    case 'A':
      return p.altitudeCode;
    case 'a':
      return wholeUnits(p.altitudeCode);
    case 'r':
      // No range given: the library object gets 128. The parameter itself is
      // not changed, as the reset after the instruction would undo it anyway.
      return valueCode(p.rangeValue < 0 ? int16_t{128} : p.rangeValue);
    case 's':
      return p.scale == -1 ? Bytes() : valueCode(p.scale);
    case 'h':
      return p.headingCode;
    case 'p':
      return p.pitchCode;
    case 'b':
      return p.bankCode;
    case 'x':
      return p.xCode;
    case 'y':
      return p.yCode;
    case 'z':
      return p.zCode;
    default:
      endRunFatally(run, "case:" + printedNumber(code) + "not supported.  Sorry.");
  }
}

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

void addLibraryObject(RunState& run) {
  const std::string name = readFileName(run);
  const int16_t objectClass = run.params.objectClass;
  const int k = objectClass >= 1 && objectClass <= kClassCount ? objectClass : kGateClass;
  const std::string path = libraryFilePath(run.settings.libDir, name);
  announceFileOpening(run, path, "scenery file");
  std::optional<Bytes> file = readLibraryFile(path);
  if (!file) {
    if (!confirmProceedReported(run, "Can't find scenery file.")) endRunAborted(run);
    return;
  }
  std::optional<LibraryFile> library = parseLibraryFile(*file);
  if (!library) {
    reportSkip(run, SkipReason::kBadSceneryFile);
    return;
  }
  for (const PatchEntry& entry : library->patches) {
    std::optional<Bytes> bytes = patchBytes(run, entry.code);
    if (!bytes) return;
    writePatch(library->image, entry.target, *bytes);
  }
  if (int16_t added = addWholeRecord(run, k, libraryRecord(*library))) {
    reportLine(run, "  Executed: " + path + " as element type" + printedNumber(k) + "  #" +
                        printedNumber(added));
  }
  resetInstructionParams(run);
}

void replaceAction(RunState& run) {
  const std::string kind = readWord(run);
  if (kind == "ils") {
    locateIls(run);
  } else if (kind == "gate") {
    locateGate(run);
  }
  addLibraryObject(run);
}

void locateIls(RunState& run) {
  run.params.frequencyText = padFrequencyText(readInstructionItem(run));
  const Bytes code = ilsFrequencyCode(run.params.frequencyText);
  Bytes bytes;
  int found = findObject(run, kNavaidClass, kIlsLength, bytes, [&](std::string_view b) {
    return byteAt(b, kIlsMarkOffset) == kIlsMark && b.substr(kIlsFrequencyOffset, 2) == code;
  });
  if (found != 0) {
    // w x 10 / 3 turns the field's units into tenths of a degree.
    int32_t t = toInteger32(signedWordAt(bytes, kIlsHeadingOffset) * 10.0 / 3.0);
    int32_t heading = (t + run.macro.baseHeading - run.settings.fsNorth + 7200) % 3600;
    takeOver(run, kNavaidClass, found, bytes, heading, encodeAngle(heading));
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
