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

constexpr int kMinimumHeader = 34;

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

std::string CoordinateCode(double position) {
  double v = position - 16384;
  if (v > 32768) v -= 65536;
  auto raw = static_cast<int64_t>(std::llround(v * 65536));
  std::string code;
  kav::PutU32(code, static_cast<uint32_t>(raw));
  return code;
}

Record::Record(int k, int length) : class_(k) {
  Require(k >= 1 && k <= 9 && length >= 3);
  bytes_.assign(static_cast<size_t>(length), '\0');
  bytes_[0] = '>';
  kav::StoreU16(bytes_, 1, static_cast<uint16_t>(length));
}

Record& Record::Byte(int at, uint8_t v) {
  if (at >= 0 && static_cast<size_t>(at) < bytes_.size()) bytes_[at] = static_cast<char>(v);
  return *this;
}

Record& Record::Word(int at, uint16_t v) {
  Byte(at, static_cast<uint8_t>(v & 0xFF));
  return Byte(at + 1, static_cast<uint8_t>(v >> 8));
}

Record& Record::Coordinate(int at, double position) {
  if (at < 0 || static_cast<size_t>(at) + 4 > bytes_.size()) return *this;
  bytes_.replace(at, 4, CoordinateCode(position));
  return *this;
}

Record& Record::Range(int16_t range) { return Word(7, static_cast<uint16_t>(range)); }

Record& Record::Position(double east, double north) {
  Coordinate(kFields[class_].east, east);
  return Coordinate(kFields[class_].north, north);
}

Record& Record::Colour(int colour) {
  if (kFields[class_].colour >= 0) Byte(kFields[class_].colour, static_cast<uint8_t>(colour));
  return *this;
}

Record& Record::Tag(uint8_t t1, uint8_t t2) {
  Byte(23, 0x0B).Byte(24, 0x05).Byte(25, 0x00);
  return Byte(26, t1).Byte(27, t2);
}

Record& Record::NavaidWords(uint16_t north, uint16_t east) { return Word(3, north).Word(5, east); }

Record& Record::Frequency(uint8_t whole, uint8_t fraction) {
  return Byte(32, whole).Byte(31, fraction);
}

SceneryBuilder::SceneryBuilder()
    : east_code_(CoordinateCode(16384)), north_code_(CoordinateCode(16384)) {}

SceneryBuilder& SceneryBuilder::Centre(double east, double north) {
  east_code_ = CoordinateCode(east);
  north_code_ = CoordinateCode(north);
  return *this;
}

SceneryBuilder& SceneryBuilder::HeaderLength(int n) {
  Require(n >= kMinimumHeader);
  header_length_ = n;
  return *this;
}

SceneryBuilder& SceneryBuilder::Add(const Record& record) {
  return AddBytes(record.objectClass(), record.bytes());
}

SceneryBuilder& SceneryBuilder::AddBytes(int k, const std::string& bytes) {
  Require(k >= 1 && k <= 9);
  records_[k].push_back(bytes);
  return *this;
}

SceneryBuilder& SceneryBuilder::GapAfter(int k, const std::string& bytes) {
  Require(k >= 1 && k <= 9);
  gaps_[k] += bytes;
  return *this;
}

SceneryBuilder& SceneryBuilder::ClaimedSize(uint16_t size) {
  size_claimed_ = true;
  claimed_size_ = size;
  return *this;
}

int SceneryBuilder::SectionOffset(int k) const {
  Require(k >= 1 && k <= 9);
  int at = header_length_;
  for (int c = 1; c < k; ++c) {
    for (const std::string& r : records_[c]) at += static_cast<int>(r.size());
    at += 1 + static_cast<int>(gaps_[c].size());
  }
  return at;
}

int SceneryBuilder::RecordOffset(int k, int i) const {
  Require(i >= 1 && static_cast<size_t>(i) <= records_[k].size());
  int at = SectionOffset(k);
  for (int r = 1; r < i; ++r) at += static_cast<int>(records_[k][r - 1].size());
  return at;
}

std::string SceneryBuilder::Build() const {
  std::string file(static_cast<size_t>(header_length_), '\0');
  file.replace(26, 4, east_code_);
  file.replace(30, 4, north_code_);
  for (int k = 1; k <= 9; ++k) {
    kav::StoreU16(file, 6 + 2 * k, static_cast<uint16_t>(file.size()));
    for (const std::string& r : records_[k]) file += r;
    file += 'y';
    file += gaps_[k];
  }
  uint16_t size = size_claimed_ ? claimed_size_ : static_cast<uint16_t>(file.size());
  kav::StoreU16(file, 0, size);
  return file;
}

std::string Truncated(std::string file, size_t length) {
  if (length < file.size()) file.resize(length);
  return file;
}

std::string WithByte(std::string file, size_t at, uint8_t v) {
  Require(at < file.size());
  file[at] = static_cast<char>(v);
  return file;
}

std::string WithWord(std::string file, size_t at, uint16_t v) {
  Require(at + 2 <= file.size());
  kav::StoreU16(file, at, v);
  return file;
}

std::string WithSectionOffset(std::string file, int k, uint16_t offset) {
  return WithWord(std::move(file), 6 + 2 * static_cast<size_t>(k), offset);
}

int WordOf(const std::string& file, size_t at) { return kav::WordAt(file, at); }

}  // namespace kav::testing
