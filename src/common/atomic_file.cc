#include "common/atomic_file.h"

#include <cerrno>
#include <optional>
#include <vector>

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

// The folder part of an operating-system path, "" for the current folder.
std::string folderOf(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// True when `entry` is a sibling name of `base` ("OUT.sc1.kav-"): the
// process number, and after a second "-" the attempt.
bool isSiblingName(const std::string& entry, const std::string& base) {
  if (entry.size() <= base.size() || entry.compare(0, base.size(), base) != 0) return false;
  bool digit = false;
  bool dash = false;
  for (size_t i = base.size(); i < entry.size(); ++i) {
    const char c = entry[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '-' && digit && !dash) {
      dash = true;
      digit = false;
    } else {
      return false;
    }
  }
  return digit;
}

// Removes the siblings of `path` that no run is writing: a run holds its
// sibling's lock until it renames or removes it, so a sibling whose lock can
// be taken was left by a run that was killed outright. A process number
// alone would prove nothing: numbers are reused, and folders are shared.
void removeAbandonedSiblings(const std::string& path) {
  const std::string stem = siblingStem(path);
  const std::string folder = folderOf(stem);
  const std::string base = stem.substr(folder.size()) + ".kav-";
  std::optional<std::vector<std::string>> entries = system::directoryEntries(folder);
  if (!entries) return;
  for (const std::string& entry : *entries) {
    if (!isSiblingName(entry, base)) continue;
    const std::string sibling = folder + entry;
    BinaryFile file;
    if (!file.openRead(sibling) || !file.lock()) continue;
    if (file.isNamed(sibling)) static_cast<void>(system::remove(sibling));
  }
}

}  // namespace

AtomicFile::~AtomicFile() { static_cast<void>(discard()); }

Status AtomicFile::create(const std::string& path, bool sweep) {
  if (Status discarded = discard(); !discarded) return discarded;
  if (sweep) removeAbandonedSiblings(path);
  const std::string base = siblingStem(path) + ".kav-" + std::to_string(system::processId());
  // A name still taken by a live run of the same number (another machine on
  // a shared folder), or a sibling another run's sweep took between its
  // creation and its lock, makes the next attempt use the next name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string sibling = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    CaughtSignalsBlocked blocked;
    Status created = file_.createNew(sibling);
    if (!created) {
      if (created.errorNumber() == EEXIST) continue;
      return created;
    }
    Status locked = file_.lock();
    if (locked && file_.isNamed(sibling)) {
      setFileRemovedOnSignal(sibling);
      path_ = path;
      sibling_ = sibling;
      return created;
    }
    static_cast<void>(file_.close());
    // Taken by a sweep, which removes it; any other failure is this run's.
    if (!locked && locked.kind() != FailureKind::kInUse) {
      static_cast<void>(system::remove(sibling));
      return locked;
    }
  }
  return Status::systemError(EEXIST);
}

Status AtomicFile::commit() {
  // Durable before the rename, and the rename durable after it: a power
  // loss leaves the earlier file or the whole new one, never an empty name.
  Status closed = file_.sync();
  Status closing = file_.close();
  if (closed) closed = closing;
  if (closed) {
    CaughtSignalsBlocked blocked;
    closed = replaceFile(sibling_, path_);
    if (closed) {
      clearFileRemovedOnSignal();
      sibling_.clear();
      // The output is whole under its name; a folder that cannot be synced
      // (some file systems refuse) leaves the rename as the system keeps it.
      static_cast<void>(system::syncFolder(folderOf(path_)));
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
