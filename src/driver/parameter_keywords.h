// The handlers of the parameter keywords: each reads its own values with
// the instruction reader and sets a parameter of the next action or a run
// setting. None opens the working files.
#ifndef KAV_DRIVER_PARAMETER_KEYWORDS_H_
#define KAV_DRIVER_PARAMETER_KEYWORDS_H_

namespace kav {

struct RunState;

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
void rangeInstruction(RunState& run);  // "range", "size"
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

}  // namespace kav

#endif  // KAV_DRIVER_PARAMETER_KEYWORDS_H_
