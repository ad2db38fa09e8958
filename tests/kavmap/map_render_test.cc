// The map drawn by a real SVG renderer: rsvg-convert turns it into a PNG,
// which must show a picture, not an empty page. Skipped where rsvg-convert
// (Debian: librsvg2-bin) or zlib is missing; CI installs both.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kavmap/map_test_files.h"
#include "testing/scenery_builder.h"

#ifdef KAV_HAVE_ZLIB
#include <zlib.h>
#endif

namespace kav {
namespace {

using testing::TempDir;

#ifdef KAV_HAVE_ZLIB
// Without zlib the PNG cannot be read: the helpers below would go unused.
uint32_t bigEndian(const std::string& s, size_t at) {
  return static_cast<uint32_t>(
      static_cast<unsigned char>(s[at]) << 24 | static_cast<unsigned char>(s[at + 1]) << 16 |
      static_cast<unsigned char>(s[at + 2]) << 8 | static_cast<unsigned char>(s[at + 3]));
}

struct Picture {
  uint32_t width = 0, height = 0, channels = 0;
  std::vector<uint8_t> pixels;  // rows of width * channels bytes
};

std::vector<uint8_t> inflated(const std::string& data, size_t size) {
  std::vector<uint8_t> out(size);
  uLongf length = static_cast<uLongf>(size);
  if (uncompress(out.data(), &length, reinterpret_cast<const Bytef*>(data.data()),
                 static_cast<uLong>(data.size())) != Z_OK) {
    return {};
  }
  out.resize(length);
  return out;
}

uint8_t paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Undoes the per-row filters of an 8-bit PNG image.
bool unfilter(const std::vector<uint8_t>& raw, Picture& picture) {
  const size_t stride = picture.width * picture.channels;
  if (raw.size() != (stride + 1) * picture.height) return false;
  picture.pixels.assign(stride * picture.height, 0);
  for (size_t y = 0; y < picture.height; ++y) {
    const uint8_t filter = raw[y * (stride + 1)];
    for (size_t x = 0; x < stride; ++x) {
      const int v = raw[y * (stride + 1) + 1 + x];
      const int a = x >= picture.channels ? picture.pixels[y * stride + x - picture.channels] : 0;
      const int b = y > 0 ? picture.pixels[(y - 1) * stride + x] : 0;
      const int c = x >= picture.channels && y > 0
                        ? picture.pixels[(y - 1) * stride + x - picture.channels]
                        : 0;
      const int predicted = filter == 1   ? a
                            : filter == 2 ? b
                            : filter == 3 ? (a + b) / 2
                            : filter == 4 ? paeth(a, b, c)
                                          : 0;
      picture.pixels[y * stride + x] = static_cast<uint8_t>(v + predicted);
    }
  }
  return true;
}

// An 8-bit RGB or RGBA PNG, as rsvg-convert writes it.
bool decodePng(const std::string& png, Picture& picture) {
  if (png.size() < 33 || png.compare(1, 3, "PNG") != 0) return false;
  std::string data;
  for (size_t p = 8; p + 8 <= png.size();) {
    const uint32_t length = bigEndian(png, p);
    const std::string type = png.substr(p + 4, 4);
    if (p + 12 + length > png.size()) return false;
    if (type == "IHDR") {
      picture.width = bigEndian(png, p + 8);
      picture.height = bigEndian(png, p + 12);
      const int colourType = static_cast<unsigned char>(png[p + 17]);
      if (png[p + 16] != 8 || (colourType != 2 && colourType != 6)) return false;
      picture.channels = colourType == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      data += png.substr(p + 8, length);
    }
    p += 12 + length;
  }
  const size_t size = (picture.width * picture.channels + 1) * picture.height;
  return picture.width > 0 && unfilter(inflated(data, size), picture);
}

// The share of pixels inside the map area (1040 x 780 page, area from 90,50
// to 730,690) that are drawn dark or in colour: not the white area, not its
// light grey grid lines.
double drawnShare(const Picture& picture) {
  size_t drawn = 0, all = 0;
  for (size_t y = 52; y < 688; ++y) {
    for (size_t x = 92; x < 728; ++x) {
      const uint8_t* p = &picture.pixels[(y * picture.width + x) * picture.channels];
      ++all;
      if (p[0] < 190 || p[1] < 190 || p[2] < 190) ++drawn;
    }
  }
  return static_cast<double>(drawn) / static_cast<double>(all);
}

// The drawn share of the map of `scenery` as rsvg-convert renders it.
double renderedShare(const std::string& scenery) {
  TempDir dir;
  dir.write("map.sc1", scenery);
  EXPECT_EQ(testing::runKavmapIn(dir, {"map.sc1"}).status, 0);
  const std::string command = "rsvg-convert -o '" + dir.path() + "/map.png' '" + dir.path() +
                              "/map.svg' 2>'" + dir.path() + "/errors'";
  EXPECT_EQ(std::system(command.c_str()), 0);
  const auto files = testing::filesIn(dir.path());
  EXPECT_EQ(files.at("errors"), "");
  Picture picture;
  EXPECT_TRUE(decodePng(files.at("map.png"), picture));
  EXPECT_EQ(picture.width, 1040u);
  EXPECT_EQ(picture.height, 780u);
  if (picture.width != 1040u || picture.height != 780u) return -1;
  return drawnShare(picture);
}
#endif

TEST(MapRenderTest, RsvgConvertDrawsAPicture) {
#ifndef KAV_HAVE_ZLIB
  GTEST_SKIP() << "built without zlib: the rendered PNG cannot be read";
#else
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "rsvg-convert is not installed (Debian: librsvg2-bin)";
  }
  // The markers, outlines and the filled polygon of every class, against
  // the map of a scenery without objects: its centre mark alone.
  const double full = renderedShare(testing::everyClassScenery());
  const double empty = renderedShare(testing::SceneryBuilder().headerLength(50).build());
  EXPECT_GT(full, 0.02) << full;
  EXPECT_LT(empty, 0.005) << empty;
#endif
}

}  // namespace
}  // namespace kav
