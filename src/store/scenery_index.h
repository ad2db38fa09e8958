// The index of a scenery file: its decoded header and, per class, where each
// record starts, how long it is and the head bytes the listing shows. Built
// in one pass over a SceneryReader, with no run state, so that the run, the
// map program and the fuzz target index a file the same way.
#ifndef KAV_STORE_SCENERY_INDEX_H_
#define KAV_STORE_SCENERY_INDEX_H_

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/buffered_file.h"
#include "common/little_endian.h"
#include "common/status.h"

#include "format/scenery_format.h"

namespace kav {

// Reads a scenery file at byte offsets.
class SceneryReader {
 public:
  virtual ~SceneryReader() = default;
  // The file's length in bytes.
  virtual Result<int64_t> size() = 0;
  // Up to `count` bytes at `offset`; fewer at the end of the file, none past
  // it. The view lives until the next call.
  virtual Result<std::string_view> viewAt(int64_t offset, size_t count) = 0;
  // The same bytes as a copy.
  Result<Bytes> readAt(int64_t offset, size_t count) {
    Result<std::string_view> bytes = viewAt(offset, count);
    if (!bytes) return bytes.status();
    return Bytes(*bytes);
  }
};

// Reads an open file through a BufferedReader, one read per buffer.
// REQUIRES: `file` outlives the reader and does not change while it lives.
class FileSceneryReader : public SceneryReader {
 public:
  explicit FileSceneryReader(const BinaryFile& file) : file_(file), buffered_(file) {}
  // As the file was opened: every caller indexes it right after the open.
  Result<int64_t> size() override { return file_.sizeAtOpen(); }
  Result<std::string_view> viewAt(int64_t offset, size_t count) override {
    return buffered_.viewAt(offset, count);
  }

 private:
  const BinaryFile& file_;
  BufferedReader buffered_;
};

// Reads bytes held in memory. REQUIRES: `bytes` outlives the reader.
class MemorySceneryReader : public SceneryReader {
 public:
  explicit MemorySceneryReader(std::string_view bytes) : bytes_(bytes) {}
  Result<int64_t> size() override { return static_cast<int64_t>(bytes_.size()); }
  Result<std::string_view> viewAt(int64_t offset, size_t count) override;

 private:
  std::string_view bytes_;
};

// The window read at a record's start, held in the record itself: the
// index keeps one for every object.
class RecordWindow {
 public:
  static constexpr size_t kCapacity = 58;  // the largest windowSize

  RecordWindow() = default;
  // The first kCapacity bytes of `bytes`.
  explicit RecordWindow(std::string_view bytes) { assign(bytes); }
  void assign(std::string_view bytes) {
    size_ = std::min(bytes.size(), kCapacity);
    std::copy_n(bytes.data(), size_, bytes_.data());
  }
  operator std::string_view() const { return {bytes_.data(), size_}; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char operator[](size_t at) const { return bytes_[at]; }
  friend bool operator==(const RecordWindow& a, std::string_view b) {
    return std::string_view(a) == b;
  }

 private:
  std::array<char, kCapacity> bytes_{};
  size_t size_ = 0;
};

// One record of a section.
struct IndexedRecord {
  int32_t start = 0;   // file offset of the lead byte
  int32_t length = 0;  // the record's length word, > 0
  int16_t range = 0;   // signed word at offset 7
  // The colour byte modulo 16; -1 for classes without one and for a record
  // too short to hold it.
  int16_t colour = -1;
  // The window read at `start` (windowSize(k) bytes, fewer at the file's end):
  // it may reach into the records that follow.
  RecordWindow head;
};

// Why an index stopped before the end marker of class 9.
enum class IndexStop {
  kComplete,       // every class reached its end marker
  kBadSource,      // shorter than 50 bytes, too long, or a header without room for the offsets
  kCorruptRecord,  // a record start holding neither '>' nor 'y', or a record that cannot step
  kReadFailed,     // the reader failed
};

struct SceneryIndex {
  IndexStop stop = IndexStop::kComplete;
  bool headerRead = false;  // false only when the index stopped in the header
  SceneryHeader header;
  // classes[k] for k = 1..9: the records of section k in file order. When the
  // index stopped in class k, classes[k] holds the records before the stop and
  // the later classes are empty.
  std::array<std::vector<IndexedRecord>, kClassCount + 1> classes;
  int lastClass = 0;          // the class the index read last (9 when complete)
  uint8_t corruptLead = 0;    // kCorruptRecord: the byte found at the record start
  int64_t corruptOffset = 0;  // kCorruptRecord: its file offset
  Status readStatus;          // kReadFailed: the failure
};

// The fatal line of an input that is too short (or missing).
constexpr char kBadSourceLine[] = " Bad source file request...";

// The fatal line of an index that stopped on the data (kBadSource or
// kCorruptRecord): the bad-source line, or "Corrupt file; cannot proceed
// [hcode:" with the byte found and its offset + 1.
std::string indexStopLine(const SceneryIndex& index);

// Reads the header once and every record of classes 1 to 9 in turn, stopping
// at the first fault.
SceneryIndex indexScenery(SceneryReader& reader);

}  // namespace kav

#endif  // KAV_STORE_SCENERY_INDEX_H_
