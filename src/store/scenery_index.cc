#include "store/scenery_index.h"

#include <algorithm>
#include <limits>

#include "common/text_format.h"

namespace kav {
namespace {

// Record offsets are 32-bit; a larger input could not be indexed.
constexpr int64_t kMaximumInputLength = std::numeric_limits<int32_t>::max() - 65536;

bool failedRead(SceneryIndex& index, const Status& status) {
  index.stop = IndexStop::kReadFailed;
  index.readStatus = status;
  return false;
}

template <typename Into>
bool readInto(SceneryReader& reader, SceneryIndex& index, int64_t offset, size_t count,
              Into& bytes) {
  Result<std::string_view> read = reader.viewAt(offset, count);
  if (!read) return failedRead(index, read.status());
  bytes.assign(*read);
  return true;
}

// The header's fixed fields from its first kMinimumInputLength bytes, and the
// rest of the header up to the class-1 section behind them.
bool readHeader(SceneryReader& reader, SceneryIndex& index) {
  Result<int64_t> size = reader.size();
  // A failed size() counts as length 0, so it ends as kBadSource and not as kReadFailed.
  const int64_t length = size ? *size : 0;
  Bytes head;
  if (length > 0 && !readInto(reader, index, 0, kMinimumInputLength, head)) return false;
  SceneryHeader& header = index.header;
  const int32_t firstSection = wordAt(head, sectionOffsetField(1));
  if (length < kMinimumInputLength || length > kMaximumInputLength ||
      firstSection < kMinimumHeaderLength) {
    index.stop = IndexStop::kBadSource;
    return false;
  }
  header.claimedSize = wordAt(head, kFileSizeOffset);
  for (int k = 1; k <= kClassCount; ++k)
    header.sectionOffsets[k] = wordAt(head, sectionOffsetField(k));
  header.centreEastCode = Bytes(head.substr(kCentreEastOffset, kCoordinateCodeLength));
  header.centreNorthCode = Bytes(head.substr(kCentreNorthOffset, kCoordinateCodeLength));
  header.centreEast = decodeCoordinate(header.centreEastCode);
  header.centreNorth = decodeCoordinate(header.centreNorthCode);
  // With the 50-byte minimum, a first section at 60 takes 50 bytes from head and 10 from the
  // second read; one below 50 just cuts head short.
  header.bytes = head.substr(0, static_cast<size_t>(firstSection));
  if (firstSection > kMinimumInputLength) {
    Bytes rest;
    if (!readInto(reader, index, kMinimumInputLength,
                  static_cast<size_t>(firstSection - kMinimumInputLength), rest)) {
      return false;
    }
    header.bytes += rest;
  }
  // Set only once the whole header is in: openAndIndexInput ends the run without it, while a later
  // stop still gets its listing.
  index.headerRead = true;
  return true;
}

bool corrupt(SceneryIndex& index, uint8_t lead, int64_t offset) {
  index.stop = IndexStop::kCorruptRecord;
  index.corruptLead = lead;
  index.corruptOffset = offset;
  return false;
}

// Reads the records of class k from its section offset to its end marker.
bool indexClass(SceneryReader& reader, SceneryIndex& index, int k) {
  std::vector<IndexedRecord>& records = index.classes[k];
  const size_t window = static_cast<size_t>(windowSize(k));
  const int colourAt = colourByteOffset(k);
  int64_t p = index.header.sectionOffsets[k];
  for (;;) {
    // The fields are read from the reader's view, and the record is built
    // where the list keeps it: no window is copied twice.
    Result<std::string_view> read = reader.viewAt(p, window);
    if (!read) return failedRead(index, read.status());
    const std::string_view head = read->substr(0, RecordWindow::kCapacity);
    const uint8_t lead = byteAt(head, 0);
    if (lead == kEndMarker) return true;
    if (lead != kLeadByte) return corrupt(index, lead, p);
    const int16_t length = signedWordAt(head, kRecordLengthOffset);
    // A record that cannot step forward, or one more than a class can
    // number, cannot be indexed.
    if (length <= 0 || records.size() == static_cast<size_t>(kMaximumObjectsPerClass)) {
      return corrupt(index, lead, p);
    }
    IndexedRecord& record = records.emplace_back();
    record.head.assign(head);
    record.start = static_cast<int32_t>(p);
    record.length = length;
    record.range = signedWordAt(head, kRangeOffset);
    // A record too short for its colour byte has none: the window would
    // take the byte from the record after it.
    record.colour = colourAt < 0 || colourAt >= length
                        ? int16_t{-1}
                        : static_cast<int16_t>(byteAt(head, colourAt) % 16);
    p += length;
  }
}

}  // namespace

Result<std::string_view> MemorySceneryReader::viewAt(int64_t offset, size_t count) {
  if (offset < 0 || offset >= static_cast<int64_t>(bytes_.size())) return std::string_view();
  return bytes_.substr(static_cast<size_t>(offset), count);
}

std::string indexStopLine(const SceneryIndex& index) {
  if (index.stop != IndexStop::kCorruptRecord) return kBadSourceLine;
  return "Corrupt file; cannot proceed [hcode:" + printedNumber(index.corruptLead) + "/" +
         printedNumber(index.corruptOffset + 1);
}

SceneryIndex indexScenery(SceneryReader& reader) {
  SceneryIndex index;
  if (!readHeader(reader, index)) return index;
  for (int k = 1; k <= kClassCount; ++k) {
    // Set before the class is read, so a stop inside it names that class.
    index.lastClass = k;
    if (!indexClass(reader, index, k)) return index;
  }
  return index;
}

}  // namespace kav
