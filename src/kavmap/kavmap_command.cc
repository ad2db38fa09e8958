#include "kavmap/kavmap_command.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/atomic_file.h"
#include "common/file_io.h"
#include "common/run_end.h"

#include "kavmap/map_marks.h"
#include "kavmap/map_scenery.h"
#include "kavmap/svg_map.h"

#ifndef KAV_VERSION
#define KAV_VERSION "unknown"
#endif

namespace kav {
namespace {

constexpr char kUsage[] =
    "usage: kavmap SCENERY.SC1 [-o MAP.svg]\n"
    "       kavmap BEFORE.SC1 AFTER.SC1 [-o MAP.svg]\n"
    "\n"
    "Draws a scenery file as one SVG map: every object at its reference point\n"
    "with a marker per class, outlines, day colours, the input's centre, a\n"
    "scale bar and a legend. With two files, draws the later one and marks\n"
    "each object as unchanged, changed, added or deleted against the earlier.\n"
    "\n"
    "  -o MAP.svg   the map's name (default: SCENERY.svg, or AFTER.diff.svg)\n"
    "  --help       this text\n"
    "  --version    the version line\n";

struct Words {
  std::vector<std::string> files;
  std::optional<std::string> map;
};

// The scenery names and the map name; nothing when the words do not fit,
// with `unknown` set to the first option kavmap does not know.
std::optional<Words> parseWords(const std::vector<std::string>& words, std::string& unknown) {
  Words parsed;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "-o") {
      if (parsed.map || i + 1 == words.size()) return std::nullopt;
      parsed.map = words[++i];
    } else if (words[i].size() > 1 && words[i][0] == '-') {
      unknown = words[i];
      return std::nullopt;
    } else {
      parsed.files.push_back(words[i]);
    }
  }
  if (parsed.files.empty() || parsed.files.size() > 2) return std::nullopt;
  return parsed;
}

int fail(std::ostream& err, const MapFailure& failure) {
  err << failure.line << '\n';
  return failure.exitStatus;
}

bool writeMap(const std::string& name, const std::string& svg, MapFailure& failure) {
  AtomicFile map;
  Status status = map.create(osPath(name));
  if (status) status = map.file().writeAt(0, svg);
  if (status) status = map.commit();
  if (status) return true;
  failure = {kExitEnvironment, "kavmap: cannot write " + name + " (map file): " + status.cause()};
  return false;
}

// The map must not replace a scenery file it reads, under any spelling.
bool mapIsAnInput(const std::string& mapName, const std::vector<const MapScenery*>& inputs) {
  for (const MapScenery* input : inputs) {
    if (sameFile(input->path, mapName)) return true;
  }
  return false;
}

int drawFiles(const Words& words, std::ostream& err) {
  const bool changeMap = words.files.size() == 2;
  const std::string mapName =
      words.map ? *words.map : defaultMapName(words.files.back(), changeMap);
  MapFailure failure;
  MapScenery first, after;
  if (!loadMapScenery(words.files.front(), first, failure)) return fail(err, failure);
  if (changeMap && !loadMapScenery(words.files.back(), after, failure)) return fail(err, failure);
  std::vector<const MapScenery*> inputs = {&first};
  if (changeMap) inputs.push_back(&after);
  if (mapIsAnInput(mapName, inputs)) {
    return fail(err, {kExitBadScenery, "Output file cannot be the same as input, please correct."});
  }
  std::string svg;
  if (changeMap) {
    const MarkCounts counts = markChanges(first, after);
    svg = drawChangeMap(after, first.name, counts);
  } else {
    svg = drawMap(first);
  }
  if (!writeMap(mapName, svg, failure)) return fail(err, failure);
  return kExitNormal;
}

}  // namespace

std::string defaultMapName(const std::string& scenery, bool changeMap) {
  const size_t folder = scenery.find_last_of("/\\");
  const size_t dot = scenery.rfind('.');
  const bool hasExtension =
      dot != std::string::npos && (folder == std::string::npos || dot > folder);
  const std::string stem = hasExtension ? scenery.substr(0, dot) : scenery;
  return stem + (changeMap ? ".diff.svg" : ".svg");
}

int runKavmap(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
    out << kUsage;
    return kExitNormal;
  }
  if (words.size() == 1 && words[0] == "--version") {
    out << "kavmap " KAV_VERSION "\n";
    return kExitNormal;
  }
  std::string unknown;
  std::optional<Words> parsed = parseWords(words, unknown);
  if (!unknown.empty()) {
    const std::string_view usage = kUsage;
    err << "kavmap: unknown option " << unknown << '\n' << usage.substr(0, usage.find("\n\n") + 1);
    return kExitNoArgument;
  }
  if (!parsed) {
    err << "kavmap: try 'kavmap --help'\n";
    return kExitNoArgument;
  }
  return drawFiles(*parsed, err);
}

}  // namespace kav
