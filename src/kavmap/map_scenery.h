// A scenery file as the map draws it: per object its reference point, its
// outline by day, its day colour and its listing line, from the index of the
// file and the records it locates.
#ifndef KAV_KAVMAP_MAP_SCENERY_H_
#define KAV_KAVMAP_MAP_SCENERY_H_

#include <optional>
#include <string>
#include <vector>

#include "common/little_endian.h"
#include "common/status.h"

#include "store/scenery_index.h"

namespace kav {

// A position in position units.
struct MapPoint {
  double east = 0;
  double north = 0;
  bool operator==(const MapPoint&) const = default;
};

// How an object of the later file of a before/after map compares with the
// earlier file.
enum class Mark { kPlain, kUnchanged, kChanged, kAdded, kDeleted };

struct MapObject {
  int objectClass = 0;
  int number = 0;  // 1-based in its class
  Bytes bytes;     // the whole record
  std::string listingLine;
  std::optional<MapPoint> at;                   // none for a tagged form without one
  std::vector<std::vector<MapPoint>> outlines;  // polylines of two points or more
  int colour = -1;                              // the day colour 0-15, or -1
  Mark mark = Mark::kPlain;
  // Of a before/after map: the partner's number and listing line in the
  // earlier file (0 and empty for an added object; a deleted object's own
  // number is the earlier file's).
  int earlierNumber = 0;
  std::string earlierListingLine;
};

struct MapScenery {
  std::string name;  // as given on the command line
  std::string path;  // the file it was found as
  MapPoint centre;
  std::vector<MapObject> objects;  // class by class, in file order
};

// Indexes the scenery that `reader` holds and reads the records it locates;
// `name` names it in the map and in failures. Fails as loadMapScenery says;
// `path` is left empty.
Result<MapScenery> mapSceneryFrom(SceneryReader& reader, const std::string& name);

// Reads and indexes the scenery file `name` (looked up as kav looks up a file
// that must exist). Fails, with the line for stderr (Status::line), when it is
// missing or unreadable (the file's own Status), or too short or corrupt
// (kBadContents, kav's fatal line).
Result<MapScenery> loadMapScenery(const std::string& name);

// The reference point of a record of class k: where the listing puts it, and
// for the tagged forms the listing shows without one, where the rewrite kept
// it. `window` is the index's window at the record's start.
std::optional<MapPoint> referencePoint(int k, std::string_view window, std::string_view bytes);

}  // namespace kav

#endif  // KAV_KAVMAP_MAP_SCENERY_H_
