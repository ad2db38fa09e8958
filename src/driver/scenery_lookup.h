// What `kav --check` knows of a job's input scenery: its objects as the
// run's index finds them, and what the job may have added or changed by the
// instruction being checked, so that the checker can tell an instruction
// that will select nothing before the run does.
#ifndef KAV_DRIVER_SCENERY_LOOKUP_H_
#define KAV_DRIVER_SCENERY_LOOKUP_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/little_endian.h"

#include "format/scenery_layout.h"

namespace kav {

class SceneryLookup {
 public:
  // Opens and indexes the file at `path` as the run's opening does. Nothing,
  // with `fatalLine` set to the line the run would end with (" Bad source
  // file request...", the corrupt-file line, or a read error), when the run
  // could not use it.
  static std::optional<SceneryLookup> read(const std::string& path, std::string& fatalLine);

  // Objects of class k: read from the input, and at most that many after
  // what the job may have added so far. REQUIRES: 1 <= k <= 9.
  int32_t inputObjects(int k) const;
  int32_t mostObjects(int k) const;

  // The job may have added up to n objects to class k (0 for a class that
  // is not known: then to any class), or may have changed objects of it.
  void mayAdd(int k, int32_t n);
  void mayChange(int k);

  // Whether an object of class k may be picked by a colour selection of
  // `colour` or a range selection above `range`. Added objects have colour 0
  // and range 0 in the index, as in the run.
  bool mayHaveColour(int k, int colour) const;
  bool mayHaveRangeAbove(int k, int range) const;
  // Whether `worksOn` (an action's test of a building's bytes after
  // "find,height,FEET") may hold for a building; true once the job may have
  // added or changed a building, as the bytes are not known then.
  bool mayHaveBuilding(bool (*worksOn)(std::string_view, int16_t), int16_t feet) const;

 private:
  struct Object {
    int16_t colour = -1;
    int16_t range = 0;
  };
  std::array<std::vector<Object>, kClassCount + 1> objects_;
  std::vector<Bytes> buildings_;  // the head bytes of each input building
  std::array<int32_t, kClassCount + 1> added_{};
  std::array<bool, kClassCount + 1> changed_{};
};

}  // namespace kav

#endif  // KAV_DRIVER_SCENERY_LOOKUP_H_
