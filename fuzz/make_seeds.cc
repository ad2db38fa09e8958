// Writes the seed corpora of the fuzz targets into DIR/scenery,
// DIR/instructions, DIR/library and DIR/import: the fixed files of the jobs
// and a few variants that reach other paths (other header lengths, tagged
// and short records, spoiled library tables, records of every class).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/fixtures.h"
#include "testing/element_bytes.h"
#include "testing/example_area.h"
#include "testing/library_builder.h"
#include "testing/scenery_builder.h"

namespace {

namespace fs = std::filesystem;
using kav::testing::LibraryBuilder;
using kav::testing::Record;
using kav::testing::SceneryBuilder;

// Each seed goes to a file named by its index, seed-0 for the first, so a rerun overwrites those
// files but leaves higher-numbered ones from a longer list in place.
bool writeSeeds(const fs::path& dir, const std::vector<std::string>& seeds) {
  // Makes missing parent directories too; a failure throws instead of returning false.
  fs::create_directories(dir);
  for (size_t i = 0; i < seeds.size(); ++i) {
    std::ofstream out(dir / ("seed-" + std::to_string(i)), std::ios::binary);
    out.write(seeds[i].data(), static_cast<std::streamsize>(seeds[i].size()));
    // A file that did not open is caught here as well, since writing to a failed stream does
    // nothing. The seeds after it are not written.
    if (!out) return false;
  }
  return true;
}

std::vector<std::string> scenerySeeds() {
  using kav::testing::lineRecord;
  using kav::testing::point;
  // Also the base of the last two variants: one cut to half its size, one with a section offset
  // changed.
  const std::string fixed = kav::fuzz::fixedScenery();
  SceneryBuilder everyClass;
  everyClass.headerLength(40).centre(16384.5, 20000);
  // The second argument grows with the class, from 26 for class 1 to 74 for class 9.
  for (int k = 1; k <= 9; ++k) everyClass.add(Record(k, 20 + 6 * k).range(10).position(k, k));
  SceneryBuilder lines;
  lines.centre(1000, 2000).addBytes(5, lineRecord(3, kav::testing::dotted(0, 0, 800, 0, 4), 20));
  lines.addBytes(5, lineRecord(7, point(64, 0, 0) + point(65, 10, 10), 5));
  return {fixed,
          kav::testing::exampleArea().build(),
          everyClass.build(),
          lines.build(),
          SceneryBuilder().headerLength(41).build(),
          kav::testing::truncated(fixed, fixed.size() / 2),
          kav::testing::withSectionOffset(fixed, 5, 20)};
}

// An ASCII job as Notepad's "Unicode" saves it: the UTF-16 mark, then two
// bytes a character.
std::string utf16Job(const std::string& ascii) {
  // The mark is the little-endian one, so the low byte of each character comes first: 'i' becomes
  // 69 00. The zero high byte is right for ASCII only.
  std::string bytes = "\xFF\xFE";
  for (char c : ascii) {
    bytes.push_back(c);
    bytes.push_back('\0');
  }
  return bytes;
}

// Some jobs have no "end", one names in.sc1 as both input and output, and one saves twice. The
// last seed bypasses jobLines to spell out its own quotes, line ends and closing 0x1A, the DOS
// end-of-file character.
std::vector<std::string> instructionSeeds() {
  using kav::fuzz::jobLines;
  return {kav::fuzz::sceneryJob(),
          utf16Job(kav::fuzz::sceneryJob()),
          kav::fuzz::libraryJob(),
          kav::fuzz::importJob(),
          jobLines({"input,in.sc1", "output,out.sc1", "find,color,4", "map,4,1,2", "filter,7",
                    "color,1,2,3", "poly", "save", "end"}),
          jobLines({"in.sc1"}),
          jobLines({"indir,lib", "input,nothing", "report"}),
          jobLines({"input,in.sc1", "filesize,100", "all,poly", "all,line", "end"}),
          jobLines({"input,in.sc1", "output,out.sc1", "units,feet", "fsnorth,12", "macro,place",
                    "export,x.exp,9,1", "import,x.exp,2", "save", "save", "end"}),
          jobLines({"input,in.sc1", "output,in.sc1", "save", "end"}),
          "\"input\",\"in.sc1\"\r\n\"report\",\r\n\x1a"};
}

std::vector<std::string> librarySeeds() {
  // Shared by the built variants, so they differ only in what surrounds it. Patch codes 'N', 'r'
  // and 3 have a case in patchBytes; 'q' has none and falls to the default, which ends the run.
  const std::string record = Record(9, 30).byte(20, 0x5A).bytes();
  return {kav::fuzz::fixedLibrary(),
          LibraryBuilder(record).patch('N', LibraryBuilder::target(5)).build(),
          LibraryBuilder(record).patch('r', LibraryBuilder::target(7)).withoutEnd().build(),
          LibraryBuilder(record).patch(3, LibraryBuilder::target(40)).build(),
          LibraryBuilder(record).claimedTableOffset(4).build(),
          LibraryBuilder(record).patch('q', LibraryBuilder::target(9)).build()};
}

// The explicit lengths 3 and 9 keep the zero byte; without them the string would end there.
std::vector<std::string> importSeeds() {
  // Short files, the range field among them cut off.
  std::vector<std::string> seeds = {kav::fuzz::fixedImport(), "", ">", std::string(">\x05\0", 3),
                                    std::string(">\x09\0"
                                                "abcdef",
                                                9)};
  for (int k = 1; k <= 9; ++k) seeds.push_back(Record(k, 24 + 4 * k).range(3).bytes());
  return seeds;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const fs::path dir(argv[1]);
  // The first corpus that fails stops the chain, so the later ones are not written and the exit
  // status is 1.
  bool written = writeSeeds(dir / "scenery", scenerySeeds()) &&
                 writeSeeds(dir / "instructions", instructionSeeds()) &&
                 writeSeeds(dir / "library", librarySeeds()) &&
                 writeSeeds(dir / "import", importSeeds());
  return written ? 0 : 1;
}
