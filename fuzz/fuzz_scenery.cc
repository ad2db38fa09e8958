// Target (a): the input scenery file, under a fixed job that lists it,
// rewrites every kind of object, adds, deletes, exports and saves.
#include "fuzz/fixtures.h"
#include "fuzz/fuzz_job.h"

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav::fuzz;
  static const std::vector<JobFile> kFixed = {{"job.DAT", sceneryJob()},
                                              {"lib/tower.sc0", fixedLibrary()},
                                              {"place.mac", fixedMacro()},
                                              {"obj.exp", fixedImport()}};
  runJob(withFile(kFixed, {"in.sc1", bytesOf(data, size)}), {0, 1, 4, 5}, Script::kFixed);
  return 0;
}
