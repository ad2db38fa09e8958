/*
 * Turns text, held whole or read chunk by chunk from a file, into items. readItem tests the
 * current byte through atEnd, whose call to have refills text_ once pos_ reaches its end; advance
 * then moves pos_ and counts lines. A text given whole takes the same path, but starts with
 * file_ended_ true and so never touches file_.
 */
#include "common/instruction_source.h"

#include <utility>

#include "common/buffered_file.h"
#include "common/run_end.h"

namespace kav {
namespace {

constexpr char kCr = '\r';
constexpr char kLf = '\n';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

InstructionSource::InstructionSource(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)), open_(true) {
  if (have(kByteOrderMark.size()) && text_.compare(0, 3, kByteOrderMark) == 0) pos_ = 3;
}

InstructionSource::InstructionSource(std::string name, std::string_view role, BinaryFile file,
                                     FileIdentity identity)
    : name_(std::move(name)),
      role_(role),
      file_(std::move(file)),
      identity_(std::move(identity)),
      file_ended_(false),
      open_(true) {
  // text_ is still empty here, so have must load the first bytes before the comparison.
  if (have(kByteOrderMark.size()) && text_.compare(0, 3, kByteOrderMark) == 0) pos_ = 3;
}

bool InstructionSource::have(size_t count) {
  // A read may bring fewer bytes than asked for, so this repeats until count is met; only an empty
  // chunk marks the end.
  while (text_.size() - pos_ < count && !file_ended_) {
    // Only what is not consumed yet is kept, so the text held never grows
    // past one buffer and the longest item.
    text_.erase(0, pos_);
    pos_ = 0;
    Result<Bytes> chunk = file_.readAt(file_offset_, kFileBufferSize);
    if (!chunk) failFileAccess("read", name_, role_, chunk.status());
    if (chunk->empty()) file_ended_ = true;
    file_offset_ += static_cast<int64_t>(chunk->size());
    text_ += *chunk;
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
  std::string item;
  while (!atEnd() && text_[pos_] != '"') {
    item.push_back(text_[pos_]);
    advance();
  }
  if (!atEnd()) advance();
  while (!atEnd() && text_[pos_] == ' ') advance();
  // One separator is consumed with the item. Other text stays for the next call: "a" b,c with a
  // quoted first item gives a, b, c.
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
  if (!atEnd() && text_[pos_] == '"') {
    advance();
    return quotedItem();
  }
  std::string item;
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
    if (c != '\0') item.push_back(c);
    advance();
  }
  size_t start = item.find_first_not_of("\t\n");
  if (start == std::string::npos) return "";
  item.erase(0, start);
  if (item[0] == '"') {
    size_t close = item.find('"', 1);
    return item.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  }
  // For an item of blanks only, last is npos and last + 1 wraps to 0, which erases everything.
  size_t last = item.find_last_not_of(' ');
  item.erase(last + 1);
  return item;
}

InstructionSource openInstructionFile(const std::string& name, std::string_view role) {
  Result<std::string> path = findExistingFile(name);
  if (!path) failFileAccess("open", name, role, path.status());
  BinaryFile file;
  if (Status opened = file.openRead(*path); !opened) failFileAccess("open", name, role, opened);
  // Taken before the next line moves file away.
  FileIdentity identity = file.identity(*path);
  return InstructionSource(name, role, std::move(file), std::move(identity));
}

}  // namespace kav
