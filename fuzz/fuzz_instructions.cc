// Target (b): the instruction file, against a fixed valid scenery with a
// library file, a macro file and an export file beside it. The job may name
// any of them as its output, so only the instruction file itself must stay
// unchanged.
#include "fuzz/fixtures.h"
#include "fuzz/fuzz_job.h"

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav::fuzz;
  static const std::vector<JobFile> kFixed = {{"in.sc1", fixedScenery(), false},
                                              {"lib/tower.sc0", fixedLibrary(), false},
                                              {"place.mac", fixedMacro(), false},
                                              {"obj.exp", fixedImport(), false}};
  runJob(withFile(kFixed, {"job.DAT", bytesOf(data, size)}), {0, 1, 3, 4, 5}, Script::kFuzzed);
  return 0;
}
