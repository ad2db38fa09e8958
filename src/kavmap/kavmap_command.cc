/*
 * Turns the command's words into one map file and an exit status. runKavmap answers the help and
 * version words itself, has parseWords sort the rest into a Words value, and hands that to
 * drawFiles, which loads the scenery, checks the map's name against the inputs, draws, and writes
 * the result last. Failures after parsing travel as Status values to fail, which prints one line
 * and picks the exit status. Nothing is written under the map's name until loading and drawing are
 * done.
 */
#include "kavmap/kavmap_command.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/atomic_file.h"
#include "common/file_io.h"
#include "common/run_end.h"
#include "common/status.h"

#include "kavmap/html_page.h"
#include "kavmap/map_frame.h"
#include "kavmap/map_marks.h"
#include "kavmap/map_scenery.h"
#include "kavmap/svg_map.h"

#ifndef KAV_VERSION
// A build that defines this must give a string literal, because the version line joins it to its
// neighbours by literal concatenation.
#define KAV_VERSION "unknown"
#endif

namespace kav {
namespace {

// The first blank line has a use beyond layout: runKavmap prints the text before it as the short
// usage after an unknown option, so the synopsis must stay above it.
constexpr char kUsage[] =
    "usage: kavmap SCENERY.SC1 [-o MAP.svg] [--all | --around EAST,NORTH,RADIUS] [--html]\n"
    "       kavmap BEFORE.SC1 AFTER.SC1 [-o MAP.svg] [options]\n"
    "\n"
    "Draws a scenery file as one SVG map: every object at its reference point\n"
    "with a marker per class and its number, outlines, day colours, the input's\n"
    "centre, a scale bar and a legend; marks that crowd are spread around their\n"
    "points with a leader. With two files, draws the later one and marks each\n"
    "object as unchanged, changed, added or deleted against the earlier.\n"
    "\n"
    "  -o MAP.svg       the map's name (default: SCENERY.svg, or AFTER.diff.svg;\n"
    "                   with --html, .html in place of .svg)\n"
    "  --all            frame every object (default: the 2nd to 98th percentile\n"
    "                   of the positions; objects outside are arrows at the edge)\n"
    "  --around E,N,R   frame the area of radius R around east E, north N, in\n"
    "                   position units\n"
    "  --html           write one HTML page to explore the map in a browser\n"
    "  -h, --help       this text\n"
    "  --version        the version line\n";

// The limits in this text repeat the constants that parseArea checks in map_frame.cc, so the two
// must change together.
constexpr char kAroundLine[] =
    "kavmap: --around wants EAST,NORTH,RADIUS: three numbers in position units, EAST and NORTH "
    "from -1000000 to 1000000, RADIUS from 0.0001 to 100000 (--around 16384,20000,2.5)\n";

// The words once sorted. `files` keeps the order typed, which makes the first the earlier file and
// the last the later one; an unset `map` means the name is derived from the last file.
struct Words {
  std::vector<std::string> files;
  std::optional<std::string> map;
  FrameChoice frame;
  bool html = false;
};

// The scenery names, the map name and the options; nothing when the words
// do not fit, with `badArea` set when it is --around's value, or `unknown`
// set to the first option kavmap does not know.
std::optional<Words> parseWords(const std::vector<std::string>& words, bool& badArea,
                                std::string& unknown) {
  Words parsed;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "-o") {
      // A second -o, or one with no word after it, is a misuse. The word after -o is taken
      // whatever it looks like, so "-o --all" names a map "--all".
      if (parsed.map || i + 1 == words.size()) return std::nullopt;
      parsed.map = words[++i];
    } else if (words[i] == "--all" && !parsed.frame.all) {
      parsed.frame.all = true;
    } else if (words[i] == "--html" && !parsed.html) {
      parsed.html = true;
    } else if (words[i] == "--around" && !parsed.frame.around) {
      // A missing value and one that parseArea refuses both leave `around` empty, so both are
      // reported as a bad area. The value is consumed here, so one such as "-5,20,3" is never
      // mistaken for an option.
      parsed.frame.around = i + 1 < words.size() ? parseArea(words[++i]) : std::nullopt;
      if (!parsed.frame.around) return (badArea = true, std::nullopt);
    } else if (words[i].size() > 1 && words[i][0] == '-') {
      // A known option given twice is a misuse, not an unknown option.
      const bool known = words[i] == "--all" || words[i] == "--html" || words[i] == "--around";
      if (!known) unknown = words[i];
      return std::nullopt;
    } else {
      // A lone "-" also lands here as a file name, since the option branch wants more than one
      // character.
      parsed.files.push_back(words[i]);
    }
  }
  if (parsed.files.empty() || parsed.files.size() > 2) return std::nullopt;
  // The two framings exclude each other, though each is valid alone.
  if (parsed.frame.all && parsed.frame.around) return std::nullopt;
  return parsed;
}

// Writes the failure's line; its status is kav's for the same failure: a
// file that is no scenery file, or a map that would replace an input, is a
// fatal condition of the scenery data, any other an environment error.
int fail(std::ostream& err, const Status& failure) {
  err << failure.line() << '\n';
  const FailureKind kind = failure.kind();
  return kind == FailureKind::kBadContents || kind == FailureKind::kSameAsInput ? kExitBadScenery
                                                                                : kExitEnvironment;
}

// The map replaces its name, which a FIFO, a socket or a device (kavmap
// -o /dev/null as root) must never be: refused before anything is written.
Status writeMap(const std::string& name, const std::string& svg) {
  AtomicFile map;
  Status status = existsAsNonRegularFile(name) ? Status::failure(FailureKind::kNotRegularFile)
                                               : map.create(osPath(name));
  // Each step runs only if the one before succeeded, so a map whose text could not be written in
  // full is never committed.
  if (status) status = map.file().writeAt(0, svg);
  if (status) status = map.commit();
  if (status) return status;
  return status.toldAs("kavmap: cannot write " + name + " (map file): " + status.cause());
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
      words.map ? *words.map : defaultMapName(words.files.back(), changeMap, words.html);
  Result<MapScenery> loaded = loadMapScenery(words.files.front());
  if (!loaded) return fail(err, loaded.status());
  // Moved out so that `loaded` can be used again for the second file.
  const MapScenery first = std::move(*loaded);
  MapScenery after;
  if (changeMap) {
    loaded = loadMapScenery(words.files.back());
    if (!loaded) return fail(err, loaded.status());
    after = std::move(*loaded);
  }
  std::vector<const MapScenery*> inputs = {&first};
  if (changeMap) inputs.push_back(&after);
  // This needs the paths of the loaded files and must come before writeMap, which would otherwise
  // replace an input with the map.
  if (mapIsAnInput(mapName, inputs)) {
    return fail(err, Status::failure(FailureKind::kSameAsInput)
                         .toldAs("Output file cannot be the same as input, please correct."));
  }
  std::string svg;
  if (changeMap) {
    // The comparison has to come first: it gets `after` as a mutable object, and the drawing then
    // uses both `after` and the counts.
    const MarkCounts counts = markChanges(first, after);
    svg = drawChangeMap(after, first.name, counts, words.frame);
  } else {
    svg = drawMap(first, words.frame);
  }
  if (words.html) {
    svg = htmlPage(svg, changeMap ? first.name + " -> " + after.name : first.name, changeMap);
  }
  if (Status written = writeMap(mapName, svg); !written) return fail(err, written);
  return kExitNormal;
}

}  // namespace

std::string defaultMapName(const std::string& scenery, bool changeMap, bool html) {
  const size_t folder = scenery.find_last_of("/\\");
  const size_t dot = scenery.rfind('.');
  // A dot counts only when it lies after the last folder separator. "maps.v2/town" has its dot at
  // 7 - 3 = 4 and the slash at 7, so nothing is cut and the name becomes "maps.v2/town.svg".
  const bool hasExtension =
      dot != std::string::npos && (folder == std::string::npos || dot > folder);
  const std::string stem = hasExtension ? scenery.substr(0, dot) : scenery;
  return stem + (changeMap ? ".diff" : "") + (html ? ".html" : ".svg");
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
  bool badArea = false;
  std::string unknown;
  std::optional<Words> parsed = parseWords(words, badArea, unknown);
  // Tested before `parsed`, because parseWords returns nothing in this case too and the general
  // hint would hide the option's name.
  if (!unknown.empty()) {
    const std::string_view usage = kUsage;
    // The added 1 keeps the line break that ends the synopsis and drops the blank line after it.
    err << "kavmap: unknown option " << unknown << '\n' << usage.substr(0, usage.find("\n\n") + 1);
    return kExitNoArgument;
  }
  if (!parsed) {
    err << (badArea ? kAroundLine : "kavmap: try 'kavmap --help'\n");
    return kExitNoArgument;
  }
  return drawFiles(*parsed, err);
}

}  // namespace kav
