// kavmap's frame options and its page: the bulk of the objects framed with
// arrows for the rest, --all and --around, --around's bad values, and the
// HTML page with every object addressable and nothing from outside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "kavmap/html_page.h"
#include "kavmap/map_test_files.h"
#include "kavmap/svg_map.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::countOf;
using testing::MapRun;
using testing::Record;
using testing::SceneryBuilder;
using testing::TempDir;

// 30 navaids within a position unit of the centre and one far to the south.
std::string fieldWithOneFarAway() {
  SceneryBuilder s;
  s.centre(16384, 20000);
  for (int i = 0; i < 30; ++i) {
    const int column = i % 6, row = i / 6;
    s.add(Record(1, 58).range(40).position(16384 + column * 0.2, 20000 + row * 0.2));
  }
  s.add(Record(1, 58).range(40).position(16384, 16640));
  return s.build();
}

std::string mapOf(const std::string& scenery, std::vector<std::string> words) {
  TempDir dir;
  dir.write("f.sc1", scenery);
  words.insert(words.begin(), "f.sc1");
  words.insert(words.end(), {"-o", "m.svg"});
  const MapRun run = testing::runKavmapIn(dir, words);
  EXPECT_EQ(run.status, 0) << run.err;
  return testing::filesIn(dir.path()).at("m.svg");
}

// The box of each mark's shapes (not its label) in the map's marks layer,
// read back from the SVG: circles, rects, polygons and lines.
struct MarkBox {
  std::string object, mark;
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

double attribute(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::strtod(tag.c_str() + at + name.size() + 3, nullptr);
}

std::string textAttribute(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const size_t from = at + name.size() + 3;
  return tag.substr(from, tag.find('"', from) - from);
}

void widen(MarkBox& box, double x, double y) {
  box.left = std::min(box.left, x);
  box.right = std::max(box.right, x);
  box.top = std::min(box.top, y);
  box.bottom = std::max(box.bottom, y);
}

std::vector<MarkBox> markBoxes(const std::string& svg) {
  std::vector<MarkBox> boxes;
  size_t line = svg.find("<g class=\"marks\"");
  const size_t end = svg.find("</svg>", line);
  for (line = svg.find('\n', line) + 1; line < end; line = svg.find('\n', line) + 1) {
    const std::string group = svg.substr(line, svg.find('\n', line) - line);
    if (group.find(" data-object=\"") == std::string::npos) continue;
    MarkBox box;
    box.object = textAttribute(group, "data-object");
    box.mark = textAttribute(group, "data-mark");
    for (size_t tag = group.find("</title>");
         (tag = group.find('<', tag + 1)) != std::string::npos;) {
      const std::string shape = group.substr(tag, group.find('>', tag) - tag);
      if (shape.rfind("<circle", 0) == 0) {
        const double x = attribute(shape, "cx"), y = attribute(shape, "cy");
        const double r = attribute(shape, "r");
        widen(box, x - r, y - r);
        widen(box, x + r, y + r);
      } else if (shape.rfind("<rect", 0) == 0) {
        const double x = attribute(shape, "x"), y = attribute(shape, "y");
        widen(box, x, y);
        widen(box, x + attribute(shape, "width"), y + attribute(shape, "height"));
      } else if (shape.rfind("<line", 0) == 0) {
        widen(box, attribute(shape, "x1"), attribute(shape, "y1"));
        widen(box, attribute(shape, "x2"), attribute(shape, "y2"));
      } else if (shape.rfind("<polygon", 0) == 0) {
        const std::string points = textAttribute(shape, "points");
        for (size_t p = 0; p < points.size();) {
          char* next = nullptr;
          const double x = std::strtod(points.c_str() + p, &next);
          const double y = std::strtod(next + 1, &next);
          widen(box, x, y);
          p = static_cast<size_t>(next - points.c_str()) + 1;
        }
      }
    }
    boxes.push_back(box);
  }
  return boxes;
}

// The count the legend gives beside `name`.
int legendCount(const std::string& svg, const std::string& name) {
  const size_t at = svg.find(">" + name + "</text>", svg.find("<g class=\"legend\""));
  if (at == std::string::npos) return -1;
  const size_t value = svg.find("\"end\">", at);
  return std::atoi(svg.c_str() + value + 6);
}

// Every mark inside the map area and clear of every other.
void expectEveryMarkVisible(const std::string& svg, size_t count) {
  const std::vector<MarkBox> boxes = markBoxes(svg);
  EXPECT_EQ(boxes.size(), count);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const MarkBox& a = boxes[i];
    EXPECT_TRUE(a.left >= 90 && a.right <= 730 && a.top >= 50 && a.bottom <= 690) << a.object;
    for (size_t j = 0; j < i; ++j) {
      const MarkBox& b = boxes[j];
      const double w = std::min(a.right, b.right) - std::max(a.left, b.left);
      const double h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
      EXPECT_FALSE(w > 0.5 && h > 0.5) << a.object << a.mark << " covers " << b.object << b.mark;
    }
  }
}

// 200 navaids on a grid half a unit apart, and `crowd` more at one point
// among them, in ranges of 40 plus `rangeStep` times their number.
std::string crowdedField(int crowd, int rangeStep) {
  SceneryBuilder s;
  s.centre(16380, 20000);
  for (int i = 0; i < 200; ++i) {
    const int column = i % 15, row = i / 15;
    s.add(Record(1, 58).range(40).position(16377 + column * 0.5, 19997 + row * 0.5));
  }
  for (int i = 0; i < crowd; ++i) {
    s.add(
        Record(1, 58).range(static_cast<int16_t>(40 + rangeStep * i)).position(16380.25, 20000.25));
  }
  return s.build();
}

// --around 1000,1000,86 frames east and north 900 to 1100 exactly (86 is
// the framed share of 100): the lines and values at 1100 lie on the right
// and top edges and are drawn, as are those at 900 on the left and bottom.
TEST(MapFrameTest, GridLinesAndValuesOnTheEdgesAreDrawn) {
  SceneryBuilder s;
  s.centre(1000, 1000);
  s.add(Record(1, 58).range(40).position(1000, 1000));
  const std::string svg = mapOf(s.build(), {"--around", "1000,1000,86"});
  EXPECT_EQ(countOf(svg, "<line x1=\"730.00\" y1=\"50.00\" x2=\"730.00\" y2=\"690.00\""), 1);
  EXPECT_EQ(countOf(svg, "<line x1=\"90.00\" y1=\"50.00\" x2=\"730.00\" y2=\"50.00\""), 1);
  EXPECT_EQ(countOf(svg, ">1100.0000</text>"), 2);
  EXPECT_EQ(countOf(svg, ">900.0000</text>"), 2);
}

TEST(MapOptionsTest, ACrowdAtOnePointBesideASpreadField) {
  const std::string one = mapOf(crowdedField(40, 0), {});
  expectEveryMarkVisible(one, 240);
  EXPECT_EQ(legendCount(one, "navaid [1]"), 240);

  // Against an earlier file with 20 of the crowd in ranges 40 to 59: the
  // one in range 40 is unchanged (beside the 200), 19 changed, 20 added.
  TempDir dir;
  dir.write("a.sc1", crowdedField(20, 1));
  dir.write("b.sc1", crowdedField(40, 0));
  ASSERT_EQ(testing::runKavmapIn(dir, {"a.sc1", "b.sc1", "-o", "m.svg"}).status, 0);
  const std::string both = testing::filesIn(dir.path()).at("m.svg");
  expectEveryMarkVisible(both, 240);
  const std::vector<MarkBox> boxes = markBoxes(both);
  for (const char* mark : {"unchanged", "changed", "added", "deleted"}) {
    const auto seen =
        std::count_if(boxes.begin(), boxes.end(), [&](const MarkBox& b) { return b.mark == mark; });
    EXPECT_EQ(legendCount(both, mark), seen) << mark;
  }
  EXPECT_EQ(legendCount(both, "unchanged"), 201);
  EXPECT_EQ(legendCount(both, "changed"), 19);
  EXPECT_EQ(legendCount(both, "added"), 20);
}

// As many objects as a scenery file holds (its offsets are 16-bit): 1,600
// mountains of 40 bytes, some at shared points, spread over a few units as
// on a busy airfield. The map and the page are drawn within a second each
// (five under the sanitizers) and the page stays under 2 MB. The bench's
// 60 KB scenery holds 996 objects.
TEST(MapOptionsTest, AFullSceneryWithinASecond) {
  SceneryBuilder s;
  s.centre(16384, 20000);
  for (int i = 0; i < 1600; ++i) {
    const int column = i % 37, row = i % 41;  // 83 points taken twice
    s.add(Record(7, 40).range(10).position(16382 + column * 0.1, 19998 + row * 0.1));
  }
  TempDir dir;
  dir.write("big.sc1", s.build());
  const std::string path = dir.path() + "/big.sc1";
  std::optional<MapScenery> scenery;
  const auto timed = [](auto draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  // The second is the figure on a native build; a sanitizer build and wine,
  // which CI runs on a loaded machine, only show that nothing grows out of hand.
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
  const double limit = 5;
#else
  const double limit = 1;
#endif
  std::string svg, page;
  const double svgSeconds = timed([&] {
    Result<MapScenery> loaded = loadMapScenery(path);
    ASSERT_TRUE(loaded) << loaded.status().line();
    scenery = std::move(*loaded);
    svg = drawMap(*scenery, {});
  });
  ASSERT_TRUE(scenery);
  EXPECT_EQ(scenery->objects.size(), 1600u);
  const double pageSeconds =
      timed([&] { page = htmlPage(drawMap(*scenery, {}), "big.sc1", false); });
  EXPECT_LT(svgSeconds, limit);
  EXPECT_LT(pageSeconds, limit);
  EXPECT_LT(page.size(), 2u * 1024 * 1024);
  EXPECT_EQ(countOf(page, " data-object=\""), 1600);
}

// The README's maps of the example jobs, as committed.
TEST(MapOptionsTest, EveryMarkOfTheReadmeMapsIsVisible) {
  for (const char* name : {"night-map.svg", "airfield-map.svg"}) {
    SCOPED_TRACE(name);
    const std::string svg = testing::readFile(std::string(KAV_SOURCE_DIR) + "/docs/" + name);
    const std::vector<MarkBox> boxes = markBoxes(svg);
    EXPECT_GT(boxes.size(), 10u);
    expectEveryMarkVisible(svg, boxes.size());
  }
}

TEST(MapOptionsTest, FramesTheBulkAndPointsAtTheRest) {
  const std::string scenery = fieldWithOneFarAway();
  const std::string bulk = mapOf(scenery, {});
  EXPECT_EQ(countOf(bulk, " data-object=\""), 31);
  EXPECT_NE(bulk.find("1 outside the frame (arrows)"), std::string::npos);
  EXPECT_NE(bulk.find("navaid [1] #31, 3360.40 away"), std::string::npos);
  EXPECT_NE(bulk.find("navaid [1] #31, length 58, outside the frame, 3360.40 position units"),
            std::string::npos);
  EXPECT_NE(bulk.find(">1.31 3360.40</text>"), std::string::npos);  // the arrow's label
  // The frame's values are those of the field, not of the whole span.
  EXPECT_NE(bulk.find(">16384.2000</text>"), std::string::npos);

  const std::string all = mapOf(scenery, {"--all"});
  EXPECT_EQ(all.find("outside the frame"), std::string::npos);
  EXPECT_NE(all.find(">17000.0000</text>"), std::string::npos);

  // The ends of --around's ranges give a frame with whole values.
  for (const char* area : {"16384,20000,0.0001", "-1000000,1000000,100000"}) {
    const std::string extreme = mapOf(scenery, {"--around", area});
    EXPECT_EQ(countOf(extreme, " data-object=\""), 31) << area;
    for (const char* bad : {"nan", "inf", ">%", "-9223372"}) {
      EXPECT_EQ(extreme.find(bad), std::string::npos) << area << " " << bad;
    }
  }

  const std::string around = mapOf(scenery, {"--around", "16384,20000,0.25"});
  EXPECT_EQ(countOf(around, " data-object=\""), 31);
  EXPECT_NE(around.find("27 outside the frame (arrows)"), std::string::npos);
}

TEST(MapOptionsTest, AroundRefusesWhatIsNotThreeNumbers) {
  const std::string line =
      "kavmap: --around wants EAST,NORTH,RADIUS: three numbers in position units, EAST and NORTH "
      "from -1000000 to 1000000, RADIUS from 0.0001 to 100000 (--around 16384,20000,2.5)\n";
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"f.sc1", "--around"},
                                             {"f.sc1", "--around", "16384,20000"},
                                             {"f.sc1", "--around", "east,20000,2"},
                                             {"f.sc1", "--around", "16384,20000,0"},
                                             {"f.sc1", "--around", "16384,20000,-1"},
                                             {"f.sc1", "--around", "16384,20000,2,3"},
                                             {"f.sc1", "--around", "16384,,2"},
                                             {"f.sc1", "--around", "16384,20000,2x"},
                                             {"f.sc1", "--around", "16384, 20000,2"},
                                             {"f.sc1", "--around", "16384,20000,nan"},
                                             {"f.sc1", "--around", "16384,20000,inf"},
                                             {"f.sc1", "--around", "16384,20000,0.00009"},
                                             {"f.sc1", "--around", "16384,20000,100001"},
                                             {"f.sc1", "--around", "1000001,20000,1"},
                                             {"f.sc1", "--around", "16384,-1e7,1"},
                                             {"--around", "-o", "f.sc1"}}) {
    TempDir dir;
    dir.write("f.sc1", fieldWithOneFarAway());
    const MapRun run = testing::runKavmapIn(dir, words);
    EXPECT_EQ(run.status, 2) << words.back();
    EXPECT_EQ(run.err, line) << words.back();
    EXPECT_EQ(testing::filesIn(dir.path()).size(), 1u) << words.back();
  }
  TempDir dir;
  dir.write("f.sc1", fieldWithOneFarAway());
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"f.sc1", "--all", "--around", "1,2,3"}, {"f.sc1", "--html", "--html"}}) {
    const MapRun run = testing::runKavmapIn(dir, words);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "kavmap: try 'kavmap --help'\n");
  }
  EXPECT_EQ(testing::filesIn(dir.path()).size(), 1u);
}

// The page fails as the map does: no page, and an earlier one left as it was.
TEST(MapOptionsTest, HtmlPageFailuresLeaveNoPage) {
  const std::string good = testing::everyClassScenery();
  const std::string corrupt =
      testing::withByte(good, static_cast<size_t>(SceneryBuilder().sectionOffset(1)), 0x20);
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"bad.sc1", "--html", "-o", "old.html"},
       1,
       "Corrupt file; cannot proceed [hcode: 32 / 35 \n"},
      {{"good.sc1", "--html", "-o", "GOOD.SC1"},
       1,
       "Output file cannot be the same as input, please correct.\n"},
      {{"none.sc1", "--html"},
       3,
       "kavmap: cannot open none.sc1 (input file): No such file or directory\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("good.sc1", good);
    dir.write("bad.sc1", corrupt);
    dir.write("old.html", "an earlier page");
    const auto before = testing::filesIn(dir.path());
    const MapRun run = testing::runKavmapIn(dir, c.words);
    EXPECT_EQ(run.status, c.status) << c.words[0];
    EXPECT_EQ(run.err, c.line) << c.words[0];
    EXPECT_EQ(testing::filesIn(dir.path()), before) << c.words[0];
  }
}

// The page holds the map, its own script and style and nothing that loads
// from elsewhere; file text is escaped in it as in the SVG.
void expectSelfContained(const std::string& page) {
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
  EXPECT_EQ(countOf(page, "<script"), 1);
  EXPECT_EQ(countOf(page, "<style"), 1);
  EXPECT_EQ(page.find("<?xml"), std::string::npos);
  EXPECT_EQ(page.find(" src="), std::string::npos);
  EXPECT_EQ(page.find("url("), std::string::npos);
  EXPECT_EQ(page.find("@import"), std::string::npos);
  EXPECT_EQ(countOf(page, "href="), 1);  // the empty icon, so no browser asks for one
  EXPECT_NE(page.find("<link rel=\"icon\" href=\"data:,\">"), std::string::npos);
  EXPECT_EQ(countOf(page, "://"), 1);  // the SVG namespace, a name and not an address
  EXPECT_NE(page.find("default-src 'none'"), std::string::npos);
}

TEST(MapOptionsTest, HtmlPageOfOneFile) {
  TempDir dir;
  dir.write("every&'.sc1", testing::everyClassScenery());
  const MapRun run = testing::runKavmapIn(dir, {"every&'.sc1", "--html"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto files = testing::filesIn(dir.path());
  ASSERT_EQ(files.count("every&'.html"), 1u);
  const std::string& page = files.at("every&'.html");
  expectSelfContained(page);
  EXPECT_EQ(countOf(page, "<title>every&amp;'.sc1</title>"), 2);  // the page's and the map's
  for (const char* object : {"1.1", "1.2", "2.1", "3.1", "4.1", "5.1", "6.1", "7.1", "7.2", "8.1",
                             "8.2", "9.1", "9.2"}) {
    EXPECT_EQ(countOf(page, std::string(" data-object=\"") + object + "\""), 1) << object;
  }
  EXPECT_NE(page.find("(&lt;&amp;)"), std::string::npos);
  EXPECT_NE(page.find("(&#233;?)"), std::string::npos);
  EXPECT_EQ(page.find("data-mark"), std::string::npos);
}

// Before: navaids 1 and 2. After: navaid 1 gone, so the earlier navaid 2 is
// the later file's 1. The page and the map carry both numbers; a job on the
// earlier file addresses it as 2.
TEST(MapOptionsTest, BeforeAndAfterCarryBothNumbers) {
  auto scenery = [](bool first) {
    SceneryBuilder s;
    s.centre(16384, 20000);
    if (first) s.add(Record(1, 58).range(40).position(16383, 20001));
    s.add(Record(1, 58).range(40).position(16385, 19999));
    return s.build();
  };
  TempDir dir;
  dir.write("A.sc1", scenery(true));
  dir.write("B.sc1", scenery(false));
  ASSERT_EQ(testing::runKavmapIn(dir, {"A.sc1", "B.sc1", "--html"}).status, 0);
  ASSERT_EQ(testing::runKavmapIn(dir, {"A.sc1", "B.sc1"}).status, 0);
  // Framed away from it, the arrow says both numbers with the class.
  ASSERT_EQ(
      testing::runKavmapIn(dir, {"A.sc1", "B.sc1", "--around", "16383,20001,0.5", "-o", "away.svg"})
          .status,
      0);
  const auto files = testing::filesIn(dir.path());
  const std::string& page = files.at("B.diff.html");
  expectSelfContained(page);
  EXPECT_NE(page.find("<body data-change-map=\"yes\">"), std::string::npos);
  for (const std::string& map : {page, files.at("B.diff.svg")}) {
    EXPECT_NE(map.find(" data-object=\"1.1\" data-mark=\"unchanged\" data-earlier=\"1.2\""),
              std::string::npos);
    EXPECT_NE(map.find(" data-object=\"1.1\" data-mark=\"deleted\" data-earlier=\"1.1\""),
              std::string::npos);
    EXPECT_NE(map.find("navaid [1] #1, length 58, unchanged, #2 in the earlier file"),
              std::string::npos);
    EXPECT_NE(map.find(">2&#8594;1</text>"), std::string::npos);
  }
  EXPECT_NE(files.at("away.svg").find(">1.2&#8594;1 2.83</text>"), std::string::npos);
}

}  // namespace
}  // namespace kav
