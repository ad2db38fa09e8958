#include "common/instruction_source.h"

#include <cstdint>
#include <utility>

#include "common/file_io.h"
#include "common/run_end.h"

namespace kav {
namespace {

constexpr char kCtrlZ = 26;
constexpr char kCr = '\r';
constexpr char kLf = '\n';

}  // namespace

InstructionSource::InstructionSource(std::string name, std::string text)
    : name_(std::move(name)), text_(std::move(text)), open_(true) {
  if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
  end_ = text_.find(kCtrlZ, pos_);
  if (end_ == std::string::npos) end_ = text_.size();
}

bool InstructionSource::takeLoneLfWarning() {
  if (!lone_lf_seen_ || lone_lf_reported_) return false;
  lone_lf_reported_ = true;
  return true;
}

void InstructionSource::dropLoneLf() {
  lone_lf_seen_ = true;
  ++pos_;
  while (pos_ < end_ && (text_[pos_] == kCr || text_[pos_] == kLf)) ++pos_;
}

std::string InstructionSource::quotedItem() {
  size_t close = text_.find('"', pos_);
  if (close == std::string::npos || close > end_) close = end_;
  std::string item = text_.substr(pos_, close - pos_);
  pos_ = close < end_ ? close + 1 : end_;
  while (pos_ < end_ && text_[pos_] == ' ') ++pos_;
  if (pos_ < end_ && text_[pos_] == ',') {
    ++pos_;
  } else if (pos_ < end_ && text_[pos_] == kCr) {
    ++pos_;
    if (pos_ < end_ && text_[pos_] == kLf) ++pos_;
  }
  return item;
}

void InstructionSource::countLinesTo(size_t pos) {
  for (; lines_counted_to_ < pos; ++lines_counted_to_) {
    char c = text_[lines_counted_to_];
    bool crLf =
        c == kCr && lines_counted_to_ + 1 < text_.size() && text_[lines_counted_to_ + 1] == kLf;
    if (c == kLf || (c == kCr && !crLf)) ++line_;
  }
}

std::string InstructionSource::readItem() {
  while (pos_ < end_ && text_[pos_] == ' ') ++pos_;
  countLinesTo(pos_);
  item_line_ = line_;
  if (pos_ < end_ && text_[pos_] == '"') {
    ++pos_;
    return quotedItem();
  }
  std::string item;
  while (pos_ < end_) {
    char c = text_[pos_];
    if (c == ',') {
      ++pos_;
      break;
    }
    if (c == kCr) {
      ++pos_;
      if (pos_ < end_ && text_[pos_] == kLf) ++pos_;
      break;
    }
    if (c == kLf) {
      dropLoneLf();
      continue;
    }
    if (c != '\0') item.push_back(c);
    ++pos_;
  }
  size_t start = item.find_first_not_of("\t\n");
  if (start == std::string::npos) return "";
  item.erase(0, start);
  if (item[0] == '"') {
    size_t close = item.find('"', 1);
    return item.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  }
  size_t last = item.find_last_not_of(' ');
  item.erase(last + 1);
  return item;
}

InstructionSource openInstructionFile(const std::string& name, std::string_view role) {
  Result<std::string> path = findExistingFile(name);
  if (!path) failFileAccess("open", name, role, path.status());
  Result<Bytes> text = readSmallFile(*path, SIZE_MAX);
  if (!text) failFileAccess("open", name, role, text.status());
  return InstructionSource(name, std::move(*text));
}

}  // namespace kav
