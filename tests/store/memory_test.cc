// Object bytes are never held in memory: the index keeps offsets and
// lengths, and every operation reads the bytes it needs from the files. This
// run shows it on an input far larger than any real scenery file. A long
// instruction item costs about twice its length, and memory that runs out
// ends a run and a check alike with the internal-error line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/little_endian.h"

#include "testing/kav_runner.h"

namespace kav {
namespace {

using testing::KavRun;
using testing::runKavIn;
using testing::TempDir;

// Writes area.sc1 with `count` buildings of `length` bytes, record by
// record, so that the test process never holds the file. Buildings are the
// last section, so every section offset fits its 16-bit field.
void writeBuildings(const TempDir& dir, int count, int length) {
  std::ofstream out(dir.path() + "/area.sc1", std::ios::binary);
  Bytes header(34, '\0');
  storeU16(header, 0, 50000);
  for (int k = 1; k <= 9; ++k) storeU16(header, 6 + 2 * k, static_cast<uint16_t>(33 + k));
  out << header << std::string(8, 'y');
  Bytes record(static_cast<size_t>(length), '\0');
  record[0] = '>';
  storeU16(record, 1, static_cast<uint16_t>(length));
  for (int i = 0; i < count; ++i) out << record;
  out << 'y';
}

struct SavedRun {
  KavRun run;
  std::uintmax_t outputSize = 0;
};

// Deletes all but the last two buildings, so that the output stays within
// the format's 64 KB and the save runs through the whole index.
SavedRun deleteAllButTwoAndSave(int count, int length) {
  TempDir dir;
  writeBuildings(dir, count, length);
  std::string dat = "input,area.sc1\r\noutput,out.sc1\r\nfilesize,2000000000\r\nreport\r\n";
  for (int i = 1; i <= count - 2; ++i) dat += "delete,9," + std::to_string(i) + "\r\n";
  dat += "save\r\n\r\n";
  std::ofstream(dir.path() + "/job.DAT", std::ios::binary) << dat;
  SavedRun saved{runKavIn(dir, "job", "", /*collectFiles=*/false)};
  std::error_code error;
  saved.outputSize = std::filesystem::file_size(dir.path() + "/out.sc1", error);
  return saved;
}

TEST(MemoryTest, PeakMemoryDoesNotGrowWithObjectSize) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' own memory use hides the measurement";
#endif
  constexpr int kCount = 2000;
  SavedRun saved[] = {deleteAllButTwoAndSave(kCount, 40),
                      deleteAllButTwoAndSave(kCount, 30000)};  // a 60 MB input
  for (const SavedRun& s : saved) {
    ASSERT_EQ(s.run.exitStatus, 0) << s.run.stderrText;
    EXPECT_NE(s.run.stdoutText.find("Marking object  9  element  1998  for deletion"),
              std::string::npos);
  }
  // Header, eight empty sections, the two buildings and the end marker.
  EXPECT_EQ(saved[0].outputSize, 34u + 8 + 80 + 1);
  EXPECT_EQ(saved[1].outputSize, 34u + 8 + 60000 + 1);
  const KavRun& small = saved[0].run;
  const KavRun& large = saved[1].run;
  // Generous slack for allocator noise; holding the objects would take 60 MB.
  EXPECT_LT(large.maxResidentKb, small.maxResidentKb + 4096)
      << "small " << small.maxResidentKb << " KB, large " << large.maxResidentKb << " KB";
}

// A job whose one comment is a 32 MB line, run and checked with the address
// space limited: 100 MB holds twice the line and the program; 48 MB does not,
// and memory then runs out cleanly, with the line and status 70.
TEST(MemoryTest, ALongLineCostsTwiceItsLengthAndRunningOutIsAnInternalError) {
#if defined(__SANITIZE_ADDRESS__) || defined(_WIN32)
  GTEST_SKIP() << "the address space cannot be limited for this build";
#endif
  const char* wrapper = std::getenv("KAV_TEST_WRAPPER");
  if (wrapper != nullptr && *wrapper != '\0') GTEST_SKIP() << "the limit would bind the wrapper";
  TempDir dir;
  writeBuildings(dir, 2, 40);
  {
    std::ofstream dat(dir.path() + "/job.DAT", std::ios::binary);
    dat << "input,area.sc1\r\noutput,out\r\n" << std::string(32 << 20, 'x') << "\r\nend\r\n";
  }
  for (const long limit : {100L << 20, 48L << 20}) {
    const bool runsOut = limit < (64L << 20);
    for (const char* args : {"job", "--check job"}) {
      SCOPED_TRACE(std::string(args) + ", limit " + std::to_string(limit >> 20) + " MB");
      testing::RunOptions options;
      options.addressSpaceLimit = limit;
      KavRun run = runKavIn(dir, args, "", /*collectFiles=*/false, options);
      EXPECT_EQ(run.exitStatus, runsOut ? 70 : 0) << run.stderrText;
      if (runsOut) {
        EXPECT_EQ(run.stderrText, "kav: internal error: std::bad_alloc\n");
      } else {
        EXPECT_EQ(run.stderrText.find("internal error"), std::string::npos) << run.stderrText;
      }
    }
  }
}

}  // namespace
}  // namespace kav
