// Target (d): the import file, imported into every class, with and without a
// range.
#include "fuzz/fixtures.h"
#include "fuzz/fuzz_job.h"

// NOLINTNEXTLINE(readability-identifier-naming): the name libFuzzer calls
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kav::fuzz;
  static const std::vector<JobFile> kFixed = {{"job.DAT", importJob()}, {"in.sc1", fixedScenery()}};
  runJob(withFile(kFixed, {"obj.exp", bytesOf(data, size)}), {0, 1, 5}, Script::kFixed);
  return 0;
}
