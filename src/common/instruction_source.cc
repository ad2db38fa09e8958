#include "common/instruction_source.h"

#include <utility>
#include <vector>

#include "common/buffered_file.h"
#include "common/run_end.h"

namespace kav {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';

// An item's bytes, gathered in pieces and joined once at its end: a long item
// then costs about twice its length at the peak, where one string grown byte
// by byte holds three times that while it moves to a larger buffer.
class ItemBytes {
 public:
  void add(char c) {
    if (current_.size() == kPieceSize) {
      pieces_.push_back(std::move(current_));
      current_ = std::string();
      current_.reserve(kPieceSize);
    }
    current_.push_back(c);
  }
  std::string take() {
    if (pieces_.empty()) return std::move(current_);
    size_t total = current_.size();
    for (const std::string& piece : pieces_) total += piece.size();
    std::string item;
    item.reserve(total);
    for (std::string& piece : pieces_) {
      item += piece;
      std::string().swap(piece);
    }
    item += current_;
    return item;
  }

 private:
  static constexpr size_t kPieceSize = 64 * 1024;
  std::vector<std::string> pieces_;
  std::string current_;
};

}  // namespace

InstructionSource::InstructionSource(std::string name, std::string text)
    : name_(std::move(name)), open_(true) {
  const ByteOrderMark mark = byteOrderMarkOf(text);
  useMark(mark);
  text_ = decoded(std::string_view(text).substr(mark.length), true);
}

InstructionSource::InstructionSource(std::string name, std::string_view role, BinaryFile file,
                                     FileIdentity identity)
    : name_(std::move(name)),
      role_(role),
      file_(std::move(file)),
      identity_(std::move(identity)),
      file_ended_(false),
      open_(true) {
  // The first buffer's worth shows the byte-order mark and is the first
  // piece of the text.
  Result<Bytes> head = file_.readAt(0, kFileBufferSize);
  if (!head) failFileAccess("read", name_, role_, head.status());
  const ByteOrderMark mark = byteOrderMarkOf(*head);
  useMark(mark);
  file_offset_ = static_cast<int64_t>(head->size());
  file_ended_ = head->size() < kFileBufferSize;
  text_ = decoded(std::string_view(*head).substr(mark.length), file_ended_);
}

void InstructionSource::useMark(const ByteOrderMark& mark) {
  mark_ = mark.mark;
  if (mark.mark == TextMark::kUtf16Le || mark.mark == TextMark::kUtf16Be) {
    utf16_.emplace(mark.mark == TextMark::kUtf16Be);
  }
}

std::string InstructionSource::decoded(std::string_view bytes, bool last) {
  if (!utf16_) return std::string(bytes);
  return utf16_->decode(bytes, last);
}

bool InstructionSource::fill(size_t count) {
  while (text_.size() - pos_ < count && !file_ended_) {
    // Only what is not consumed yet is kept, so the text held never grows
    // past one buffer and the longest item.
    text_.erase(0, pos_);
    pos_ = 0;
    Result<Bytes> chunk = file_.readAt(file_offset_, kFileBufferSize);
    if (!chunk) failFileAccess("read", name_, role_, chunk.status());
    // A regular file (and kav reads no other) reads short only at its end.
    if (chunk->size() < kFileBufferSize) file_ended_ = true;
    file_offset_ += static_cast<int64_t>(chunk->size());
    text_ += decoded(*chunk, file_ended_);
  }
  return text_.size() - pos_ >= count;
}

char InstructionSource::next() {
  // have may shift text_ and reset pos_, so the index is formed only after it returns.
  if (!have(2) || text_[pos_ + 1] == kCtrlZ) return '\0';
  return text_[pos_ + 1];
}

void InstructionSource::advance() {
  const char c = text_[pos_];
  // In CR LF only the LF counts, so the pair is one line.
  if (c == kLf || (c == kCr && next() != kLf)) ++line_;
  ++pos_;
}

bool InstructionSource::namesInUtf8() {
  if (names_in_utf8_) return *names_in_utf8_;
  if (mark_ != TextMark::kNone || !file_.isOpen()) {
    // A text given as such is held whole, and UTF-16 is read as UTF-8.
    names_in_utf8_ = mark_ != TextMark::kNone || isValidUtf8(text_);
    return *names_in_utf8_;
  }
  // The whole file, piece by piece: a sequence cut by a piece's end is
  // checked with the next.
  std::string piece;
  for (int64_t offset = 0;;) {
    Result<Bytes> chunk = file_.readAt(offset, kFileBufferSize);
    if (!chunk) failFileAccess("read", name_, role_, chunk.status());
    if (chunk->empty()) break;
    offset += static_cast<int64_t>(chunk->size());
    piece += *chunk;
    const size_t whole = lengthWithoutCutSequence(piece);
    if (!isValidUtf8(std::string_view(piece).substr(0, whole))) {
      names_in_utf8_ = false;
      return false;
    }
    piece.erase(0, whole);
  }
  names_in_utf8_ = piece.empty();
  return *names_in_utf8_;
}

std::string InstructionSource::fileName(std::string item) {
  return nameFromText(std::move(item), [this] { return namesInUtf8(); });
}

bool InstructionSource::takeLoneLfWarning() {
  if (!lone_lf_seen_ || lone_lf_reported_) return false;
  lone_lf_reported_ = true;
  return true;
}

void InstructionSource::dropLoneLf() {
  // The CRs and LFs that follow go too, without ending the item: "a", LF, CR, LF, "b" gives "ab".
  lone_lf_seen_ = true;
  advance();
  while (!atEnd() && (text_[pos_] == kCr || text_[pos_] == kLf)) advance();
}

std::string InstructionSource::quotedItem() {
  ItemBytes bytes;
  while (!atEnd() && text_[pos_] != '"') {
    bytes.add(text_[pos_]);
    advance();
  }
  std::string item = bytes.take();
  item_unclosed_ = atEnd();
  if (!atEnd()) advance();
  while (!atEnd() && text_[pos_] == ' ') advance();
  if (!atEnd() && text_[pos_] == ',') {
    advance();
  } else if (!atEnd() && text_[pos_] == kCr) {
    advance();
    if (!atEnd() && text_[pos_] == kLf) advance();
  }
  return item;
}

std::string InstructionSource::readItem() {
  while (!atEnd() && text_[pos_] == ' ') advance();
  item_line_ = line_;
  item_quoted_ = !atEnd() && text_[pos_] == '"';
  item_unclosed_ = false;
  if (item_quoted_) {
    advance();
    return quotedItem();
  }
  ItemBytes bytes;
  while (!atEnd()) {
    char c = text_[pos_];
    if (c == ',') {
      advance();
      break;
    }
    if (c == kCr) {
      advance();
      if (!atEnd() && text_[pos_] == kLf) advance();
      break;
    }
    if (c == kLf) {
      dropLoneLf();
      continue;
    }
    if (c != '\0') bytes.add(c);
    advance();
  }
  std::string item = bytes.take();
  size_t start = item.find_first_not_of("\t\n");
  if (start == std::string::npos) return "";
  item.erase(0, start);
  if (item[0] == '"') {
    size_t close = item.find('"', 1);
    item_quoted_ = true;
    item_unclosed_ = close == std::string::npos;
    if (close != std::string::npos) item.erase(close);
    item.erase(0, 1);
    return item;
  }
  size_t last = item.find_last_not_of(' ');
  item.erase(last + 1);
  return item;
}

InstructionSource openInstructionFile(const std::string& name, std::string_view role,
                                      const CurrentFolder& folder) {
  Result<std::string> path = findExistingFile(name);
  if (!path) failFileAccess("open", name, role, path.status());
  BinaryFile file;
  if (Status opened = file.openFound(*path); !opened) failFileAccess("open", name, role, opened);
  FileIdentity identity = file.identity(*path, folder);
  return InstructionSource(name, role, std::move(file), std::move(identity));
}

}  // namespace kav
