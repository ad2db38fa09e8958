// kavmap end to end: the map of a scenery of every class and the
// before/after map as golden texts, well-formed XML, and the failures that
// leave no map.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kavmap/kavmap_command.h"
#include "kavmap/map_test_files.h"
#include "testing/golden.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::MapRun;
using testing::Record;
using testing::SceneryBuilder;
using testing::TempDir;

// Whether `xml` is one well-formed element with an XML declaration before
// it: tags nest and close in order, attribute values are quoted, every
// entity is one of the five or a character reference. Enough for the SVG
// kavmap writes, not a full parser.
bool wellFormed(const std::string& xml, std::string& why) {
  std::vector<std::string> open;
  size_t p = 0;
  if (xml.rfind("<?xml ", 0) != 0) return (why = "no XML declaration", false);
  p = xml.find("?>") + 2;
  bool rootSeen = false;
  while (p < xml.size()) {
    const size_t lt = xml.find('<', p);
    const std::string text = xml.substr(p, lt == std::string::npos ? std::string::npos : lt - p);
    for (size_t a = text.find('&'); a != std::string::npos; a = text.find('&', a + 1)) {
      const size_t semi = text.find(';', a);
      const std::string entity = text.substr(a, semi - a + 1);
      if (semi == std::string::npos ||
          !(entity == "&amp;" || entity == "&lt;" || entity == "&gt;" || entity == "&quot;" ||
            entity == "&apos;" || entity.rfind("&#", 0) == 0)) {
        return (why = "bad entity near " + text.substr(a, 12), false);
      }
    }
    if (text.find('>') != std::string::npos) return (why = "stray '>'", false);
    if (lt == std::string::npos) break;
    const size_t gt = xml.find('>', lt);
    if (gt == std::string::npos) return (why = "unclosed tag", false);
    std::string tag = xml.substr(lt + 1, gt - lt - 1);
    if (std::count(tag.begin(), tag.end(), '"') % 2 != 0)
      return (why = "odd quotes: " + tag, false);
    if (tag.find('<') != std::string::npos) return (why = "'<' inside a tag: " + tag, false);
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return (why = "misnested </" + tag, false);
      open.pop_back();
    } else if (tag.back() != '/') {
      if (open.empty() && rootSeen) return (why = "second root element", false);
      open.push_back(tag.substr(0, tag.find_first_of(" \n")));
      rootSeen = true;
    }
    p = gt + 1;
  }
  if (!open.empty()) return (why = "unclosed <" + open.back() + ">", false);
  return rootSeen || (why = "no element", false);
}

void expectWellFormed(const std::string& svg) {
  std::string why;
  EXPECT_TRUE(wellFormed(svg, why)) << why;
  // Self-contained: nothing to run, nothing fetched.
  EXPECT_EQ(svg.find("<script"), std::string::npos);
  EXPECT_EQ(svg.find("href"), std::string::npos);
  EXPECT_EQ(svg.find("url("), std::string::npos);
}

TEST(WellFormedTest, RefusesWhatTheMapMustNotHold) {
  std::string why;
  EXPECT_TRUE(wellFormed("<?xml version=\"1.0\"?>\n<a x=\"1\"><b/>&amp;&#233;</a>\n", why));
  for (const char* bad : {"<a></a>", "<?xml ?><a><b></a></b>", "<?xml ?><a>&nbsp;</a>",
                          "<?xml ?><a x=\"1></a>", "<?xml ?><a>", "<?xml ?><a/><b/>"}) {
    EXPECT_FALSE(wellFormed(bad, why)) << bad;
  }
}

TEST(KavmapTest, DrawsEveryClass) {
  TempDir dir;
  dir.write("every.sc1", testing::everyClassScenery());
  MapRun run = testing::runKavmapIn(dir, {"every.sc1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  const std::string svg = testing::filesIn(dir.path()).at("every.svg");
  expectWellFormed(svg);
  // The radio entry's tag text, escaped.
  EXPECT_NE(svg.find("(&lt;&amp;)"), std::string::npos);
  EXPECT_NE(svg.find("(&#233;?)"), std::string::npos);
  EXPECT_NE(svg.find("1 without a position, not drawn"), std::string::npos);
  testing::expectMatchesGolden(svg, "tests/golden/kavmap/every_class.svg");
}

// Names in any script and past the 260 characters of old Windows programs,
// as kav takes them.
TEST(KavmapTest, DrawsFilesOfAnyName) {
  TempDir dir;
  const std::string folder = "Ünter-" + std::string(120, 'a') + "/" + std::string(120, 'b');
  dir.write(folder + "/Zürich.sc1", testing::everyClassScenery());
  const std::string map = folder + "/" + std::string(200, 'm') + "-Zürich.svg";
  MapRun run = testing::runKavmapIn(dir, {folder + "\\Zürich.sc1", "-o", map});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out + run.err, "");
  EXPECT_NE(testing::readFile(testing::utf8Path(dir.path() + "/" + map)).find("<svg"),
            std::string::npos);
}

// Before: a navaid, a polygon, a building. After: the navaid as it was, the
// polygon with another range, the building gone, a road added.
TEST(KavmapTest, MarksEachObjectOfTheLaterFile) {
  auto scenery = [](int16_t polygonRange, bool building, bool road) {
    SceneryBuilder s;
    s.centre(16385, 20001);
    s.add(Record(1, 58).range(40).position(16386, 20003));
    s.add(Record(2, 40).range(polygonRange).position(16384, 20000).colour(4));
    if (road) s.add(Record(4, 40).range(10).position(16388, 20002).colour(10));
    if (building) s.add(Record(9, 60).range(16).position(16383, 19999));
    return s.build();
  };
  TempDir dir;
  dir.write("BEFORE.SC1", scenery(20, true, false));
  dir.write("AFTER.sc1", scenery(99, false, true));
  MapRun run = testing::runKavmapIn(dir, {"BEFORE.SC1", "AFTER.sc1"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto files = testing::filesIn(dir.path());
  ASSERT_EQ(files.count("AFTER.diff.svg"), 1u);
  const std::string& svg = files.at("AFTER.diff.svg");
  expectWellFormed(svg);
  for (const char* title :
       {"navaid [1] #1, length 58, unchanged", "polygon [2] #1, length 40, changed",
        "road [4] #1, length 40, added", "building [9] #1, length 60, deleted"}) {
    EXPECT_NE(svg.find(title), std::string::npos) << title;
  }
  testing::expectMatchesGolden(svg, "tests/golden/kavmap/before_after.svg");
}

TEST(KavmapTest, NamesTheMapAfterTheScenery) {
  EXPECT_EQ(defaultMapName("AREA.SC1", false), "AREA.svg");
  EXPECT_EQ(defaultMapName("dir.v2/AREA", false), "dir.v2/AREA.svg");
  EXPECT_EQ(defaultMapName("a\\b.c\\NIGHT.sc1", true), "a\\b.c\\NIGHT.diff.svg");
}

TEST(KavmapTest, HelpVersionAndWrongWords) {
  TempDir dir;
  MapRun help = testing::runKavmapIn(dir, {"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(
      help.out.rfind(
          "usage: kavmap SCENERY.SC1 [-o MAP.svg] [--all | --around EAST,NORTH,RADIUS] [--html]\n",
          0),
      0u)
      << help.out;
  MapRun version = testing::runKavmapIn(dir, {"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "kavmap " KAV_VERSION "\n");
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {}, {"a.sc1", "b.sc1", "c.sc1"}, {"a.sc1", "-o"}, {"a.sc1", "-o", "m", "-o", "n"}}) {
    MapRun run = testing::runKavmapIn(dir, words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kavmap: try 'kavmap --help'\n");
  }
  // An option it does not know: its usage lines, the text before the first
  // blank line of the help.
  const std::string usage = help.out.substr(0, help.out.find("\n\n") + 1);
  for (const char* option : {"--anything-unknown", "-x"}) {
    MapRun run = testing::runKavmapIn(dir, {"a.sc1", option});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kavmap: unknown option " + std::string(option) + "\n" + usage);
  }
  EXPECT_TRUE(testing::filesIn(dir.path()).empty());
}

// Each failure writes its line, ends with its status and leaves the folder
// as it was: no map, no half-written sibling, an earlier map untouched.
TEST(KavmapTest, FailuresLeaveNoMap) {
  const std::string good = testing::everyClassScenery();
  const std::string corrupt =
      testing::withByte(good, static_cast<size_t>(SceneryBuilder().sectionOffset(1)), 0x20);
  struct Case {
    const char* what;
    std::vector<std::string> words;
    int status;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"corrupt record",
       {"bad.sc1", "-o", "old.svg"},
       1,
       "Corrupt file; cannot proceed [hcode: 32 / 35 \n"},
      {"too short", {"short.sc1", "-o", "old.svg"}, 1, " Bad source file request...\n"},
      {"later file corrupt",
       {"good.sc1", "bad.sc1", "-o", "old.svg"},
       1,
       "Corrupt file; cannot proceed [hcode: 32 / 35 \n"},
      {"missing",
       {"none.sc1", "-o", "old.svg"},
       3,
       "kavmap: cannot open none.sc1 (input file): No such file or directory\n"},
      {"map is the input",
       {"good.sc1", "-o", "GOOD.SC1"},
       1,
       "Output file cannot be the same as input, please correct.\n"},
      {"map folder missing",
       {"good.sc1", "-o", "no/map.svg"},
       3,
       "kavmap: cannot write no/map.svg (map file): No such file or directory\n"},
      // A name that is no regular file is never replaced by the map.
      {"map is a folder",
       {"good.sc1", "-o", "maps"},
       3,
       "kavmap: cannot write maps (map file): not a regular file\n"},
#ifndef _WIN32
      {"map is a FIFO",
       {"good.sc1", "-o", "pipe.svg"},
       3,
       "kavmap: cannot write pipe.svg (map file): not a regular file\n"},
      {"map is the input through a linked folder",
       {"good.sc1", "-o", "SUB/UP/GOOD.SC1"},
       1,
       "Output file cannot be the same as input, please correct.\n"},
      {"map is the null device",
       {"good.sc1", "-o", "/dev/null"},
       3,
       "kavmap: cannot write /dev/null (map file): not a regular file\n"},
#endif
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("good.sc1", good);
    dir.write("bad.sc1", corrupt);
    dir.write("short.sc1", good.substr(0, 49));
    dir.write("old.svg", "an earlier map");
    std::filesystem::create_directory(dir.path() + "/maps");
#ifndef _WIN32
    ASSERT_TRUE(dir.makeFifo("pipe.svg"));
    std::filesystem::create_directory(dir.path() + "/sub");
    std::filesystem::create_directory_symlink("..", dir.path() + "/sub/up");
#endif
    const auto before = testing::filesIn(dir.path());
    MapRun run = testing::runKavmapIn(dir, c.words);
    EXPECT_EQ(run.status, c.status) << c.what;
    EXPECT_EQ(run.err, c.line) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(testing::filesIn(dir.path()), before) << c.what;
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/maps")) << c.what;
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::is_fifo(dir.path() + "/pipe.svg")) << c.what;
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null")) << c.what;
#endif
  }
}

// The README shows the maps of the night and airfield jobs: each committed
// SVG is what kavmap draws from the example scenery and the job's output.
// KAV_UPDATE_GOLDEN=1 writes them again.
struct ReadmeMap {
  const char* job;
  std::vector<const char*> files;  // copied from examples/
  const char* input;
  const char* output;
  const char* svg;  // under docs/
  std::vector<const char*> titles;
  std::vector<std::string> frame;  // kavmap's frame option, if any
};

TEST(KavmapTest, ReadmeMapsOfTheExampleJobsAreCurrent) {
  const ReadmeMap maps[] = {
      // Night elements keep their point (changed); the taxiway's line is
      // gone, its gate, the hazard light and the radio entry are new.
      {"night",
       {"AREA.SC1", "night.DAT"},
       "AREA.SC1",
       "NIGHT.sc1",
       "night-map.svg",
       {"runway [6] #1, length 129, changed", "building [9] #1, length 133, changed",
        "line [5] #1, length 40, deleted", "gate [8] #1, length",
        "building [9] #3, length 54, added", "navaid [1] #2, length"},
       {}},
      // The ILS and gates the library objects replace are gone, the row of
      // masts and the radio entries are new.
      {"airfield",
       {"FIELD.SC1", "airfield.DAT", "row.mac", "dir.mac", "lib/tower.sc0", "lib/hangar.sc0",
        "lib/mast.sc0"},
       "FIELD.SC1",
       "AIRFIELD.sc1",
       "airfield-map.svg",
       {", deleted", ", added", ", unchanged"},
       {"--around", "16379,20100,7"}},
  };
  for (const ReadmeMap& m : maps) {
    SCOPED_TRACE(m.job);
    TempDir dir;
    for (const char* name : m.files) {
      dir.write(name, testing::readFile(std::string(KAV_SOURCE_DIR) + "/examples/" + name));
    }
    ASSERT_EQ(testing::runKavIn(dir, m.job, "", false).exitStatus, 0);
    std::vector<std::string> words = {m.input, m.output, "-o", m.svg};
    words.insert(words.end(), m.frame.begin(), m.frame.end());
    MapRun run = testing::runKavmapIn(dir, words);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = testing::filesIn(dir.path()).at(m.svg);
    expectWellFormed(svg);
    for (const char* title : m.titles) {
      EXPECT_NE(svg.find(title), std::string::npos) << title;
    }
    testing::expectMatchesGolden(svg, std::string("docs/") + m.svg);
  }
}

}  // namespace
}  // namespace kav
