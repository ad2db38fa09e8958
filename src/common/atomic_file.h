// A file that appears whole or not at all: it is written as a new sibling
// file in the same folder and renamed over its name once complete. Until
// then every end removes the sibling: the destructor on an error, the
// handlers of process_guard.h on a caught signal.
#ifndef KAV_COMMON_ATOMIC_FILE_H_
#define KAV_COMMON_ATOMIC_FILE_H_

#include <string>

#include "common/file_io.h"
#include "common/status.h"

namespace kav {

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  ~AtomicFile();  // discards an uncommitted sibling

  // Creates the sibling of `path` (an operating-system path), named after it
  // and this process ("OUT.sc1.kav-1234"; a name of over 200 bytes is cut
  // there), for writing, and holds its lock until the commit or the discard.
  // Siblings of the same path that no run holds (left by runs killed
  // outright) are removed first, unless `sweep` is false (a sibling made
  // only to learn whether the folder takes one).
  Status create(const std::string& path, bool sweep = true);
  BinaryFile& file() { return file_; }
  const std::string& siblingPath() const { return sibling_; }
  // Syncs and closes the sibling, renames it over the path and syncs the
  // folder: a sync or close that fails means a write that failed, so nothing
  // is renamed then.
  Status commit();
  // Closes and removes the sibling; the path is left as it was.
  Status discard();

 private:
  BinaryFile file_;
  std::string path_;
  std::string sibling_;  // "" when there is none
};

}  // namespace kav

#endif  // KAV_COMMON_ATOMIC_FILE_H_
