// The outcome of a call that can fail, with its cause taken at the failing
// call itself: errno read later may already belong to another call (a
// console write in between sets EPIPE on a closed pipe).
#ifndef KAV_COMMON_STATUS_H_
#define KAV_COMMON_STATUS_H_

#include <optional>
#include <string>
#include <utility>

namespace kav {

enum class FailureKind {
  kNone,            // success
  kSystem,          // a system call failed; errorNumber() tells why
  kNotRegularFile,  // the name exists but is no regular file
  kInUse,           // another kav run holds the file's lock
  kShortRead,       // the file ends before bytes it held when it was read first
  kTooLarge,        // past the offsets the file's records can be addressed at
  kSeveralMatches,  // no exact name, and more than one ignoring letter case
  kOtherNames,      // the file has hard links besides the name kav opened
  kBadContents,     // the file's bytes are not what such a file holds
  kSameAsInput,     // the file to be written is one that is read
};

class [[nodiscard]] Status {
 public:
  Status() = default;  // success

  // A failed system call, its cause errno as it stands now: call it directly
  // after the call that failed.
  static Status fromErrno();
  static Status systemError(int errorNumber);
  static Status failure(FailureKind kind);

  bool ok() const { return kind_ == FailureKind::kNone; }
  explicit operator bool() const { return ok(); }
  FailureKind kind() const { return kind_; }
  int errorNumber() const { return error_number_; }  // 0 unless kSystem
  // The cause in words: the system's text for kSystem ("No such file or
  // directory"), else "not a regular file", "in use by another kav run",
  // "unexpected end of file", "file too large", "several files match
  // when case is ignored" or "it has other names (hard links); remove it
  // first". "" on success.
  std::string cause() const;

  // This failure with the whole line that tells it to the user, where the
  // code that found it knows more than cause() says ("kavmap: cannot open
  // area.sc1 (input file): No such file or directory", or a corrupt file's
  // line naming the byte).
  Status toldAs(std::string line) const;
  // The line given by toldAs, or "".
  const std::string& line() const { return line_; }

 private:
  Status(FailureKind kind, int errorNumber) : kind_(kind), error_number_(errorNumber) {}

  FailureKind kind_ = FailureKind::kNone;
  int error_number_ = 0;
  std::string line_;
};

// A value, or the Status of the failure that left none.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  // REQUIRES: !status.ok().
  Result(Status status) : status_(status) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  const Status& status() const { return status_; }
  // REQUIRES: ok().
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  Status status_;
};

}  // namespace kav

#endif  // KAV_COMMON_STATUS_H_
