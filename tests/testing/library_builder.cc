/*
 * Assembles a library file in memory from a table offset word, the record, the patch entries and a
 * closing 0xFF byte. The setters only collect parts, and build joins them without changing the
 * builder.
 */
#include "testing/library_builder.h"

#include <utility>

namespace kav::testing {
namespace {

void appendWord(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

}  // namespace

LibraryBuilder::LibraryBuilder(std::string record) : record_(std::move(record)) {}

LibraryBuilder& LibraryBuilder::patch(uint8_t code, int16_t target) {
  table_.push_back(static_cast<char>(code));
  appendWord(table_, static_cast<uint16_t>(target));
  return *this;
}

LibraryBuilder& LibraryBuilder::withoutEnd() {
  ended_ = false;
  return *this;
}

LibraryBuilder& LibraryBuilder::claimedTableOffset(int16_t t) {
  t_claimed_ = true;
  claimed_t_ = t;
  return *this;
}

std::string LibraryBuilder::build() const {
  std::string file;
  // For a record of 40 bytes the unclaimed offset is 42, written as 2A 00.
  appendWord(file, static_cast<uint16_t>(t_claimed_ ? claimed_t_ : tableOffset()));
  file += record_;
  file += table_;
  if (ended_) file.push_back(static_cast<char>(0xFF));
  return file;
}

}  // namespace kav::testing
