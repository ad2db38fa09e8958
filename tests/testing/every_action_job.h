// A job that runs every action instruction on a scenery with objects of
// every class and real bodies, with a macro file, a library file and an
// import file beside it: the base of the tests that damage inputs and
// environments and check that nothing kav reads is lost.
#ifndef KAV_TESTS_TESTING_EVERY_ACTION_JOB_H_
#define KAV_TESTS_TESTING_EVERY_ACTION_JOB_H_

#include <map>
#include <string>
#include <vector>

#include "testing/scenery_builder.h"

namespace kav::testing {

// The example area with an ILS on 109.35, a mountain and gate 3 added.
SceneryBuilder everyClassArea();

// A library object that takes the position, heading and range.
std::string towerLibrary();

// One action and the instruction lines that run it (its parameters first).
struct ActionLines {
  std::string action;
  std::vector<std::string> lines;
};

// Every action keyword, each with lines that make it change something on
// everyClassArea (for "save" and "end" the lines are the keyword alone).
const std::vector<ActionLines>& everyAction();

// job.DAT: "input", "area", "output", "out", "libdir", "lib", then `body`
// and, when `saveAndEnd`, "save" and "end"; CR LF line ends.
std::string jobText(const std::vector<std::string>& body, bool saveAndEnd = true);

// The lines of every action of everyAction() in turn, without "save" and
// "end".
std::vector<std::string> everyActionBody();

// The files of a run: area.sc1 = `input`, job.DAT = `job`, lib/tower.sc0,
// the macro file place.mac and the import file part.obj.
std::map<std::string, std::string> jobFiles(const std::string& input, const std::string& job);

// The names of jobFiles that kav only reads.
std::vector<std::string> readOnlyFiles();

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_EVERY_ACTION_JOB_H_
