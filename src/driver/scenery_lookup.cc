/*
 * Indexes a scenery file once, then answers from memory whether a selection could still match.
 * read() fills the object and building lists; afterwards just the counts of added objects and the
 * changed flags move, through mayAdd and mayChange. A query reflects the calls made before it, so
 * these must follow the order of the instructions. The arrays are indexed by class number, and
 * slot 0 stays empty.
 */
#include "driver/scenery_lookup.h"

#include <algorithm>
#include <limits>

#include "common/file_io.h"

#include "store/scenery_index.h"

namespace kav {
namespace {

// Every building type the lighting actions know is shorter: a longer record
// is kept only this far, a length no type has.
constexpr int32_t kBuildingBytesKept = 256;

}  // namespace

std::optional<SceneryLookup> SceneryLookup::read(const std::string& path, std::string& fatalLine) {
  // As the run opens its input: a name that is no readable regular file
  // counts as a file of length 0.
  BinaryFile file;
  Result<std::string> found = findExistingFile(path);
  if (!found || !file.openFound(*found)) {
    fatalLine = kBadSourceLine;
    return std::nullopt;
  }
  FileSceneryReader reader(file);
  const SceneryIndex index = indexScenery(reader);
  // Tested before the general stop check, which would take this case too, because a failed read
  // has a cause to quote.
  if (index.stop == IndexStop::kReadFailed) {
    fatalLine = "cannot read " + path + ": " + index.readStatus.cause();
    return std::nullopt;
  }
  if (index.stop != IndexStop::kComplete) {
    fatalLine = indexStopLine(index);
    return std::nullopt;
  }
  SceneryLookup lookup;
  for (int k = 1; k <= kClassCount; ++k) {
    for (const IndexedRecord& record : index.classes[k]) {
      lookup.objects_[k].push_back({record.colour, record.range});
      if (k != kBuildingClass) continue;
      // A 300-byte building is kept to its first 256 bytes, a 57-byte one whole.
      Result<Bytes> bytes = file.readAt(
          record.start, static_cast<size_t>(std::min(record.length, kBuildingBytesKept)));
      if (!bytes) {
        fatalLine = "cannot read " + path + ": " + bytes.status().cause();
        return std::nullopt;
      }
      lookup.buildings_.push_back(std::move(*bytes));
    }
  }
  return lookup;
}

int32_t SceneryLookup::inputObjects(int k) const {
  return static_cast<int32_t>(objects_.at(static_cast<size_t>(k)).size());
}

int32_t SceneryLookup::mostObjects(int k) const {
  // Summed in 64 bits, since two large 32-bit counts could overflow; the result is capped at
  // 2147483647.
  const int64_t most = int64_t{inputObjects(k)} + added_.at(static_cast<size_t>(k));
  return static_cast<int32_t>(std::min<int64_t>(most, std::numeric_limits<int32_t>::max()));
}

void SceneryLookup::mayAdd(int k, int32_t n) {
  for (int c = 1; c <= kClassCount; ++c) {
    // With k = 0 no class is passed over: mayAdd(0, 5) raises all nine counts by 5.
    if (k != 0 && c != k) continue;
    int32_t& added = added_[static_cast<size_t>(c)];
    added = static_cast<int32_t>(
        std::min<int64_t>(int64_t{added} + n, std::numeric_limits<int32_t>::max()));
    changed_[static_cast<size_t>(c)] = true;
  }
}

void SceneryLookup::mayChange(int k) {
  for (int c = 1; c <= kClassCount; ++c) {
    if (k == 0 || c == k) changed_[static_cast<size_t>(c)] = true;
  }
}

bool SceneryLookup::mayHaveColour(int k, int colour) const {
  if (colour == 0 && added_.at(static_cast<size_t>(k)) > 0) return true;
  const std::vector<Object>& objects = objects_.at(static_cast<size_t>(k));
  return std::any_of(objects.begin(), objects.end(),
                     [colour](const Object& o) { return o.colour == colour; });
}

bool SceneryLookup::mayHaveRangeAbove(int k, int range) const {
  // An added object's range of 0 lies above -1 but not above 0, so just a negative limit can
  // select it.
  if (range < 0 && added_.at(static_cast<size_t>(k)) > 0) return true;
  const std::vector<Object>& objects = objects_.at(static_cast<size_t>(k));
  return std::any_of(objects.begin(), objects.end(),
                     [range](const Object& o) { return o.range > range; });
}

bool SceneryLookup::mayHaveBuilding(bool (*worksOn)(std::string_view, int16_t),
                                    int16_t feet) const {
  if (changed_[kBuildingClass]) return true;
  // With no buildings in the input and no change noted, the answer is false.
  return std::any_of(buildings_.begin(), buildings_.end(),
                     [&](const Bytes& b) { return worksOn(b, feet); });
}

}  // namespace kav
