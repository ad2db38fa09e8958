/*
 * Builds the inputs of one job that puts kav's actions to work together. The table in
 * everyAction() is the centre: everyActionBody() flattens its lines, and jobText() sets the
 * opening instructions before them and the closing ones after. jobFiles() pairs such a text with
 * an area and adds the library, macro and import files under the names that the table's lines use.
 * The objects of everyClassArea(), these file names and the table therefore have to change
 * together.
 */
#include "testing/every_action_job.h"

#include "testing/example_area.h"
#include "testing/kav_runner.h"
#include "testing/library_builder.h"

namespace kav::testing {

SceneryBuilder everyClassArea() {
  SceneryBuilder area = exampleArea();
  // The digits 09 and 35 make 109.35, the frequency that the "ils" action looks for. The heading
  // word 300 is 10 degrees at three per tenth of a degree.
  area.add(exampleIls(0x35, 0x09, 16386, 20002, 300));
  area.add(Record(7, 58).range(60).position(16380, 19990));
  // Gate 3 serves the "gate" action and gate 4 the "replace" action.
  area.add(exampleGate(3, 16385, 20001));
  area.add(exampleGate(4, 16385.5, 20001.5));
  return area;
}

std::string towerLibrary() {
  return LibraryBuilder(Record(9, 30).byte(20, 0x5A).bytes())
      .patch('N', LibraryBuilder::target(5))
      .patch('E', LibraryBuilder::target(9))
      .patch('h', LibraryBuilder::target(13))
      .patch('r', LibraryBuilder::target(7))
      .build();
}

const std::vector<ActionLines>& everyAction() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<ActionLines> kActions = {
      {"report", {"report"}},
      {"locate", {"locate", "9", "1"}},
      {"setrange", {"setrange", "1", "1", "500"}},
      {"patch", {"patch", "12", "5"}},
      {"poly", {"all", "poly"}},
      {"river", {"all", "lights", "river"}},
      {"road", {"#", "1", "road"}},
      {"line", {"#", "1", "line"}},
      {"taxi", {"#", "2", "taxi"}},
      {"runway", {"all", "runway"}},
      {"hazard", {"find", "high", "10", "hazard"}},
      {"building", {"all", "building"}},
      {"ils", {"ils", "109.35"}},
      {"gate", {"gate", "3"}},
      {"library", {"north", "20000", "east", "16384", "heading", "90", "macro", "place"}},
      {"replace", {"replace", "gate", "4", "tower"}},
      {"delete", {"delete", "7", "1"}},
      {"export", {"export", "ex.obj", "5", "1"}},
      {"import", {"range", "50", "import", "part.obj", "4"}},
      {"com", {"freq", "122.8", "id", "TWR", "msg1", "\"Tower\"", "com"}},
      {"atis", {"freq", "122.8", "id", "TWR", "rwyne", "4", "atis"}},
      {"vor", {"freq", "113.9", "vor"}},
      {"ndb", {"freq", "344", "ndb"}},
      {"save", {"save"}},
      {"end", {"end"}},
  };
  return kActions;
}

std::string jobText(const std::vector<std::string>& body, bool saveAndEnd) {
  std::string text = datLines({"input", "area", "output", "out", "libdir", "lib"});
  for (const std::string& line : body) text += line + "\r\n";
  if (saveAndEnd) text += datLines({"save", "end"});
  return text;
}

std::vector<std::string> everyActionBody() {
  std::vector<std::string> body;
  for (const ActionLines& a : everyAction()) {
    // jobText() appends these two itself when asked to, so they would otherwise stand in the job
    // twice.
    if (a.action == "save" || a.action == "end") continue;
    body.insert(body.end(), a.lines.begin(), a.lines.end());
  }
  return body;
}

std::map<std::string, std::string> jobFiles(const std::string& input, const std::string& job) {
  return {
      {"area.sc1", input},
      {"job.DAT", job},
      {"lib/tower.sc0", towerLibrary()},
      {"place.mac", datLines({"relative", "0,100", "lib", "tower"})},
      {"part.obj", Record(4, 40).range(7).position(16383.5, 20000.5).bytes()},
  };
}

std::vector<std::string> readOnlyFiles() {
  // Nothing ties this list to jobFiles(), so a read-only file added there has to be named here as
  // well.
  return {"area.sc1", "job.DAT", "lib/tower.sc0", "place.mac", "part.obj"};
}

}  // namespace kav::testing
