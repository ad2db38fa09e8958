#include "objects/library_objects.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/console.h"
#include "common/number_text.h"
#include "common/text_format.h"

#include "store/instruction_items.h"
#include "store/library_files.h"
#include "store/parameter_reset.h"
#include "store/replacement_store.h"
#include "store/report_file.h"
#include "store/run_ends.h"
#include "store/run_state.h"
#include "store/skip_lines.h"

#include "objects/encoders.h"

namespace kav {
namespace {

// Custom values 1-10 fill a byte.
std::optional<Bytes> customByte(RunState& run, float v) {
  if (!customValueSet(v)) return Bytes();
  int32_t r = toInteger32(v);
  if (!checkByteValue(run, r)) return std::nullopt;
  return Bytes(1, static_cast<char>(r));
}

// Custom values 11-20 fill a signed word; a value above 32768 stands for
// 65536 minus itself, and 32768 is written as 00 80.
std::optional<Bytes> customWord(RunState& run, float v) {
  if (!customValueSet(v)) return Bytes();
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

}  // namespace

void addLibraryObject(RunState& run) {
  const std::string name = readInstructionItem(run);
  const int16_t objectClass = run.params.objectClass;
  const int k = objectClass >= 1 && objectClass <= kClassCount ? objectClass : 8;
  const std::string path = libraryFilePath(run, name);
  announceOpening(run.console, path, "scenery file");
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

}  // namespace kav
