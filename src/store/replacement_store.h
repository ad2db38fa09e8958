// Replacement records in the temporary file and the running output size.
// For the same object the latest record wins; earlier ones stay in the file
// unreferenced.
#ifndef KAV_STORE_REPLACEMENT_STORE_H_
#define KAV_STORE_REPLACEMENT_STORE_H_

#include <cstdint>
#include <string_view>

#include "common/little_endian.h"

namespace kav {

struct RunState;

// The object's current bytes: its latest replacement, else its input bytes.
// Empty for a deleted object. REQUIRES: a valid class and object number.
Bytes readObjectBytes(RunState& run, int k, int i);
// The same bytes where the store holds them, valid until the next read or
// change of an object: for a pass that only copies them (the save).
std::string_view viewObjectBytes(RunState& run, int k, int i);

// The length of the object's current bytes, without reading them: 0 for a
// deleted object.
int32_t objectLength(const RunState& run, int k, int i);

// True while the running output size is within filesizeLimit; otherwise
// false, after the "*** Exceeding filesize limit ..." line.
[[nodiscard]] bool checkOutputSizeLimit(RunState& run);

// Adds delta to the running output size (the sum stays either way); false,
// after the "*** Exceeding filesize limit ..." line, when it is then over
// the limit.
[[nodiscard]] bool chargeOutputSize(RunState& run, int32_t delta);

// Adds `bytes` as a new object of class k, numbered after its last object,
// with the checks of every addition, in this order: a record longer than its
// length word can say, and a class that already holds 32767 objects, are
// refused with their line and nothing charged; then chargeOutputSize with the
// whole length. Returns the new object number, or 0 when refused.
[[nodiscard]] int16_t addObject(RunState& run, int k, std::string_view bytes);

// addObject for bytes kav did not build (a library object, an imported
// record): after the length check, bytes that are neither empty nor one whole
// record (lead byte, length word equal to their size) are refused with the
// "bad scenery file" line, as the saved output could not be read back.
[[nodiscard]] int16_t addWholeRecord(RunState& run, int k, std::string_view bytes);

// Replaces object (k, i) by `bytes`: a record longer than its length word can
// say is refused as by addObject, then the change in length is charged.
// False, with nothing stored, when refused. REQUIRES: a valid class and
// object number.
[[nodiscard]] bool replaceObject(RunState& run, int k, int i, std::string_view bytes);

// Replaces object (k, i) by bytes of the same length, without a charge (the
// size does not change, so the limit cannot refuse it). REQUIRES: a valid
// class and object number, bytes.size() == objectLength(run, k, i).
void replaceObjectSameLength(RunState& run, int k, int i, std::string_view bytes);

// Deletes object (k, i): an empty replacement, and the running output size
// lowered by its length (saturating; no limit test, the output only
// shrinks). REQUIRES: a valid class and object number.
void deleteObject(RunState& run, int k, int i);

}  // namespace kav

#endif  // KAV_STORE_REPLACEMENT_STORE_H_
