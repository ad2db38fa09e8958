#include "common/atomic_file.h"

#include <cerrno>

#include "common/process_guard.h"
#include "common/system_file.h"
#include "common/unicode_text.h"

namespace kav {
namespace {

// Most file systems take names of up to 255 bytes (NTFS: UTF-16 units): the
// file's own name is cut short in its sibling's so that the mark after it
// fits, at a whole UTF-8 sequence.
constexpr size_t kLongestSiblingStem = 200;

std::string siblingStem(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t start = slash == std::string::npos ? 0 : slash + 1;
  if (path.size() - start <= kLongestSiblingStem) return path;
  const std::string cut = path.substr(0, start + kLongestSiblingStem);
  return cut.substr(0, lengthWithoutCutSequence(cut));
}

}  // namespace

AtomicFile::~AtomicFile() { static_cast<void>(discard()); }

Status AtomicFile::create(const std::string& path) {
  if (Status discarded = discard(); !discarded) return discarded;
  const std::string base = siblingStem(path) + ".kav-" + std::to_string(system::processId());
  // A sibling left by a run that was killed outright keeps its name taken.
  for (int attempt = 0;; ++attempt) {
    std::string sibling = attempt == 0 ? base : base + "-" + std::to_string(attempt);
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
