// The run-wide state every part of kav works in: settings, instruction
// parameters, the built-in colour and class tables, the object index, the
// replacement store and the open files. Plain data; the operations on it
// live in the files named after them.
#ifndef KAV_RUN_RUN_STATE_H_
#define KAV_RUN_RUN_STATE_H_

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/buffered_file.h"
#include "common/console.h"
#include "common/file_io.h"
#include "common/instruction_source.h"
#include "common/little_endian.h"

#include "format/scenery_format.h"

#include "run/select_mode.h"

namespace kav {

constexpr int kColourCount = 16;

// Where each class's section starts in the output ([1..9]) and, at
// kFileEndSection, where the file ends.
constexpr int kFileEndSection = kClassCount + 1;
using SectionOffsets = std::array<int32_t, kFileEndSection + 1>;

// Settings that resetInstructionParams never touches.
struct RunSettings {
  std::string instructionFileName;    // base name + ".DAT"
  std::string reportFileName;         // base name + ".RPT"
  std::string inDir, outDir, libDir;  // each ending in "\" once set
  std::string inputName, outputName;  // prefixed with inDir/outDir once the files open
  bool reportOnly = false;
  int32_t filesizeLimit = 60000;
  bool deletePrompt = false;
  bool diagnose = false;
  int16_t fsNorth = 0;  // tenths of a degree, -3599..3599
  bool macroActive = false;
  bool endOfRun = false;
  int32_t instructionCount = 0;  // top-level items dispatched before the current one
  // `kav --strict`: a normal end that skipped an instruction or ran an action
  // that changed nothing ends with kExitNothingDone.
  bool strict = false;
};

// Heading base and saved position while a macro file is read.
struct MacroFrame {
  int16_t baseHeading = 0;  // tenths of a degree; 0 outside a macro file
  Bytes baseHeadingCode = Bytes(2, '\0');
  double savedNorth = 0;
  double savedEast = 0;
  // A position that was not set at the call (empty code) comes back unset,
  // so that the next reset takes the input's centre again.
  bool northWasEmpty = false;
  bool eastWasEmpty = false;
};

// Custom values 1-20 as every reset leaves them: 0.5, which counts as "not
// set" (index 0 is unused).
constexpr std::array<float, 21> kUnsetCustomValues = [] {
  std::array<float, 21> values{};
  for (size_t i = 1; i < values.size(); ++i) values[i] = 0.5f;
  return values;
}();

// The parameters that every reset (resetInstructionParams) gives back their
// defaults, which are the values written here. Codes are byte strings.
struct ResetParameters {
  SelectMode selectMode;  // "none"
  int16_t objectClass = kGateClass;
  bool classGiven = false;
  int16_t heading = 0;  // tenths of a degree; the macro's base heading inside a macro file
  Bytes headingCode = Bytes(2, '\0');
  Bytes pitchCode = Bytes(2, '\0');
  Bytes bankCode = Bytes(2, '\0');
  Bytes altitudeCode = Bytes(4, '\0');
  Bytes xCode = Bytes(2, '\0'), yCode = Bytes(2, '\0'), zCode = Bytes(2, '\0');
  int16_t scale = -1;
  int16_t rangeValue = -1;
  float unitsFactor = 1.0f;
  int16_t dots = 64;
  bool dayOff = false;
  bool lights = false;
  int16_t lightColour = 9;
  std::array<float, 21> customValue = kUnsetCustomValues;  // [1..20]
  std::array<std::string, 4> messageText;                  // [1..3]
};

// The parameters of the next action: those the reset gives back their
// defaults, and those below, which stay as the last instruction set them.
// An empty position code means "not set": the reset then takes the input's
// centre.
struct InstructionParams : ResetParameters {
  // What selectMode selects by: the object number ("number", "exact"), the
  // range threshold ("range") or the colour number ("color").
  int16_t selectOperand = 0;
  double positionNorth = 0, positionEast = 0;
  Bytes northCode, eastCode;  // 4 bytes, or empty
  int16_t magnifyStep = 0;
  int16_t dayColour = 0, duskColour = 0, nightColour = 0;
  bool colourGiven = false;
  bool dayLine = false;
  std::string identText;
  std::string frequencyText;
  int16_t runwayNE = 0, runwaySE = 0, runwayNW = 0, runwaySW = 0;
};

// Working state of the whole run, never reset: the running class and object
// numbers of the handlers, the height threshold kept between instructions,
// and the item being dispatched.
struct WorkingValues {
  int16_t currentClass = 0;
  int16_t currentObject = 0;
  int16_t heightThreshold = 0;  // kept between instructions
  std::string instructionText;  // trimmed text of the item being dispatched
  int32_t instructionLine = 0;  // the line of its source on which that item began
};

struct ColourEntry {
  std::string name;
  int16_t duskColour = 0;
  int16_t nightColour = 0;
  bool colourFilter = false;
};

// One object of the index. Objects added during the run have start = end = 0
// and always a replacement.
struct ObjectEntry {
  int32_t start = 0;  // input offset of the lead byte
  int32_t end = 0;    // input offset of the last byte
  int16_t range = 0;
  int32_t replacementIndex = 0;  // 0 = none, else 1.. into ReplacementStore
  int16_t colour = -1;           // 0-15, or -1 when the object has no colour byte
};

struct ClassEntry {
  std::string name;  // 12 characters, e.g. "navaid   [1]"
  int16_t objectCount = 0;
};

struct ReplacementEntry {
  int32_t offset = 0;  // in the temporary file
  int32_t length = 0;  // 0 for a deleted object
};

struct ReplacementStore {
  std::vector<ReplacementEntry> entries = std::vector<ReplacementEntry>(1);  // [0] unused
  int32_t nextFreeOffset = 0;
  // Records not yet written to the temporary file, from pendingOffset on:
  // written once they fill a write buffer (kWriteBufferSize).
  Bytes pending;
  int32_t pendingOffset = 0;
  int32_t replacementCount() const { return static_cast<int32_t>(entries.size()) - 1; }
};

// The files of a run. Each is open from when it is opened to the end of the
// run.
struct RunFiles {
  // The folder names are resolved from: the run never leaves it.
  CurrentFolder currentFolder;
  InstructionSource mainSource;
  InstructionSource macroSource;
  TextFile report;
  FileIdentity reportIdentity;  // as the report was opened; empty until then
  BinaryFile temporary;
  BinaryFile input;
  FileIdentity inputIdentity;  // as the input was opened; empty until then
  // The bytes around the object read last from the input and from the
  // temporary file, for the objects the instructions read one after the
  // other (a whole input of the default size limit at once). The input does
  // not change under the run; the temporary file's bytes are dropped when
  // records are written to it.
  std::optional<BufferedReader> inputCache;
  std::optional<BufferedReader> temporaryCache;
  std::string temporaryName;  // outDir + "kav.xxx"
  // The temporary file as this run opened it: the normal end removes the
  // name only while it still denotes that file.
  FileIdentity temporaryIdentity;
  bool filesOpen = false;
  // Instruction and macro files already warned about lone LFs: a macro file
  // read again is not warned about again.
  std::set<std::string> loneLfWarned;
};

// The objects the output holds that the input did not hold alike.
struct OutputCounts {
  int32_t changed = 0;  // input objects with other bytes
  int32_t added = 0;
  int32_t deleted = 0;  // input objects the output leaves out
};

// What the summary line at the end of the run counts, and what --strict
// judges by.
struct RunTally {
  int32_t actions = 0;      // action instructions run, save and end excluded
  int32_t skipped = 0;      // "Instruction skipped" lines and refused selections
  int32_t idleActions = 0;  // actions that left `effects` as it was
  // What the actions have done so far: objects stored with other bytes,
  // added or deleted, and for the actions whose work lies elsewhere, an
  // export file written, a position located, a listing asked for.
  int64_t effects = 0;
  // The output as the last save that wrote it holds it.
  std::optional<OutputCounts> saved;
};

struct RunState {
  // startRun puts the run's console here; until then the standard streams,
  // not asked whether they are terminals.
  Console console{stdout, stdin, stderr};
  RunSettings settings;
  InstructionParams params;
  MacroFrame macro;
  WorkingValues work;
  std::array<ColourEntry, kColourCount> colourTable;
  std::array<ClassEntry, kClassCount + 1> classTable;  // [1..9]
  // ObjectTable: objectTable[k][i] for class k, object i (entry 0 unused).
  std::array<std::vector<ObjectEntry>, kClassCount + 1> objectTable;
  ReplacementStore store;
  int32_t runningOutputSize = 0;
  bool pendingDeletionConfirm = false;
  SceneryHeader inputHeader;        // the input's, as the index read it; empty until the files open
  SectionOffsets sectionOffsets{};  // filled by the save
  // Why the normal end may tell the job was not carried out in full: the
  // size limit ended it, or the last save that ran wrote no output.
  bool sizeLimitEnded = false;
  bool lastSaveWroteNothing = false;
  RunTally tally;
  RunFiles files;
};

}  // namespace kav

#endif  // KAV_RUN_RUN_STATE_H_
