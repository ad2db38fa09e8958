/*
 * Makes failure values and puts them into words. A system failure carries just its error number,
 * and the text is looked up when cause() is called.
 */
#include "common/status.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace kav {

Status Status::fromErrno() { return systemError(errno); }

Status Status::systemError(int errorNumber) { return Status(FailureKind::kSystem, errorNumber); }

Status Status::failure(FailureKind kind) { return Status(kind, 0); }

std::string Status::cause() const {
  switch (kind_) {
    case FailureKind::kNone:
      return "";
    case FailureKind::kSystem:
      // Copied into the returned string at once, as a later strerror call may overwrite its
      // buffer.
      return std::strerror(error_number_);
    case FailureKind::kNotRegularFile:
      return "not a regular file";
    case FailureKind::kInUse:
      return "in use by another kav run";
    case FailureKind::kShortRead:
      return "unexpected end of file";
    case FailureKind::kTooLarge:
      return "file too large";
    case FailureKind::kSeveralMatches:
      return "several files match when case is ignored";
    case FailureKind::kOtherNames:
      return "it has other names (hard links); remove it first";
    case FailureKind::kBadContents:
      return "not a valid file of its kind";
    case FailureKind::kSameAsInput:
      return "the same file as an input";
  }
  // Reached only by a value that is no enumerator, since each one returns above.
  return "";
}

Status Status::toldAs(std::string line) const {
  // Works on a copy, so kind and error number stay and cause() answers as before.
  Status told = *this;
  told.line_ = std::move(line);
  return told;
}

}  // namespace kav
