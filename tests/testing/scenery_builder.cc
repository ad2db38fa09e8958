/*
 * Builds scenery files byte by byte, for valid and spoiled test input alike. A Record holds one
 * object's bytes, and its setters place values at record offsets. SceneryBuilder groups records by
 * class, and build lays out the header and then nine sections in class order, each closed by 'y'
 * and followed by its gap bytes. sectionOffset and recordOffset repeat that arithmetic, so a
 * change to the layout in build must be made there too.
 */
#include "testing/scenery_builder.h"

#include <cmath>
#include <cstdlib>

#include "common/little_endian.h"

namespace kav::testing {
namespace {

struct ClassFields {
  int east, north, colour;  // record offsets; colour -1 = none
};

// Indexed by class 1-9.
constexpr ClassFields kFields[10] = {
    {0, 0, -1},   {12, 16, -1}, {11, 19, 26}, {11, 19, 26}, {11, 19, 26},
    {11, 19, 24}, {24, 32, -1}, {17, 25, -1}, {17, 25, 45}, {19, 27, -1},
};

// The last header field build writes, the north centre, fills bytes 30 to 33.
constexpr int kMinimumHeader = 34;

// Aborts the whole test program, also in builds where assert is compiled out.
void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

// Signed distance from 16384 in 1/65536 units: 16384.5 gives 32768. Distances above 32768 wrap
// round, so 50000 becomes 33616 - 65536 = -31920.
std::string coordinateCode(double position) {
  double v = position - 16384;
  if (v > 32768) v -= 65536;
  auto raw = static_cast<int64_t>(std::llround(v * 65536));
  std::string code;
  kav::putU32(code, static_cast<uint32_t>(raw));
  return code;
}

Record::Record(int k, int length) : class_(k) {
  // Three bytes are the least that hold the '>' and the length word.
  require(k >= 1 && k <= 9 && length >= 3);
  bytes_.assign(static_cast<size_t>(length), '\0');
  bytes_[0] = '>';
  kav::storeU16(bytes_, 1, static_cast<uint16_t>(length));
}

Record& Record::byte(int at, uint8_t v) {
  // Offsets outside the record are ignored, so setters can be used on records too short for the
  // field.
  if (at >= 0 && static_cast<size_t>(at) < bytes_.size()) bytes_[at] = static_cast<char>(v);
  return *this;
}

Record& Record::word(int at, uint16_t v) {
  byte(at, static_cast<uint8_t>(v & 0xFF));
  return byte(at + 1, static_cast<uint8_t>(v >> 8));
}

Record& Record::coordinate(int at, double position) {
  // All four bytes must fit, or none is written; `word` can still write its first byte alone.
  if (at < 0 || static_cast<size_t>(at) + 4 > bytes_.size()) return *this;
  bytes_.replace(at, 4, coordinateCode(position));
  return *this;
}

Record& Record::range(int16_t range) { return word(7, static_cast<uint16_t>(range)); }

Record& Record::position(double east, double north) {
  coordinate(kFields[class_].east, east);
  return coordinate(kFields[class_].north, north);
}

Record& Record::colour(int colour) {
  // Classes without a colour field, marked -1, are left unchanged.
  if (kFields[class_].colour >= 0) byte(kFields[class_].colour, static_cast<uint8_t>(colour));
  return *this;
}

Record& Record::tag(uint8_t t1, uint8_t t2) {
  byte(23, 0x0B).byte(24, 0x05).byte(25, 0x00);
  return byte(26, t1).byte(27, t2);
}

Record& Record::navaidWords(uint16_t north, uint16_t east) { return word(3, north).word(5, east); }

Record& Record::frequency(uint8_t whole, uint8_t fraction) {
  // The fraction comes first in the record: frequency(0x13, 0x50) puts 50 at offset 31 and 13 at
  // 32.
  return byte(32, whole).byte(31, fraction);
}

SceneryBuilder::SceneryBuilder()
    : east_code_(coordinateCode(16384)), north_code_(coordinateCode(16384)) {}

SceneryBuilder& SceneryBuilder::centre(double east, double north) {
  east_code_ = coordinateCode(east);
  north_code_ = coordinateCode(north);
  return *this;
}

SceneryBuilder& SceneryBuilder::headerLength(int n) {
  require(n >= kMinimumHeader);
  header_length_ = n;
  return *this;
}

SceneryBuilder& SceneryBuilder::add(const Record& record) {
  return addBytes(record.objectClass(), record.bytes());
}

SceneryBuilder& SceneryBuilder::addBytes(int k, const std::string& bytes) {
  require(k >= 1 && k <= 9);
  // The bytes are not checked, so a malformed record can be added on purpose.
  records_[k].push_back(bytes);
  return *this;
}

SceneryBuilder& SceneryBuilder::gapAfter(int k, const std::string& bytes) {
  require(k >= 1 && k <= 9);
  gaps_[k] += bytes;
  return *this;
}

SceneryBuilder& SceneryBuilder::claimedSize(uint16_t size) {
  size_claimed_ = true;
  claimed_size_ = size;
  return *this;
}

int SceneryBuilder::sectionOffset(int k) const {
  require(k >= 1 && k <= 9);
  int at = header_length_;
  for (int c = 1; c < k; ++c) {
    for (const std::string& r : records_[c]) at += static_cast<int>(r.size());
    // The 1 is the closing 'y'. With a 40-byte header and nothing added, section 3 starts at 42.
    at += 1 + static_cast<int>(gaps_[c].size());
  }
  return at;
}

int SceneryBuilder::recordOffset(int k, int i) const {
  // Records count from 1 within their class, in the order they were added.
  require(i >= 1 && static_cast<size_t>(i) <= records_[k].size());
  int at = sectionOffset(k);
  for (int r = 1; r < i; ++r) at += static_cast<int>(records_[k][r - 1].size());
  return at;
}

std::string SceneryBuilder::build() const {
  std::string file(static_cast<size_t>(header_length_), '\0');
  file.replace(26, 4, east_code_);
  file.replace(30, 4, north_code_);
  for (int k = 1; k <= 9; ++k) {
    // Taken before the records are appended, so the size so far is the section's start. Class 1
    // has its offset at byte 8, class 9 at byte 24.
    kav::storeU16(file, 6 + 2 * k, static_cast<uint16_t>(file.size()));
    for (const std::string& r : records_[k]) file += r;
    file += 'y';
    file += gaps_[k];
  }
  uint16_t size = size_claimed_ ? claimed_size_ : static_cast<uint16_t>(file.size());
  // Stored last, as the length is known only now; a claimed size replaces it without changing the
  // bytes that follow.
  kav::storeU16(file, 0, size);
  return file;
}

std::string truncated(std::string file, size_t length) {
  // Only ever shortens; a length beyond the end leaves the file as it is.
  if (length < file.size()) file.resize(length);
  return file;
}

std::string withByte(std::string file, size_t at, uint8_t v) {
  require(at < file.size());
  file[at] = static_cast<char>(v);
  return file;
}

std::string withWord(std::string file, size_t at, uint16_t v) {
  require(at + 2 <= file.size());
  kav::storeU16(file, at, v);
  return file;
}

std::string withSectionOffset(std::string file, int k, uint16_t offset) {
  return withWord(std::move(file), 6 + 2 * static_cast<size_t>(k), offset);
}

int wordOf(const std::string& file, size_t at) { return kav::wordAt(file, at); }

}  // namespace kav::testing
