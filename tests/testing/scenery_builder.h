// Builds scenery (.sc1) files in memory for tests: a header with the centre
// coordinates, records added per class, and ways to spoil the result. Its
// own byte writer, independent of the program's save, so that one bug cannot
// hide itself in both.
//
//   std::string file = SceneryBuilder()
//                          .centre(16384.5, 20000)
//                          .add(Record(2, 40).range(100).position(1, 2).colour(7))
//                          .build();
//
// Note: with no records a file is 43 bytes (34-byte header and nine end
// markers); kav refuses inputs shorter than 50 bytes, so use headerLength()
// or add a record.
#ifndef KAV_TESTS_TESTING_SCENERY_BUILDER_H_
#define KAV_TESTS_TESTING_SCENERY_BUILDER_H_

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kav::testing {

// The 4-byte coordinate code of a position in [0, 65536).
std::string coordinateCode(double position);

// One object record: the lead byte '>', the length word and zero bytes up to
// `length` in all. Every setter writes inside the record only; a field that
// would pass its end is left out, so short records stay short.
class Record {
 public:
  // REQUIRES: 1 <= k <= 9, length >= 3.
  Record(int k, int length);

  Record& range(int16_t range);                 // offsets 7-8
  Record& position(double east, double north);  // the class's position fields
  Record& colour(int colour);                   // the class's colour byte, if any
  // The tag command 0B 05 00 t1 t2 at offset 23.
  Record& tag(uint8_t t1, uint8_t t2);
  // Tagged navaid fields: upper words of the North and East codes at 3 and
  // 5, frequency bytes at 31 (after the point) and 32 (before it).
  Record& navaidWords(uint16_t north, uint16_t east);
  Record& frequency(uint8_t whole, uint8_t fraction);
  Record& byte(int at, uint8_t v);
  Record& word(int at, uint16_t v);
  Record& coordinate(int at, double position);

  int objectClass() const { return class_; }
  const std::string& bytes() const { return bytes_; }

 private:
  int class_;
  std::string bytes_;
};

class SceneryBuilder {
 public:
  SceneryBuilder();

  SceneryBuilder& centre(double east, double north);
  // The header's length, i.e. the class-1 section offset (default 34).
  // Bytes from 34 on are zero. REQUIRES: n >= 34.
  SceneryBuilder& headerLength(int n);
  // Appends a record to the section of its class.
  SceneryBuilder& add(const Record& record);
  // Appends raw bytes (a record or anything else) to section k, before its
  // end marker.
  SceneryBuilder& addBytes(int k, const std::string& bytes);
  // Bytes placed right after the end marker of section k (outside every
  // section; after class 9 they trail the file).
  SceneryBuilder& gapAfter(int k, const std::string& bytes);
  // Writes this value into the header's size word instead of the length.
  SceneryBuilder& claimedSize(uint16_t size);

  // The file: header, sections 1-9 in order, each with its end marker.
  std::string build() const;

  // File offsets in the built file: of section k, and of record i (1-based)
  // of section k.
  int sectionOffset(int k) const;
  int recordOffset(int k, int i) const;

 private:
  int header_length_ = 34;
  std::string east_code_, north_code_;
  std::array<std::vector<std::string>, 10> records_;
  std::array<std::string, 10> gaps_;
  bool size_claimed_ = false;
  uint16_t claimed_size_ = 0;
};

// Spoiling a built file.
std::string truncated(std::string file, size_t length);
std::string withByte(std::string file, size_t at, uint8_t v);
std::string withWord(std::string file, size_t at, uint16_t v);
// The header's section-offset word of class k (at 6 + 2k).
std::string withSectionOffset(std::string file, int k, uint16_t offset);
// Read back the unsigned word at `at` (0 past the end).
int wordOf(const std::string& file, size_t at);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_SCENERY_BUILDER_H_
