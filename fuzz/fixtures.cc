/*
 * Builds in memory the valid files and instruction scripts that a fuzz run starts from. Records
 * are laid out byte by byte and wrapped by the scenery or library builder, while scripts are
 * joined line by line in jobLines. The two sides meet only through names and numbers: the scripts
 * expect in.sc1, lib/tower.sc0, place.mac and obj.exp, and ask for the ILS and gate that
 * fixedScenery adds. A change on one side therefore needs the same change on the other.
 */
#include "fuzz/fixtures.h"

#include <cstdint>

#include "testing/example_area.h"
#include "testing/library_builder.h"
#include "testing/scenery_builder.h"

namespace kav::fuzz {

using testing::LibraryBuilder;
using testing::Record;

std::string fixedScenery() {
  // An ILS of 110.50 (mark 0x4F at 9, frequency bytes at 10) and gate 4
  // (range low byte 50, number at 45), for "ils", "gate" and "replace".
  Record ils = Record(1, 24).byte(9, 0x4F).byte(10, 0x50).byte(11, 0x10).word(20, 900);
  Record gate = Record(8, 57).byte(7, 50).byte(45, 4).coordinate(17, 16385).coordinate(25, 20001);
  Record tagged = Record(2, 40).range(30).position(16384, 20000).colour(4).tag('S', 'K');
  return testing::exampleArea().add(ils).add(gate).add(tagged).build();
}

std::string fixedLibrary() {
  // A building record: each patch code writes its bytes at its own target;
  // codes 1-10 fill a byte, 11-20 a word, the others up to four bytes.
  Record tower = Record(9, 100).range(16).byte(17, 0x24).byte(18, 3);
  LibraryBuilder library(tower.bytes());
  int at = 20;
  // Fourteen codes at four bytes each take offsets 20 to 75, so the numbered codes start at 76.
  const uint8_t codes[] = {'N', 'n', 'E', 'e', 'A', 'a', 'r', 's', 'h', 'p', 'b', 'x', 'y', 'z'};
  for (uint8_t code : codes) {
    library.patch(code, LibraryBuilder::target(at));
    at += 4;
  }
  for (uint8_t code = 1; code <= 20; ++code) {
    // Codes 1 to 10 take bytes 76 to 85, and codes 11 to 16 the words from 86 to 96. Codes 17 to
    // 20 all share 98, the last word that fits in the 100-byte record.
    library.patch(code, LibraryBuilder::target(at < 98 ? at : 98));
    at += code <= 10 ? 1 : 2;
  }
  return library.build();
}

std::string fixedMacro() {
  return jobLines(
      {"relative,0,100", "heading,45", "lib,tower", "relative,90,50", "all", "poly", ""});
}

std::string fixedImport() {
  // The bare record, with no scenery header or section table around it.
  return Record(9, 40).range(12).position(16386, 20002).byte(30, 7).bytes();
}

std::string sceneryJob() {
  return jobLines({"input,in.sc1",
                   "output,out.sc1",
                   "libdir,lib",
                   "report",
                   "patch,4,7",
                   "all,poly",
                   "lights,all,river",
                   "lights,dots,3,lightcolor,5,all,road",
                   "dayline,#,1,taxi",
                   "all,line",
                   "all,runway",
                   "find,high,10,hazard",
                   "all,building",
                   "all,x4,setrange,2,1,500",
                   "find,range,20,x16,setrange,9,1,100",
                   "locate,2,1",
                   "ils,110.50",
                   "gate,4",
                   "north,20000,east,21000,heading,90,library,tower",
                   "replace,gate,4,tower",
                   "macro,place",
                   "freq,122.8,id,TWR,msg1,Tower,atis",
                   "freq,118.1,com",
                   "freq,113.5,id,ABC,vor",
                   "freq,350,id,XY,ndb",
                   "range,30,import,obj.exp,9",
                   "delprompt",
                   "delete,2,1",
                   "delete,9,2",
                   "export,out9.exp,9,1",
                   "export,out2.exp,2,2",
                   "save",
                   "",
                   "end"});
}

std::string libraryJob() {
  // The parameters come before both placements at the end of the script.
  std::string job = jobLines({"input,in.sc1", "output,out.sc1", "libdir,lib", "north,20001",
                              "east,16390", "alt,30", "heading,271", "pitch,5", "bank,-3", "x,7",
                              "y,-9", "z,12", "scale,2", "range,50", "type,9"});
  for (int code = 1; code <= 20; ++code) {
    // Byte fields get 200 + code, word fields 40000 + code (written as the
    // negative word 65536 - v).
    job += "custom," + std::to_string(code) + "," +
           std::to_string(code <= 10 ? 200 + code : 40000 + code) + "\r\n";
  }
  return job + jobLines({"library,tower", "lib,tower", "save", "", "end"});
}

std::string importJob() {
  std::string job = jobLines({"input,in.sc1", "output,out.sc1"});
  // These nine imports name their class but no range; the range comes only after the loop, and the
  // last import takes its class from a separate instruction.
  for (int k = 1; k <= 9; ++k) job += "import,obj.exp," + std::to_string(k) + "\r\n";
  return job + jobLines({"range,70,import,obj.exp,9", "class,2,import,obj.exp", "save", "", "end"});
}

std::string jobLines(std::initializer_list<const char*> lines) {
  std::string text;
  // The last line is ended too, and an empty string becomes a bare CR LF: "save", "", "end" gives
  // save, a blank line and end.
  for (const char* line : lines) text += std::string(line) + "\r\n";
  return text;
}

}  // namespace kav::fuzz
