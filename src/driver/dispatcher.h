// Carrying out one instruction item: the size test, the keyword's branch,
// then the echo to console and report.
#ifndef KAV_DRIVER_DISPATCHER_H_
#define KAV_DRIVER_DISPATCHER_H_

#include <string>
#include <string_view>

namespace kav {

struct RunState;

void dispatchInstruction(RunState& run, std::string item);

// " Ref:" + count, the echo text from the next print zone; with diagnose, the
// position line in the report. Nothing before the working files are open.
void echoInstruction(RunState& run, std::string_view text, bool comment);

}  // namespace kav

#endif  // KAV_DRIVER_DISPATCHER_H_
