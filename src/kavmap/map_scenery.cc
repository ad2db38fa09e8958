/*
 * Turns a scenery file into the list of objects the map draws, class by class. loadMapScenery
 * finds and opens the file and hands a reader to mapSceneryFrom, which indexes it, reads each
 * located record whole and gives the bytes to mapObject. There the reference point is found before
 * the outline, because the outline's points are offsets from it. A failure to open, index or read
 * ends the load with a Status, so no partly filled scenery is returned.
 */
#include "kavmap/map_scenery.h"

#include <utility>

#include "common/file_io.h"
#include "common/run_end.h"

#include "format/day_path.h"
#include "format/scenery_format.h"

#include "store/report_listing.h"
#include "store/scenery_index.h"

#include "toolkit/tagged_head.h"

namespace kav {
namespace {

// Point commands hold offsets from the reference point, 256 to a position
// unit.
constexpr double kPointUnitsPerPosition = 256.0;
// A night element keeps the object's bytes behind the fixed fields behind
// its tagged head; a hazard light keeps its building's reference-point
// record at kHazardLightPointOffset.
constexpr int kNightElementShift = kTaggedHeadLength - kFixedFieldsLength;
// Added to a building's own field offsets, this gives the same fields inside the record that a
// hazard light keeps.
constexpr int kHazardLightShift = kHazardLightPointOffset - kBuildingPointOffset;

// None when the record ends before the further of the two 4-byte fields: fields at 10 and 14 need
// 18 bytes.
std::optional<MapPoint> pointAt(std::string_view bytes, PositionFields fields) {
  const size_t end = static_cast<size_t>(std::max(fields.east, fields.north)) + 4;
  if (bytes.size() < end) return std::nullopt;
  return MapPoint{decodeCoordinate(bytes.substr(static_cast<size_t>(fields.east), 4)),
                  decodeCoordinate(bytes.substr(static_cast<size_t>(fields.north), 4))};
}

std::vector<std::vector<MapPoint>> outlinesOf(const DayPath& path, MapPoint at) {
  std::vector<std::vector<MapPoint>> lines;
  for (const BodyPoint& p : path.points) {
    const MapPoint q{at.east + p.first / kPointUnitsPerPosition,
                     at.north + p.second / kPointUnitsPerPosition};
    // A point not joined to the one before starts a new polyline. The first point does so whatever
    // its flag, since back() needs a line to exist.
    if (!p.segment || lines.empty()) lines.emplace_back();
    lines.back().push_back(q);
  }
  // A start that no segment followed leaves a single point, which draws nothing.
  std::erase_if(lines, [](const std::vector<MapPoint>& line) { return line.size() < 2; });
  return lines;
}

MapObject mapObject(int k, int number, const IndexedRecord& record, Bytes bytes) {
  MapObject object;
  object.objectClass = k;
  object.number = number;
  object.listingLine =
      objectListingLines(k, number, record.head, record.colour, record.start, false).front();
  object.at = referencePoint(k, record.head, bytes);
  const bool tagged = hasTagCommand(bytes);
  object.colour = record.colour;
  // Among the other classes only a tagged gate has a path to walk; the rest keep empty outlines.
  if (isOutlineClass(k) || (tagged && k == kGateClass)) {
    const DayPath path = walkDayPath(bytes, kHeadLength);
    if (tagged) object.colour = path.colour;
    // Without a reference point the offsets cannot be placed, so the outlines stay empty although
    // the colour is still taken from the path.
    if (object.at) object.outlines = outlinesOf(path, *object.at);
  } else if (tagged) {
    object.colour = -1;
  }
  // Moved last, because the steps above still read the bytes.
  object.bytes = std::move(bytes);
  return object;
}

Status readFailure(const std::string& name, const Status& cause) {
  return cause.toldAs("kavmap: cannot read " + name + " (input file): " + cause.cause());
}

}  // namespace

std::optional<MapPoint> referencePoint(int k, std::string_view window, std::string_view bytes) {
  if (std::optional<ListedPosition> listed = listedPosition(k, window)) {
    return MapPoint{listed->east, listed->north};
  }
  const PositionFields own = positionFieldsOf(k);
  if (isOutlineClass(k)) return pointAt(bytes, own);
  // A record too short to hold the two letters gets an empty tag, which matches no form below;
  // substr would throw if it started past the end.
  const std::string_view tag =
      bytes.size() >= kTagTextOffset + 2 ? bytes.substr(kTagTextOffset, 2) : std::string_view();
  if (k == kBuildingClass && tag == "HL") {
    return pointAt(bytes, {own.east + kHazardLightShift, own.north + kHazardLightShift});
  }
  if ((k == kBuildingClass && tag == "BC") || (k == kRunwayClass && tag == "RY")) {
    return pointAt(bytes, {own.east + kNightElementShift, own.north + kNightElementShift});
  }
  return std::nullopt;
}

Result<MapScenery> mapSceneryFrom(SceneryReader& reader, const std::string& name) {
  const SceneryIndex index = indexScenery(reader);
  if (index.stop == IndexStop::kReadFailed) return readFailure(name, index.readStatus);
  if (index.stop != IndexStop::kComplete) {
    return Status::failure(FailureKind::kBadContents).toldAs(indexStopLine(index));
  }
  MapScenery scenery;
  scenery.name = name;
  scenery.centre = {index.header.centreEast, index.header.centreNorth};
  for (int k = 1; k <= kClassCount; ++k) {
    int number = 0;
    for (const IndexedRecord& record : index.classes[k]) {
      Result<Bytes> bytes = reader.readAt(record.start, static_cast<size_t>(record.length));
      // Fewer bytes than the index gave count as a failure too, and the cause is made here because
      // the reader reported none.
      if (!bytes || bytes->size() != static_cast<size_t>(record.length)) {
        return readFailure(name, bytes ? Status::failure(FailureKind::kShortRead) : bytes.status());
      }
      scenery.objects.push_back(mapObject(k, ++number, record, std::move(*bytes)));
    }
  }
  return scenery;
}

Result<MapScenery> loadMapScenery(const std::string& name) {
  Result<std::string> path = findExistingFile(name);
  BinaryFile file;
  Status opened = path ? file.openFound(*path) : path.status();
  if (!opened) {
    return opened.toldAs("kavmap: cannot open " + name + " (input file): " + opened.cause());
  }
  FileSceneryReader reader(file);
  Result<MapScenery> scenery = mapSceneryFrom(reader, name);
  // Only this function knows the path; it is set here because mapSceneryFrom may read from
  // something other than a file.
  if (scenery) scenery->path = *path;
  return scenery;
}

}  // namespace kav
