// The fixed files the fuzz targets put beside the fuzzed one, and the fixed
// instruction files they run. The seed generator writes the same files as the
// first corpus entries.
#ifndef KAV_FUZZ_FIXTURES_H_
#define KAV_FUZZ_FIXTURES_H_

#include <string>

namespace kav::fuzz {

// A valid scenery with objects of every class: the example area, an ILS, a
// gate and an object kav has already tagged.
std::string fixedScenery();

// A library file whose patch table holds every patch code.
std::string fixedLibrary();

// A macro file that places the library object relative to its call.
std::string fixedMacro();

// An object record as "export" writes one, for "import".
std::string fixedImport();

// For fuzz_scenery: lists the input, rewrites every kind of object, adds, deletes,
// exports and saves.
std::string sceneryJob();

// For fuzz_library: places the library file lib/tower.sc0 with every parameter
// and custom value set, then saves.
std::string libraryJob();

// For fuzz_import: imports obj.exp into every class, with and without a range,
// then saves.
std::string importJob();

// Instruction-file text from lines: each line gets CR LF.
std::string jobLines(std::initializer_list<const char*> lines);

}  // namespace kav::fuzz

#endif  // KAV_FUZZ_FIXTURES_H_
