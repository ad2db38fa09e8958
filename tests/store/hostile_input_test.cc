// Damaged and hostile scenery files: every one must end the run cleanly,
// with a normal end or a fatal-data end, never a crash or a hang, and the
// input is never written. Run under the sanitizers this also catches reads
// out of bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sample_scenery.h"
#include "testing/kav_runner.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::KavRun;
using testing::runKav;

// A small deterministic generator, so a failure names a reproducible case.
class Random {
 public:
  explicit Random(uint32_t seed) : state_(seed) {}
  uint32_t next(uint32_t bound) {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) % bound;
  }

 private:
  uint32_t state_;
};

// The sample file with a few bytes changed, or cut short, or both.
std::string damaged(const std::string& file, Random& random) {
  std::string damaged = file;
  int changes = 1 + static_cast<int>(random.next(4));
  for (int c = 0; c < changes; ++c) {
    size_t at = random.next(static_cast<uint32_t>(damaged.size()));
    // Favour the bytes that steer the reader: lead bytes, lengths, offsets.
    const uint8_t interesting[] = {0x00, 0x01, 0x3E, 0x79, 0x7F, 0x80, 0xFF, 0x0B, 0x05};
    uint8_t v = random.next(2) == 0 ? interesting[random.next(sizeof interesting)]
                                    : static_cast<uint8_t>(random.next(256));
    damaged[at] = static_cast<char>(v);
  }
  if (random.next(4) == 0) damaged.resize(random.next(static_cast<uint32_t>(damaged.size())));
  return damaged;
}

TEST(HostileInputTest, DamagedFilesEndCleanly) {
  const std::string sample = testing::sampleScenery().build();
  const std::string job =
      "input,in.sc1\r\noutput,out.sc1\r\ndiagnose\r\nreport\r\n"
      "delete,2,1\r\nlocate,9,1\r\ndelete,1,2\r\nsave\r\n\r\n";
  Random random(20261222);
  for (int n = 0; n < 150; ++n) {
    std::string input = damaged(sample, random);
    KavRun run = runKav({{"in.sc1", input}, {"job.DAT", job}}, "job");
    SCOPED_TRACE("case " + std::to_string(n));
    ASSERT_TRUE(run.exitStatus == 0 || run.exitStatus == 1) << "status " << run.exitStatus << "\n"
                                                            << run.stderrText;
    EXPECT_EQ(run.file("in.sc1"), input);
    if (run.exitStatus == 1) {
      bool fatal = run.stdoutText.find(" Bad source file request...") != std::string::npos ||
                   run.stdoutText.find("Corrupt file; cannot proceed [hcode:") != std::string::npos;
      EXPECT_TRUE(fatal) << run.stdoutText;
      EXPECT_FALSE(run.has("out.sc1"));
    }
  }
}

}  // namespace
}  // namespace kav
