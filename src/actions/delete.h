// "delete": one object marked for deletion.
#ifndef KAV_ACTIONS_DELETE_H_
#define KAV_ACTIONS_DELETE_H_

namespace kav {

struct RunState;

// The handler of "delete" (and "del"): reads the address into currentClass
// and currentObject (or takes it under "exact"), opens the working files (so
// that no value is read after the listing) and marks the object for
// deletion, asking first at the save when "delprompt" is on.
void deleteAction(RunState& run);

}  // namespace kav

#endif  // KAV_ACTIONS_DELETE_H_
