// The index alone: any bytes as a scenery file, read through the reader the
// map program uses too. Every record it keeps must lie where it says, in
// section order, with its head the file's own bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "store/scenery_index.h"

namespace {

void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "index invariant broken: %s\n", what);
  std::abort();
}

void checkClass(std::string_view file, const kav::SceneryIndex& index, int k) {
  const auto& records = index.classes[static_cast<size_t>(k)];
  check(records.size() <= static_cast<size_t>(kav::kMaximumObjectsPerClass), "too many records");
  int64_t next = index.header.sectionOffsets[static_cast<size_t>(k)];
  for (const kav::IndexedRecord& record : records) {
    check(record.start == next, "a record not where the last one ended");
    check(record.length > 0, "a record that cannot step");
    check(record.head.size() <= static_cast<size_t>(kav::windowSize(k)), "a head past its window");
    check(file.substr(static_cast<size_t>(record.start), record.head.size()) == record.head,
          "a head that is not the file's bytes");
    check(!record.head.empty() && record.head[0] == kav::kLeadByte, "a record without its lead");
    next = int64_t{record.start} + record.length;
  }
}

}  // namespace

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  kav::MemorySceneryReader reader(file);
  const kav::SceneryIndex index = kav::indexScenery(reader);
  check(index.stop != kav::IndexStop::kReadFailed, "memory reads do not fail");
  if (!index.headerRead) {
    check(index.lastClass == 0, "records without a header");
    return 0;
  }
  check(index.header.bytes == file.substr(0, index.header.bytes.size()), "header bytes");
  check(index.stop != kav::IndexStop::kComplete || index.lastClass == kav::kClassCount,
        "a complete index that stopped early");
  for (int k = 1; k <= index.lastClass; ++k) checkClass(file, index, k);
  return 0;
}
