// Writes the benchmark's jobs into a folder: one subfolder per job with its
// scenery file AREA.SC1, the library file TOWER.sc0 and its instruction file,
// and jobs.txt naming each job. Instruction files end their lines in CR LF,
// as a user's editor writes them.
//
// Each line of jobs.txt: the job's name, its instruction count, the names of
// the output and the report it writes ("-" for no output) and kav's
// arguments.
//
//   bench_generate OUT_DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/library_builder.h"
#include "testing/program_usage.h"
#include "testing/scenery_builder.h"

namespace {

using kav::testing::LibraryBuilder;
using kav::testing::Record;
using kav::testing::SceneryBuilder;

constexpr double kCentreEast = 16384.5;
constexpr double kCentreNorth = 20000.25;

// A position near the centre, spread by object number.
double east(int n) { return kCentreEast + (n % 37) * 0.125 - 2; }
double north(int n) { return kCentreNorth + (n % 41) * 0.125 - 2.5; }

// Point commands: 0x40 starts a point list, 0x41 continues it; each carries
// two words.
void appendPoints(Record& r, int at, int count, int n) {
  for (int j = 0; j < count; ++j) {
    r.byte(at, j == 0 ? 0x40 : 0x41)
        .word(at + 1, static_cast<uint16_t>(100 * j + n))
        .word(at + 3, static_cast<uint16_t>(50 * j + 2 * n));
    at += 5;
  }
}

// The reference point record at `at`: '$', the scale step, then east,
// altitude and north codes.
void referencePoint(Record& r, int at, int n) {
  r.byte(at, 0x24).byte(at + 1, 4).coordinate(at + 2, east(n)).coordinate(at + 10, north(n));
}

// Polygon, river or road: head, the colour command 0x25 at 23 (colour at
// 26), then a body of point commands with one more colour command in it.
Record shape(int k, int n) {
  const int points = 3 + n % 4;
  const int length = 28 + 5 * points + 5 + 10 + 1;
  Record r(k, length);
  r.range(static_cast<int16_t>(20 + n % 60));
  referencePoint(r, 9, n);
  r.byte(23, 0x25).word(24, 0x02E2).byte(26, static_cast<uint8_t>(n % 16)).byte(27, 0);
  appendPoints(r, 28, points, n);
  int at = 28 + 5 * points;
  r.byte(at, 0x25).word(at + 1, 0x02E2).byte(at + 3, static_cast<uint8_t>((n + 3) % 16));
  appendPoints(r, at + 5, 2, n + 1);
  r.byte(length - 1, 0x2F);
  return r;
}

// Line: head, the two-byte colour command 0x12 at 23, point commands.
Record line(int n) {
  const int points = 3 + n % 4;
  const int length = 25 + 5 * points + 1;
  Record r(5, length);
  r.range(static_cast<int16_t>(30 + n % 40));
  referencePoint(r, 9, n);
  r.byte(23, 0x12).byte(24, static_cast<uint8_t>(n % 16));
  appendPoints(r, 25, points, n);
  r.byte(length - 1, 0x2F);
  return r;
}

// Buildings of type 1 (60 bytes, six colours) and type 2 (66 bytes, seven
// colours), with their reference point at 17 and a height of 8 to 47 m.
Record building(int n) {
  const bool type1 = n % 2 == 0;
  Record r(9, type1 ? 60 : 66);
  r.range(16);
  referencePoint(r, 17, n);
  r.byte(15, type1 ? 5 : 0).byte(42, type1 ? 1 : 2);
  const int height = type1 ? 51 : 55;
  r.word(height, static_cast<uint16_t>(8 + n % 40)).byte(height + 2, 0);
  const int first = type1 ? 54 : 58;
  const int colours = type1 ? 6 : 7;
  for (int j = 0; j < colours; ++j) r.byte(first + j, static_cast<uint8_t>((n + j) % 16));
  return r;
}

Record object(int k, int n) {
  switch (k) {
    case 2:
    case 3:
    case 4:
      return shape(k, n);
    case 5:
      return line(n);
    case 9:
      return building(n);
    case 1:
      return Record(1, 40).range(64).position(east(n), north(n));
    case 6:
      return Record(6, 58).range(80).position(east(n), north(n));
    case 7:
      return Record(7, 44).range(200).position(east(n), north(n));
    default:
      return Record(8, 52).range(24).position(east(n), north(n)).colour(n % 16);
  }
}

// The class of every object in turn: each class once first, so that even
// the smallest file holds them all, then a mix heavy in shapes and lines.
constexpr int kClassCycle[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 2, 5,
                               9, 4, 2, 5, 2, 3, 5, 9, 4, 2, 5, 9};

// A scenery of at most `targetBytes`, filled with objects while they fit.
std::string scenery(int targetBytes) {
  SceneryBuilder builder;
  builder.centre(kCentreEast, kCentreNorth);
  size_t size = builder.build().size();
  for (int n = 0;; ++n) {
    const int k = kClassCycle[n % std::size(kClassCycle)];
    Record r = object(k, n);
    if (size + r.bytes().size() > static_cast<size_t>(targetBytes)) break;
    size += r.bytes().size();
    builder.add(r);
  }
  return builder.build();
}

// The library object: a building whose position and range come from the
// instruction parameters (patch codes 'E', 'N' and 'r').
std::string libraryFile() {
  return LibraryBuilder(building(4).bytes())
      .patch('E', LibraryBuilder::target(19))
      .patch('N', LibraryBuilder::target(27))
      .patch('r', LibraryBuilder::target(7))
      .build();
}

// An instruction file being written: one instruction (a keyword and its
// values) per line, counted; comments are not.
class Script {
 public:
  explicit Script(const std::string& comment) { text_ = comment + "\r\n"; }
  Script& operator<<(const std::string& instruction) {
    text_ += instruction + "\r\n";
    ++count_;
    return *this;
  }
  int count() const { return count_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int count_ = 0;
};

// The night-lighting job: every rewrite over "all", three library
// placements and the four radio entries.
void nightLighting(Script& s) {
  s << "input,AREA.SC1"
    << "output,NIGHT";
  for (const char* action : {"poly", "river", "road", "line"}) s << "all" << action;
  s << "#,2"
    << "taxi";
  s << "all"
    << "building"
    << "find,high,50"
    << "hazard"
    << "all"
    << "runway";
  for (int j = 0; j < 3; ++j) {
    s << "north," + std::to_string(kCentreNorth + j) << "east," + std::to_string(kCentreEast - j)
      << "type,9"
      << "library,TOWER";
  }
  s << "center"
    << "freq,122.8"
    << "msg1,TOWER"
    << "id,KXX"
    << "rwyne,4"
    << "rwyse,13"
    << "rwysw,22"
    << "rwynw,31"
    << "atis";
  s << "freq,121.9"
    << "msg1,GROUND"
    << "com";
  s << "freq,113.9"
    << "id,VOR"
    << "vor";
  s << "freq,344"
    << "id,NB"
    << "ndb";
}

// One pass of the heavy jobs: every class again, position work, a range and
// two positions taken from objects. Twenty instructions.
void heavyPass(Script& s, int pass) {
  for (const char* action : {"poly", "river", "road", "line", "building", "runway"}) {
    s << "all" << action;
  }
  s << "north," + std::to_string(kCentreNorth + pass % 7)
    << "east," + std::to_string(kCentreEast + pass % 5) << "heading," + std::to_string(pass % 360)
    << "relative,90,0.5"
    << "setrange,2," + std::to_string(1 + pass % 30) + ",40"
    << "locate,9," + std::to_string(1 + pass % 10) << "locate,5," + std::to_string(1 + pass % 10);
}

Script typicalScript() {
  Script s("Night lighting for the benchmark area");
  nightLighting(s);
  s << "save"
    << "end";
  return s;
}

Script heavyScript(int instructions) {
  Script s("Night lighting for the benchmark area, many passes");
  nightLighting(s);
  for (int pass = 0; s.count() + 2 < instructions; ++pass) heavyPass(s, pass);
  s << "save"
    << "end";
  return s;
}

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

struct Job {
  std::string name;
  int sceneryBytes;
  std::string instructionFile;  // base name; empty for the listing
  Script script;
};

constexpr char kUsage[] =
    "usage: bench_generate OUT_DIR\n"
    "Writes the benchmark's jobs into OUT_DIR, one folder per job, and jobs.txt.\n";

}  // namespace

int main(int argc, char** argv) {
  if (const int status = kav::testing::checkProgramWords(argc, argv, kUsage, 1, 1); status >= 0) {
    return status;
  }
  const std::filesystem::path out = argv[1];
  // The largest scenery stays under the default size limit of 60000 bytes.
  const std::vector<Job> jobs = {
      {"typical-1k", 1024, "night", typicalScript()},
      {"typical-25k", 25000, "night", typicalScript()},
      {"typical-60k", 59000, "night", typicalScript()},
      {"heavy-500", 25000, "night", heavyScript(500)},
      {"heavy-5000", 25000, "night", heavyScript(5000)},
      {"listing-60k", 59000, "", Script("Report-only run")},
  };
  std::string index;
  bool ok = true;
  for (const Job& job : jobs) {
    const std::filesystem::path dir = out / job.name;
    std::filesystem::create_directories(dir);
    ok = writeFile(dir / "AREA.SC1", scenery(job.sceneryBytes)) && ok;
    ok = writeFile(dir / "TOWER.sc0", libraryFile()) && ok;
    if (job.instructionFile.empty()) {
      // A report-only run on a scenery file reads EZC.DAT, which must exist.
      ok = writeFile(dir / "EZC.DAT", job.script.text()) && ok;
      index += job.name + " 0 - EZC.RPT AREA.SC1 /r\n";
    } else {
      ok = writeFile(dir / (job.instructionFile + ".DAT"), job.script.text()) && ok;
      index += job.name + " " + std::to_string(job.script.count()) + " NIGHT.sc1 " +
               job.instructionFile + ".RPT " + job.instructionFile + "\n";
    }
  }
  ok = writeFile(out / "jobs.txt", index) && ok;
  if (!ok) std::fprintf(stderr, "%s: cannot write into %s\n", argv[0], argv[1]);
  return ok ? 0 : 1;
}
