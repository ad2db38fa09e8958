// "locate": the position parameters taken from an object's reference point.
#ifndef KAV_ACTIONS_LOCATE_H_
#define KAV_ACTIONS_LOCATE_H_

namespace kav {

struct RunState;

// Reads the object's address, and when the object exists and holds a
// reference point ('$' command), sets the position parameters to it;
// otherwise writes " LOCATE could not determine postion" to the report.
void locateAction(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_LOCATE_H_
