// Builds library scenery (.sc0) files for tests: T, the object record, the
// patch table and its ending entry, with ways to spoil each part. Its own
// byte writer, independent of the program's reader.
//
//   std::string file = LibraryBuilder(Record(9, 40).bytes())
//                          .patch('N', 2 + 17)   // target: record offset + 2
//                          .build();
#ifndef KAV_TESTS_TESTING_LIBRARY_BUILDER_H_
#define KAV_TESTS_TESTING_LIBRARY_BUILDER_H_

#include <cstdint>
#include <string>

namespace kav::testing {

class LibraryBuilder {
 public:
  explicit LibraryBuilder(std::string record);

  // Appends a patch entry (code, target as a signed word).
  LibraryBuilder& patch(uint8_t code, int16_t target);
  // Leaves out the ending 255 entry.
  LibraryBuilder& withoutEnd();
  // Writes this value as T instead of 2 + the record's length.
  LibraryBuilder& claimedTableOffset(int16_t t);

  // The file offset of record offset `at`.
  static int16_t target(int at) { return static_cast<int16_t>(at + 2); }
  // The table's offset T as built (2 + the record's length).
  int tableOffset() const { return 2 + static_cast<int>(record_.size()); }

  std::string build() const;

 private:
  std::string record_;
  std::string table_;
  bool ended_ = true;
  bool t_claimed_ = false;
  int16_t claimed_t_ = 0;
};

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_LIBRARY_BUILDER_H_
