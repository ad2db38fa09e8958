/*
 * Builds an output under a temporary sibling name and gives it the real name only at the end.
 * create() comes first, the caller writes through file(), and commit() or discard() ends the
 * attempt. A non-empty sibling_ marks an attempt as pending, so discard() does nothing after a
 * successful commit.
 */
#include "common/atomic_file.h"

#include <cerrno>

#include "common/process_guard.h"
#include "common/system_file.h"

namespace kav {

AtomicFile::~AtomicFile() { static_cast<void>(discard()); }

Status AtomicFile::create(const std::string& path) {
  if (Status discarded = discard(); !discarded) return discarded;
  const std::string base = path + ".kav-" + std::to_string(system::processId());
  // A sibling left by a run that was killed outright keeps its name taken.
  for (int attempt = 0;; ++attempt) {
    std::string sibling = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // Caught signals stay blocked from the creation until the name is registered; one arriving
    // between the two would leave the sibling behind.
    CaughtSignalsBlocked blocked;
    Status created = file_.createNew(sibling);
    if (created) {
      setFileRemovedOnSignal(sibling);
      path_ = path;
      sibling_ = sibling;
      return created;
    }
    if (created.errorNumber() != EEXIST || attempt == 99) return created;
  }
}

Status AtomicFile::commit() {
  Status closed = file_.close();
  if (closed) {
    CaughtSignalsBlocked blocked;
    closed = replaceFile(sibling_, path_);
    if (closed) {
      clearFileRemovedOnSignal();
      sibling_.clear();
      return closed;
    }
  }
  static_cast<void>(discard());
  return closed;
}

Status AtomicFile::discard() {
  if (sibling_.empty()) return Status();
  static_cast<void>(file_.close());
  CaughtSignalsBlocked blocked;
  Status removed = system::remove(sibling_);
  clearFileRemovedOnSignal();
  sibling_.clear();
  return removed;
}

}  // namespace kav
