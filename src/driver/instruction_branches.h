// The branches of the keyword table, one function per instruction. Each reads
// its own values with readInstructionItem and sets parameters, names files or
// runs an action. Grouped by the file that holds them.
#ifndef KAV_DRIVER_INSTRUCTION_BRANCHES_H_
#define KAV_DRIVER_INSTRUCTION_BRANCHES_H_

namespace kav {

struct RunState;

// parameter_keywords.cc: parameters of the next action.
void filesizeInstruction(RunState& run);
void diagnoseInstruction(RunState& run);
void delpromptInstruction(RunState& run);
void centerInstruction(RunState& run);
void northInstruction(RunState& run);
void eastInstruction(RunState& run);
void relativeInstruction(RunState& run);
void altInstruction(RunState& run);
void headingInstruction(RunState& run);
void pitchInstruction(RunState& run);
void bankInstruction(RunState& run);
void fsnorthInstruction(RunState& run);
void xInstruction(RunState& run);
void yInstruction(RunState& run);
void zInstruction(RunState& run);
void scaleInstruction(RunState& run);
void x4Instruction(RunState& run);
void x16Instruction(RunState& run);
void sizeInstruction(RunState& run);  // "size", "range"
void unitsInstruction(RunState& run);
void typeInstruction(RunState& run);  // "type", "class", "object"
void findInstruction(RunState& run);
void numberInstruction(RunState& run);  // "#"
void allInstruction(RunState& run);
void exactInstruction(RunState& run);
void colorInstruction(RunState& run);
void mapInstruction(RunState& run);
void filterInstruction(RunState& run);
void dotsInstruction(RunState& run);
void dayoffInstruction(RunState& run);
void daylineInstruction(RunState& run);
void lightsInstruction(RunState& run);
void lightcolorInstruction(RunState& run);
void customInstruction(RunState& run);
void rwyneInstruction(RunState& run);
void rwyseInstruction(RunState& run);
void rwynwInstruction(RunState& run);
void rwyswInstruction(RunState& run);
void msg1Instruction(RunState& run);
void msg2Instruction(RunState& run);
void msg3Instruction(RunState& run);
void idInstruction(RunState& run);
void freqInstruction(RunState& run);

// file_instructions.cc and macro_instructions.cc: files and macro files.
void macroInstruction(RunState& run);
void dirInstruction(RunState& run);
void outdirInstruction(RunState& run);
void indirInstruction(RunState& run);
void libdirInstruction(RunState& run);
void outputInstruction(RunState& run);
void inputInstruction(RunState& run);
// Called by the instruction loop when the macro file ends.
void closeMacroFile(RunState& run);

// action_instructions.cc: the actions. The dispatcher opens the working
// files before the branch, or after the values function where one is named.
void saveInstruction(RunState& run);
void endInstruction(RunState& run);  // the item "END"
void reportInstruction(RunState& run);
void libraryInstruction(RunState& run);
void replaceInstruction(RunState& run);
void ilsInstruction(RunState& run);
void gateInstruction(RunState& run);
void vorInstruction(RunState& run);
void ndbInstruction(RunState& run);
void atisInstruction(RunState& run);
void comInstruction(RunState& run);
void hazardInstruction(RunState& run);
void buildingInstruction(RunState& run);
void runwayInstruction(RunState& run);
void polyInstruction(RunState& run);
void riverInstruction(RunState& run);
void roadInstruction(RunState& run);
void patchInstruction(RunState& run);
void lineInstruction(RunState& run);
void taxiInstruction(RunState& run);
void deleteValues(RunState& run);
void deleteInstruction(RunState& run);
void setrangeValues(RunState& run);
void setrangeInstruction(RunState& run);
void importValues(RunState& run);
void importInstruction(RunState& run);
void exportValues(RunState& run);
void exportInstruction(RunState& run);

}  // namespace kav

#endif  // KAV_DRIVER_INSTRUCTION_BRANCHES_H_
