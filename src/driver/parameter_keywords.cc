// The parameter instructions: each reads its values and sets the parameters
// of the next action or a run setting. None opens the working files.
#include "driver/parameter_keywords.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "common/number_text.h"
#include "common/text_format.h"

#include "format/encoders.h"
#include "format/scenery_format.h"

#include "run/current_position.h"
#include "run/instruction_reader.h"
#include "run/report_file.h"
#include "run/run_state.h"

namespace kav {
namespace {

// Pi as the angle arithmetic takes it: 3.14 in single precision.
constexpr double kPi = static_cast<double>(3.14f);
// Single precision widened to double: a plain 1.033 would give a slightly larger product, which
// can change the integer made from it.
constexpr double kZFactor = static_cast<double>(1.033f);  // 1.0329999923706055
constexpr double kAltitudeDivisor = 3.25;

struct UnitRow {
  const char* word;
  float factor;  // range units (256 metres) per unit
};
constexpr UnitRow kUnits[] = {
    {"fs", 1.0f}, {"nm", 7.234375f}, {"ft", 0.0011904762f}, {"mt", 0.00390625f}, {"ml", 6.2907610f},
};

// The integer of a value in degrees, in tenths.
int32_t readTenths(RunState& run) { return toInteger16(readNumber(run) * 10.0); }

// (tenths + 3600) MOD 3600, the sum in 32 bits, the remainder with the sign
// of the dividend.
int16_t wrapAngle(int32_t tenths) { return static_cast<int16_t>((tenths + 3600) % 3600); }

// The number and its code change together. openMacroFile takes an empty northCode for a position
// not yet given, and closeMacroFile then leaves the code empty again.
void setNorth(InstructionParams& p, double north) {
  p.positionNorth = north;
  p.northCode = encodeCoordinate(north);
}

void setEast(InstructionParams& p, double east) {
  p.positionEast = east;
  p.eastCode = encodeCoordinate(east);
}

// A colour index for "map" and "filter"; false, after the error line, when it
// lies outside 0-15. The line goes to the report once it is open.
bool colourIndexValid(RunState& run, int16_t index) {
  // The callers index colourTable with this value, so they must not touch the table after false.
  if (index >= 0 && index < kColourCount) return true;
  std::string line = "Error: value over 15 or under 0 [" + printedNumber(index) + "]";
  if (run.files.report.isOpen()) {
    reportLine(run, line);
  } else {
    run.console.line(line);
  }
  return false;
}

// Message texts: as read, but one blank for an empty value.
std::string readMessageText(RunState& run) {
  std::string text = readText(run);
  return text.empty() ? " " : text;
}

}  // namespace

// Converted to 32 bits, so a limit above 32767 keeps its value.
void filesizeInstruction(RunState& run) {
  run.settings.filesizeLimit = toInteger32(readNumber(run));
}

void diagnoseInstruction(RunState& run) { run.settings.diagnose = true; }

void delpromptInstruction(RunState& run) { run.settings.deletePrompt = true; }

// The codes are copied from the header as they stand, not encoded again from the numbers, so this
// does not go through setNorth and setEast.
void centerInstruction(RunState& run) {
  InstructionParams& p = run.params;
  p.northCode = run.inputHeader.centreNorthCode;
  p.positionNorth = run.inputHeader.centreNorth;
  p.eastCode = run.inputHeader.centreEastCode;
  p.positionEast = run.inputHeader.centreEast;
}

void northInstruction(RunState& run) { setNorth(run.params, readNumber(run)); }

void eastInstruction(RunState& run) { setEast(run.params, readNumber(run)); }

// Moves the current position by a distance along a bearing, so successive calls add up. With
// fsNorth and baseHeading 0, bearing 90 gives a = 8100 % 3600 = 900 and w = 1.57: nearly the whole
// distance goes east. Inside a macro file the bearing turns with baseHeading.
void relativeInstruction(RunState& run) {
  int32_t bearing = readTenths(run);
  double distance = readNumber(run);
  int32_t a = (3600 - run.settings.fsNorth + run.macro.baseHeading + bearing + 3600) % 3600;
  double w = a * kPi / 1800.0;
  InstructionParams& p = run.params;
  setEast(p, p.positionEast + std::sin(w) * distance);
  setNorth(p, p.positionNorth + std::cos(w) * distance);
}

// The code is the value in steps of 3.25 between two zero bytes: 325 is stored as 100.
void altInstruction(RunState& run) {
  Bytes code(1, '\0');
  code += valueCode(toInteger16(readNumber(run) / kAltitudeDivisor));
  code.push_back('\0');
  run.params.altitudeCode = code;
}

// Stores the heading with fsNorth already subtracted; openMacroFile adds it back. With fsNorth
// 100, "heading 90" gives 900 - 100 + 7200 = 8000, stored as 800. A later "fsnorth" does not
// recompute it, so "fsnorth" has to come first.
void headingInstruction(RunState& run) {
  int32_t h = readTenths(run);
  // Both terms lie within 3599 of zero, so base is at least -7198; the two full turns added for h
  // >= 0 keep the sum positive and the remainder within 0-3599.
  int32_t base = run.macro.baseHeading - run.settings.fsNorth;
  // A negative value -d turns round: the heading d + 180 degrees.
  int32_t sum = h >= 0 ? h + base + 7200 : 5400 + base - h;
  run.params.heading = static_cast<int16_t>(sum % 3600);
  run.params.headingCode = encodeAngle(run.params.heading);
}

// A small negative angle becomes its positive equivalent before encoding: -5 degrees is -50
// tenths, stored as 3550.
void pitchInstruction(RunState& run) {
  run.params.pitchCode = encodeAngle(wrapAngle(readTenths(run)));
}

void bankInstruction(RunState& run) {
  run.params.bankCode = encodeAngle(wrapAngle(readTenths(run)));
}

// Kept in tenths of a degree, with the sign of the input: 370 gives 3700 % 3600 = 100, and -10
// gives -100. The users of fsNorth add full turns themselves. Rounding to single precision before
// and after the multiplication is part of the result.
void fsnorthInstruction(RunState& run) {
  float s = toSingle(static_cast<double>(toSingle(readNumber(run))) * 10.0);
  run.settings.fsNorth = static_cast<int16_t>(toInteger32(s) % 3600);
}

void xInstruction(RunState& run) { run.params.xCode = valueCode(readInteger(run)); }

void yInstruction(RunState& run) { run.params.yCode = valueCode(readInteger(run)); }

void zInstruction(RunState& run) {
  run.params.zCode = valueCode(toInteger16(readNumber(run) * kZFactor));
}

void scaleInstruction(RunState& run) { run.params.scale = readInteger(run); }

// "x4" and "x16" write the same field, so the later one wins.
void x4Instruction(RunState& run) { run.params.magnifyStep = 1; }

void x16Instruction(RunState& run) { run.params.magnifyStep = 2; }

// Uses the factor in force now: "units" must come before the range it applies to, and a later
// "units" leaves the stored range alone. Under "nm", 10 stands for 72.34375 range units before the
// conversion to 16 bits.
void rangeInstruction(RunState& run) {
  run.params.rangeValue = saturateTo16(scaleByUnits(readInteger(run), run.params.unitsFactor));
}

void unitsInstruction(RunState& run) {
  std::string word = readWord(run);
  // Set first, so that a word missing from kUnits counts as "fs" instead of keeping the previous
  // unit.
  run.params.unitsFactor = 1.0f;
  for (const UnitRow& row : kUnits) {
    if (word == row.word) run.params.unitsFactor = row.factor;
  }
}

// classGiven makes isRead skip the class value of a later instruction whose slot is marked
// kUnlessExactOrClassGiven.
void typeInstruction(RunState& run) {
  run.params.objectClass = readInteger(run);
  run.params.classGiven = true;
}

// The mode decides how many items follow: class and operand for "exact", none for "all", one
// operand otherwise. The instruction checker must take the same items, so a change here needs the
// matching ValueSlot conditions.
void findInstruction(RunState& run) {
  InstructionParams& p = run.params;
  p.selectMode = selectModeNamed(readWord(run));
  if (p.selectMode.mode == SelectionMode::kExact) {
    p.objectClass = readInteger(run);
    p.selectOperand = readInteger(run);
  } else if (p.selectMode.mode != SelectionMode::kAll) {
    p.selectOperand = readInteger(run);
  }
}

// Same effect as "find" with the word "number".
void numberInstruction(RunState& run) {
  run.params.selectMode = selectModeNamed("number");
  run.params.selectOperand = readInteger(run);
}

void allInstruction(RunState& run) { run.params.selectMode = selectModeNamed("all"); }

// Same effect as "find exact". classGiven stays as it was; isRead rules out the class value by the
// exact mode instead.
void exactInstruction(RunState& run) {
  InstructionParams& p = run.params;
  p.selectMode = selectModeNamed("exact");
  p.objectClass = readInteger(run);
  p.selectOperand = readInteger(run);
}

// The order is day, dusk, night, and all three belong to the parameters; "map" puts dusk and night
// in the colour table instead.
void colorInstruction(RunState& run) {
  InstructionParams& p = run.params;
  p.dayColour = readInteger(run);
  p.duskColour = readInteger(run);
  p.nightColour = readInteger(run);
  p.colourGiven = true;
}

void mapInstruction(RunState& run) {
  // All three values are read before the index is checked. Returning earlier would leave the dusk
  // and night values in the source, to be taken as instructions.
  int16_t index = readInteger(run);
  int16_t dusk = readInteger(run);
  int16_t night = readInteger(run);
  if (!colourIndexValid(run, index)) return;
  // The index itself is the day colour of the next action, while dusk and night go to that index's
  // row of the table.
  run.params.dayColour = index;
  run.colourTable[index].duskColour = dusk;
  run.colourTable[index].nightColour = night;
}

void filterInstruction(RunState& run) {
  int16_t index = readInteger(run);
  if (colourIndexValid(run, index)) run.colourTable[index].colourFilter = true;
}

void dotsInstruction(RunState& run) { run.params.dots = readInteger(run); }

void dayoffInstruction(RunState& run) { run.params.dayOff = true; }

void daylineInstruction(RunState& run) { run.params.dayLine = true; }

void lightsInstruction(RunState& run) { run.params.lights = true; }

void lightcolorInstruction(RunState& run) { run.params.lightColour = readInteger(run); }

// customValue is indexed by the code itself, so entry 0 is not written here. A value of 300 is
// stored as 255 for code 5 but stays 300 for code 11.
void customInstruction(RunState& run) {
  int16_t index = readInteger(run);
  // Any other index reads no value: the next item is an instruction of its own.
  if (index < 1 || index > 20) return;
  float value = toSingle(readNumber(run));
  // Codes 1-10 fill byte fields.
  if (index <= 10 && value > 255.0f) value = 255.0f;
  run.params.customValue[index] = value;
}

void rwyneInstruction(RunState& run) { run.params.runwayNE = readInteger(run); }

void rwyseInstruction(RunState& run) { run.params.runwaySE = readInteger(run); }

void rwynwInstruction(RunState& run) { run.params.runwayNW = readInteger(run); }

void rwyswInstruction(RunState& run) { run.params.runwaySW = readInteger(run); }

// The index is the message number, so entry 0 is not used by these three handlers.
void msg1Instruction(RunState& run) { run.params.messageText[1] = readMessageText(run); }

void msg2Instruction(RunState& run) { run.params.messageText[2] = readMessageText(run); }

void msg3Instruction(RunState& run) { run.params.messageText[3] = readMessageText(run); }

void idInstruction(RunState& run) { run.params.identText = readMessageText(run); }

void freqInstruction(RunState& run) {
  // "122" gives "122.0000", "122.8" gives "122.800", "9" gives "900".
  run.params.frequencyText = padFrequencyText(readText(run));
}

}  // namespace kav
