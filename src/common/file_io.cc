/*
 * Turns names as written into operating-system paths, tells whether two names mean one file, and
 * wraps descriptors for binary and text access. osPath and findExistingFile change backslashes to
 * "/" and match directories ignoring case where the written spelling does not exist; the file
 * classes take the path they are given as it is. BinaryFile reads and writes at offsets its caller
 * gives, while TextFile appends through a buffer whose length and offset are shared with the
 * signal handling of process_guard.h.
 */
#include "common/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "common/process_guard.h"
#include "common/run_end.h"
#include "common/system_file.h"
#include "common/text_format.h"
#include "common/unicode_text.h"

namespace kav {
namespace {

using system::Access;
using system::Disposition;
using system::FileKind;

bool isRegular(const std::string& path) { return system::fileKind(path) == FileKind::kRegular; }

bool isDirectory(const std::string& path) { return system::fileKind(path) == FileKind::kDirectory; }

// The one entry of `dir` whose name equals `component` ignoring ASCII case;
// `matches` (when given) counts them all.
std::optional<std::string> matchIgnoringCase(const std::string& dir, const std::string& component,
                                             int* matches = nullptr) {
  // A folder that cannot be listed leaves `matches` untouched, so a caller sets it to 0
  // beforehand.
  std::optional<std::vector<std::string>> entries = system::directoryEntries(dir);
  if (!entries) return std::nullopt;
  std::optional<std::string> found;
  int count = 0;
  std::string wanted = lowerAscii(component);
  for (const std::string& entry : *entries) {
    if (lowerAscii(entry) == wanted) {
      found = entry;
      ++count;
    }
  }
  if (matches != nullptr) *matches = count;
  // With two candidates the order of the listing would decide, so neither is taken.
  if (count != 1) return std::nullopt;
  return found;
}

std::string slashes(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    if (c == '\\') c = '/';
  }
  return out;
}

// `prefix` (empty, or ending in "/") with every directory that does not exist
// as written replaced by the unique entry matching it ignoring case;
// std::nullopt when a directory has no such entry.
std::optional<std::string> resolveDirectories(const std::string& prefix) {
  if (prefix.empty() || isDirectory(prefix)) return prefix;
  // With "Maps/old/" on disk, "maps/OLD/" starts from "", becomes "Maps/" and then "Maps/old/". A
  // leading "/" is kept and doubled ones are dropped.
  std::string built = prefix[0] == '/' ? "/" : "";
  size_t pos = built.size();
  while (pos < prefix.size()) {
    // The "/" at the prefix's end is what lets this loop finish: without it find gives npos, and
    // npos + 1 would set pos back to 0.
    size_t slash = prefix.find('/', pos);
    std::string component = prefix.substr(pos, slash - pos);
    pos = slash + 1;
    if (component.empty()) continue;
    std::string exact = built + component;
    if (component == "." || component == ".." || isDirectory(exact)) {
      built = exact + "/";
      continue;
    }
    std::optional<std::string> match = matchIgnoringCase(built, component);
    // The unique match may be a plain file, which cannot lead any further.
    if (!match || !isDirectory(built + *match)) return std::nullopt;
    built += *match + "/";
  }
  return built;
}

// Splits a "/" path after its last "/": the directories and the name.
std::pair<std::string, std::string> splitLast(const std::string& path) {
  size_t cut = path.rfind('/') + 1;  // 0 when there is none
  return {path.substr(0, cut), path.substr(cut)};
}

std::string normalised(std::string_view name, const CurrentFolder& folder) {
  // osPath comes first so that the directories have their spelling on disk before the path is made
  // absolute; the file itself need not exist.
  return system::absoluteNormalPath(osPath(name), folder.path());
}

// Names compared as the DOS and Windows file systems do: A-Z as a-z.
bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return lowerAscii(a) == lowerAscii(b);
}

// The identity of what `name` denotes now, without its path: for comparing
// with another identity, which looks at the file alone.
FileIdentity pathlessIdentityOf(std::string_view name, FileKind* kind = nullptr) {
  const std::optional<system::FileKey> key = system::fileKey(osPath(name), kind);
  if (!key) return FileIdentity();
  return FileIdentity(key->volume, key->index, std::string());
}

}  // namespace

// Converts a name part by part to UTF-8 where the system's names are not plain bytes. textIsUtf8
// is called at most once, and only for a name with a byte above 0x7F.
std::string nameFromText(std::string name, const std::function<bool()>& textIsUtf8) {
  if (system::namesAreBytes()) return name;
  if (std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; })) return name;
  const bool utf8 = textIsUtf8();
  std::string out;
  size_t start = 0;
  for (;;) {
    const size_t end = std::min(name.find_first_of("\\/", start), name.size());
    const std::string_view part = std::string_view(name).substr(start, end - start);
    if (utf8) {
      out += validUtf8(part);
    } else if (isValidUtf8(part)) {
      out += system::utf8FromAnsi(part);
    } else {
      out += part;
    }
    // The last part has no separator after it, so this must come before name[end] is read.
    if (end == name.size()) return out;
    out += name[end];
    start = end + 1;
  }
}

std::string editorName(std::string_view written, const std::string& found) {
  // Where case matters, only the spelling found on disk names the file; elsewhere the written one
  // does too, and is shown with backslashes.
  if (!system::namesIgnoreCase()) return found;
  std::string shown(written);
  std::replace(shown.begin(), shown.end(), '/', '\\');
  return shown;
}

// Only the directories are matched, since the last part may name a file still to be created. When
// a directory cannot be resolved the path comes back with just its slashes changed, and its user
// meets the missing directory.
std::string osPath(std::string_view name) {
  std::string path = slashes(name);
  auto [prefix, last] = splitLast(path);
  std::optional<std::string> dir = resolveDirectories(prefix);
  return dir ? *dir + last : path;
}

Result<std::string> findExistingFile(std::string_view name) {
  std::string path = slashes(name);
  // The exact spelling wins, even when another entry differs from it only in case.
  if (isRegular(path)) return path;
  // The directories as found, then the name as written or the unique
  // case-insensitive match.
  auto [prefix, last] = splitLast(path);
  // With "Data/JOB.DAT" on disk, "data\job.dat" has its directory resolved to "Data/", and the
  // single match for "job.dat" then completes the path.
  std::optional<std::string> dir = resolveDirectories(prefix);
  std::string candidate = dir ? *dir + last : path;
  int matches = 0;
  if (dir && !last.empty() && last != "." && last != ".." && !isRegular(candidate)) {
    if (std::optional<std::string> match = matchIgnoringCase(*dir, last, &matches)) {
      candidate = *dir + *match;
    }
  }
  if (dir && isRegular(candidate)) return candidate;
  // An empty name or an unresolved directory counts as missing without a look at the candidate.
  FileKind kind = dir && !path.empty() ? system::fileKind(candidate) : FileKind::kMissing;
  // Which of JOB.DAT and Job.dat was meant cannot be told: said as such,
  // not as a missing file.
  if (kind == FileKind::kMissing && matches > 1) {
    return Status::failure(FailureKind::kSeveralMatches);
  }
  if (kind == FileKind::kMissing) return Status::systemError(ENOENT);
  if (kind == FileKind::kDirectory) return Status::systemError(EISDIR);
  return Status::failure(FailureKind::kNotRegularFile);
}

const std::string& CurrentFolder::path() const {
  // Asked once and kept: this object goes on giving the same folder after the process has moved to
  // another.
  if (!path_) path_ = system::currentFolderPath();
  return *path_;
}

bool existsAsNonRegularFile(std::string_view name) {
  FileKind kind = system::fileKind(osPath(name));
  return kind != FileKind::kMissing && kind != FileKind::kRegular;
}

bool denotes(std::string_view name, const FileIdentity& file) {
  return pathlessIdentityOf(name) == file;
}

bool sameFile(std::string_view a, std::string_view b) { return sameFile(comparedName(a), b); }

bool namesFile(std::string_view name, const FileIdentity& file) {
  // Answered before comparedName, which has to look the name up in the file system.
  if (!file.known()) return false;
  return namesFile(comparedName(name), file);
}

ComparedName comparedName(std::string_view name, const CurrentFolder& folder) {
  // One lookup gives both the identity and the kind, so the two describe the same file.
  FileKind kind = FileKind::kMissing;
  FileIdentity file = pathlessIdentityOf(name, &kind);
  return {std::move(file), normalised(name, folder),
          kind != FileKind::kMissing && kind != FileKind::kRegular};
}

bool sameFile(const ComparedName& a, std::string_view b, const CurrentFolder& folder) {
  // Either test is enough. The identity finds one existing file under two names, such as hard
  // links; the path finds "OUT.SC1" and "out.sc1" equal while neither exists yet.
  return a.file == pathlessIdentityOf(b) || sameIgnoringCase(a.path, normalised(b, folder));
}

bool namesFile(const ComparedName& name, const FileIdentity& file) {
  return file.known() && (name.file == file || sameIgnoringCase(name.path, file.path()));
}

Status removeFile(std::string_view name) { return system::remove(osPath(name)); }

Status replaceFile(const std::string& from, const std::string& to) {
  return system::replace(from, to);
}

BinaryFile::BinaryFile(BinaryFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      device_(other.device_),
      number_(other.number_),
      links_(other.links_),
      size_at_open_(other.size_at_open_) {}

BinaryFile& BinaryFile::operator=(BinaryFile&& other) noexcept {
  if (this != &other) {
    // The descriptor held so far is closed first, or it would be lost; `other` is left with -1, so
    // its destructor closes nothing.
    static_cast<void>(close());
    fd_ = std::exchange(other.fd_, -1);
    device_ = other.device_;
    number_ = other.number_;
    links_ = other.links_;
    size_at_open_ = other.size_at_open_;
  }
  return *this;
}

BinaryFile::~BinaryFile() { static_cast<void>(close()); }

Status BinaryFile::open(const std::string& path, system::OpenMode mode) {
  // Closed before the attempt, so that a failed open leaves this object without a file, not with
  // the earlier one.
  static_cast<void>(close());
  Result<system::OpenedFile> opened = system::openRegular(path, mode);
  if (!opened) return opened.status();
  fd_ = opened->fd;
  // The key of the file actually opened, kept for isNamed() and identity(), which compare it with
  // what a path leads to later.
  device_ = opened->key.volume;
  number_ = opened->key.index;
  links_ = opened->links;
  size_at_open_ = opened->size;
  return Status();
}

Status BinaryFile::openRead(const std::string& path) {
  return open(path, {Access::kRead, Disposition::kExisting});
}

Status BinaryFile::openFound(const std::string& path) {
  // kindKnown passes on that the caller has already looked the path up, as readExistingFile does
  // through findExistingFile.
  return open(path, {Access::kRead, Disposition::kExisting, /*refuseLink=*/false,
                     /*kindKnown=*/true});
}

Status BinaryFile::openReadWrite(const std::string& path, bool kindChecked) {
  return open(path,
              {Access::kReadWrite, Disposition::kKeepOrCreate, /*refuseLink=*/true, kindChecked});
}

Status BinaryFile::create(const std::string& path) {
  return open(path, {Access::kReadWrite, Disposition::kEmptyOrCreate});
}

Status BinaryFile::createNew(const std::string& path) {
  // Fails with EEXIST when the name is taken, where create() would empty the file;
  // AtomicFile::create relies on this to go on to its next name.
  return open(path, {Access::kReadWrite, Disposition::kNew});
}

FileIdentity BinaryFile::identity(const std::string& path, const CurrentFolder& folder) const {
  if (fd_ < 0) return FileIdentity();
  return FileIdentity(device_, number_, normalised(path, folder));
}

// Looks the path up anew: a file renamed or removed since the open gives another key or none.
// AtomicFile::create asks this after taking the lock, because a sweep may have removed the sibling
// just before.
bool BinaryFile::isNamed(const std::string& path) const {
  if (fd_ < 0) return false;
  const std::optional<system::FileKey> key = system::fileKey(path);
  return key && key->volume == device_ && key->index == number_;
}

Status BinaryFile::lock() { return system::lock(fd_); }

Result<Bytes> BinaryFile::readAt(int64_t offset, size_t count) const {
  // Read into room that is not cleared first: a count far above the file's
  // size (a buffer's worth from a small file) costs only what is read.
  const std::unique_ptr<char[]> room = std::make_unique_for_overwrite<char[]>(count);
  Result<size_t> done = readInto(offset, room.get(), count);
  if (!done) return done.status();
  return Bytes(room.get(), *done);
}

// Needs room for `count` bytes at `out`. Fewer bytes than asked for are a success that means the
// end of the file; readExactly turns that into kShortRead. A negative offset gives 0 bytes, not an
// error.
Result<size_t> BinaryFile::readInto(int64_t offset, char* out, size_t count) const {
  if (offset < 0) return size_t{0};
  size_t done = 0;
  while (done < count) {
    const size_t asked = count - done;
    Result<size_t> n = system::readAt(fd_, out + done, asked, offset + static_cast<int64_t>(done));
    if (!n) return n.status();
    done += *n;
    // A regular file (and kav opens no other) reads short only at its end.
    if (*n < asked) break;
  }
  return done;
}

Result<Bytes> BinaryFile::readExactly(int64_t offset, size_t count) const {
  Result<Bytes> bytes = readAt(offset, count);
  if (bytes && bytes->size() != count) return Status::failure(FailureKind::kShortRead);
  return bytes;
}

Status BinaryFile::writeAt(int64_t offset, std::string_view bytes) {
  size_t done = 0;
  // A write may take only part of the bytes, and the next one goes on after them. An error can
  // therefore leave the first `done` bytes in the file.
  while (done < bytes.size()) {
    Result<size_t> n = system::writeAt(fd_, bytes.data() + done, bytes.size() - done,
                                       offset + static_cast<int64_t>(done));
    if (!n) return n.status();
    done += *n;
  }
  return Status();
}

Result<int64_t> BinaryFile::size() const { return system::fileSize(fd_); }

Status BinaryFile::sync() { return system::sync(fd_); }

Status BinaryFile::close() {
  if (fd_ < 0) return Status();
  // fd_ is -1 before the close is tried, so even a failed close is never repeated on a number the
  // system may have given to another file.
  return system::closeDescriptor(std::exchange(fd_, -1));
}

TextFile::~TextFile() { static_cast<void>(close()); }

Status TextFile::openKept(const std::string& path, bool kindChecked) {
  static_cast<void>(close());
  created_ = false;
  // Told apart only to know whether the open made the file; a dangling link
  // (which a new file's open refuses) is opened as before.
  Result<system::OpenedFile> fd = system::openRegular(
      path, {Access::kWrite, Disposition::kExisting, /*refuseLink=*/false, kindChecked});
  // EEXIST after ENOENT means that the name is taken after all, by a file made in between or by a
  // dangling link; the third open accepts either, and created_ stays false because this call
  // cannot claim the file.
  if (!fd && fd.status().errorNumber() == ENOENT) {
    fd = system::openRegular(path, {Access::kWrite, Disposition::kNew});
    created_ = fd.ok();
    if (!fd && fd.status().errorNumber() == EEXIST) {
      fd = system::openRegular(path, {Access::kWrite, Disposition::kKeepOrCreate});
    }
  }
  if (!fd) return fd.status();
  fd_ = fd->fd;
  device_ = fd->key.volume;
  number_ = fd->key.index;
  links_ = fd->links;
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kTextFileBufferSize);
  keptBack_.fd = fd_;
  keptBack_.bytes = buffer_.get();
  keptBack_.length.store(0);
  // Starts at 0 even when the file has contents: without a truncate() first, new text overwrites
  // the old from the beginning.
  keptBack_.offset.store(0);
  return Status();
}

Status TextFile::lock() { return system::lock(fd_); }

FileIdentity TextFile::identity(const std::string& path, const CurrentFolder& folder) const {
  if (fd_ < 0) return FileIdentity();
  return FileIdentity(device_, number_, normalised(path, folder));
}

Status TextFile::truncate() {
  Status emptied = system::truncate(fd_);
  // Moved only when the file was emptied. Text still in the buffer is not dropped; the next flush
  // writes it at the start.
  if (emptied) keptBack_.offset.store(0);
  return emptied;
}

Status TextFile::create(const std::string& path) {
  Status opened = openKept(path);
  if (!opened) return opened;
  return truncate();
}

void TextFile::writeOutOnSignal() {
  if (fd_ < 0) return;
  // Registers the address of keptBack_, so this object must stay in place until close() withdraws
  // it.
  setTextWrittenOnSignal(&keptBack_);
  named_ = true;
}

Status TextFile::write(std::string_view text) {
  const size_t held = keptBack_.length.load();
  // With a buffer of 100 bytes and 90 held, a text of 20 has the 90 written out and is then copied
  // to the front. A text of exactly 100 still goes through the buffer, a longer one straight to
  // the file. When the flush fails, nothing of the new text is taken.
  if (held + text.size() > kTextFileBufferSize) {
    if (Status flushed = flush(); !flushed) return flushed;
    if (text.size() > kTextFileBufferSize) return writeThrough(text);
  }
  const size_t length = keptBack_.length.load();
  std::memcpy(buffer_.get() + length, text.data(), text.size());
  // The bytes first, then the length that counts them.
  keptBack_.length.store(length + text.size());
  return Status();
}

// Where the line fits, one store counts the text and its line end together, so a signal finds
// either the whole line or none of it. Otherwise write() takes them in two steps.
Status TextFile::writeLine(std::string_view text) {
  const size_t length = keptBack_.length.load();
  if (length + text.size() + 1 > kTextFileBufferSize) {
    Status written = write(text);
    return written ? write("\n") : written;
  }
  char* out = buffer_.get() + length;
  std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\n';
  // The bytes first, then the length that counts them.
  keptBack_.length.store(length + text.size() + 1);
  return Status();
}

// Expects an empty buffer, as write() leaves it: bytes still held would otherwise land after this
// text.
Status TextFile::writeThrough(std::string_view text) {
  const int64_t offset = keptBack_.offset.load();
  size_t done = 0;
  Status written;
  while (done < text.size() && written) {
    Result<size_t> n = system::writeAt(fd_, text.data() + done, text.size() - done,
                                       offset + static_cast<int64_t>(done));
    if (n) done += *n;
    if (!n) written = n.status();
  }
  // Counts a partial write too, so that later text follows the bytes that reached the file.
  keptBack_.offset.store(offset + static_cast<int64_t>(done));
  return written;
}

Status TextFile::flush() {
  if (fd_ < 0) return Status();
  const size_t length = keptBack_.length.load();
  const int64_t offset = keptBack_.offset.load();
  size_t done = 0;
  Status written;
  while (done < length && written) {
    Result<size_t> n = system::writeAt(fd_, buffer_.get() + done, length - done,
                                       offset + static_cast<int64_t>(done));
    if (n) done += *n;
    if (!n) written = n.status();
  }
  // Emptied before the offset moves on: a signal in between writes nothing
  // twice in the wrong place.
  keptBack_.length.store(0);
  keptBack_.offset.store(offset + static_cast<int64_t>(done));
  // With 100 bytes held for offset 500 and a failure after 60, the offset is now 560 and the last
  // 40 move to the front. The two ranges may overlap, hence memmove.
  if (done < length) {
    // What was written stays written; the rest is tried again next time.
    std::memmove(buffer_.get(), buffer_.get() + done, length - done);
    // Counted again only after the move, so that a signal cannot write bytes that are half moved.
    keptBack_.length.store(length - done);
  }
  return written;
}

Status TextFile::close() {
  if (fd_ < 0) return Status();
  Status flushed = flush();
  // Withdrawn after the flush and before the descriptor closes: until then a signal can still
  // write what is held, and afterwards it has no closed descriptor to write to.
  if (named_) setTextWrittenOnSignal(nullptr);
  named_ = false;
  keptBack_.length.store(0);
  Status closed = system::closeDescriptor(std::exchange(fd_, -1));
  // A failed flush means lost text, so it is reported ahead of the result of the close.
  return flushed ? closed : flushed;
}

namespace {

// What readFirstBytes reads without asking the file's size first.
constexpr size_t kWholeReadLimit = 64 * 1024;

// The first `maxBytes` of an open file, or all of a shorter one.
Result<Bytes> readFirstBytes(const BinaryFile& file, size_t maxBytes) {
  // Up to a buffer's worth is read at once: the room is not cleared and the
  // bytes read are what is kept.
  if (maxBytes <= kWholeReadLimit) return file.readAt(0, maxBytes);
  // readAt makes room for the whole count, so a large limit is first cut to the file's size: a
  // limit of 1,000,000 on a file of 3,000 bytes takes room for 3,000.
  Result<int64_t> size = file.size();
  if (!size) return size.status();
  return file.readAt(0, std::min(maxBytes, static_cast<size_t>(*size)));
}

}  // namespace

// Takes the path as it stands, with no matching of case. A file longer than maxBytes is cut there
// without an error.
Result<Bytes> readSmallFile(const std::string& path, size_t maxBytes) {
  BinaryFile file;
  if (Status opened = file.openRead(path); !opened) return opened;
  return readFirstBytes(file, maxBytes);
}

std::optional<Bytes> readExistingFile(std::string_view name, size_t maxBytes,
                                      std::string_view role) {
  Result<std::string> path = findExistingFile(name);
  BinaryFile file;
  // A file that is missing, ambiguous or refused by the open gives std::nullopt, and the caller
  // cannot tell which; only a failing read goes further.
  if (!path || !file.openFound(*path).ok()) return std::nullopt;
  Result<Bytes> bytes = readFirstBytes(file, maxBytes);
  // Must not return: the next line takes the value out of `bytes`, which holds none after a
  // failure.
  if (!bytes) failFileAccess("read", name, role, bytes.status());
  return std::move(*bytes);
}

}  // namespace kav
