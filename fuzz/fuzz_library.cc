// Target (c): the library file, placed by "library" with every parameter and
// every custom value set.
#include "fuzz/fixtures.h"
#include "fuzz/fuzz_job.h"

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav::fuzz;
  static const std::vector<JobFile> kFixed = {{"job.DAT", libraryJob()},
                                              {"in.sc1", fixedScenery()}};
  runJob(withFile(kFixed, {"lib/tower.sc0", bytesOf(data, size)}), {0, 1, 5}, Script::kFixed);
  return 0;
}
