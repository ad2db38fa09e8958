// Writing the output scenery file.
#ifndef KAV_STORE_SAVE_H_
#define KAV_STORE_SAVE_H_

namespace kav {

struct RunState;

// Writes the header and the nine sections through readObjectBytes, then the
// header again with the size and section offsets rebuilt. A save refused
// (no output name, a clash, too large, the deletion question answered no)
// writes nothing and marks the run's last save as having written nothing,
// until a later save writes the output. REQUIRES: openWorkingFiles has run.
void saveOutputFile(RunState& run);

}  // namespace kav

#endif  // KAV_STORE_SAVE_H_
