#include "common/file_io.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "common/atomic_file.h"

#include "testing/kav_runner.h"

namespace kav {
namespace {

using testing::TempDir;

// The value of a result, or nullopt when it failed.
template <typename T>
std::optional<T> valueOf(const Result<T>& result) {
  if (!result) return std::nullopt;
  return *result;
}

// A failed lookup carries its cause, for the message that reports it,
// whatever errno says by then.
TEST(FindExistingFileTest, FailureCarriesTheCause) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("job.DAT/inner", "x");
  struct Case {
    std::string name;
    std::string cause;
  };
  const Case cases[] = {
      {d + "/missing.DAT", "No such file or directory"},
      {d + "/nodir/x.DAT", "No such file or directory"},
      {d + "/job.DAT", "Is a directory"},
      {d + "/JOB.dat", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<std::string> result = findExistingFile(c.name);
    errno = ENOTTY;  // whatever a later call leaves behind
    ASSERT_FALSE(result);
    EXPECT_EQ(result.status().cause(), c.cause);
  }
}

TEST(SameFileTest, ComparesIdentityThenNormalisedPaths) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("a.sc1", "a");
  dir.write("b.sc1", "a");

  EXPECT_TRUE(sameFile(d + "/a.sc1", d + "\\sub\\..\\a.sc1"));
  EXPECT_FALSE(sameFile(d + "/a.sc1", d + "/b.sc1"));
  EXPECT_TRUE(sameFile(d + "/new.sc1", d + "/./new.sc1"));  // neither exists
  EXPECT_TRUE(sameFile(d + "/new.sc1", d + "/New.sc1"));    // case twins
}

// One file on disk is the same device and file number: equal numbers on
// two devices are two files, whatever their paths.
TEST(FileIdentityTest, DeviceAndNumberBothDecide) {
  const FileIdentity a(1, 7, "/x/a.sc1");
  EXPECT_TRUE(a == FileIdentity(1, 7, "/y/b.sc1"));
  EXPECT_FALSE(a == FileIdentity(2, 7, "/x/a.sc1"));
  EXPECT_FALSE(a == FileIdentity(1, 8, "/x/a.sc1"));
  EXPECT_FALSE(a == FileIdentity());
  EXPECT_FALSE(FileIdentity() == FileIdentity());
}

TEST(BinaryFileTest, ReadsShortAtTheEndAndWritesAtOffsets) {
  TempDir dir;
  std::string path = dir.path() + "/f.bin";
  BinaryFile file;
  ASSERT_TRUE(file.create(path));
  ASSERT_TRUE(file.writeAt(0, "abc"));
  ASSERT_TRUE(file.writeAt(5, "z"));
  EXPECT_EQ(valueOf(file.size()), 6);
  EXPECT_EQ(valueOf(file.readAt(1, 10)), std::string("bc\0\0z", 5));
  EXPECT_EQ(valueOf(file.readAt(100, 4)), "");
  EXPECT_EQ(valueOf(file.readExactly(1, 5)), std::string("bc\0\0z", 5));
  // Bytes the file no longer holds are a failure, not a shorter record.
  Result<Bytes> past = file.readExactly(1, 6);
  ASSERT_FALSE(past);
  EXPECT_EQ(past.status().cause(), "unexpected end of file");
  EXPECT_TRUE(file.close());

  BinaryFile directory;
  EXPECT_EQ(directory.openRead(dir.path()).cause(), "Is a directory");
  EXPECT_EQ(valueOf(readSmallFile(path, 2)), "ab");
}

// One lock per file across open files, as across two runs; it goes with the
// close.
TEST(FileLockTest, SecondLockIsRefusedUntilTheFirstCloses) {
  TempDir dir;
  const std::string path = dir.path() + "/kav.xxx";
  BinaryFile first, second;
  ASSERT_TRUE(first.openReadWrite(path));
  ASSERT_TRUE(second.openReadWrite(path));
  ASSERT_TRUE(first.lock());
  EXPECT_EQ(second.lock().cause(), "in use by another kav run");
  ASSERT_TRUE(first.close());
  EXPECT_TRUE(second.lock());

  TextFile report, other;
  const std::string name = dir.path() + "/job.RPT";
  dir.write("job.RPT", "old listing");
  ASSERT_TRUE(report.openKept(name));
  EXPECT_FALSE(report.createdByOpen());
  ASSERT_TRUE(report.lock());
  ASSERT_TRUE(other.openKept(name));
  EXPECT_EQ(other.lock().kind(), FailureKind::kInUse);
  ASSERT_TRUE(other.close());
  // Kept until emptied.
  EXPECT_EQ(std::filesystem::file_size(name), 11u);
  ASSERT_TRUE(report.truncate());
  ASSERT_TRUE(report.write("new"));
  ASSERT_TRUE(report.close());
  EXPECT_EQ(std::filesystem::file_size(name), 3u);
  ASSERT_TRUE(other.openKept(dir.path() + "/new.RPT"));
  EXPECT_TRUE(other.createdByOpen());
}

// Lines end up in the file as written, whether they fit what the buffer has
// left, fill it exactly, cross its end or are longer than the whole buffer.
TEST(TextFileTest, WritesEveryLineWholeAcrossTheBuffersEnd) {
  TempDir dir;
  const std::string name = dir.path() + "/job.RPT";
  TextFile report;
  ASSERT_TRUE(report.create(name));
  std::string expected;
  const std::string head(kTextFileBufferSize - 10, 'a');
  for (const std::string& line : {head, std::string(8, 'b'), std::string(), std::string(3, 'c'),
                                  std::string(kTextFileBufferSize, 'd'), std::string("e")}) {
    ASSERT_TRUE(report.writeLine(line));
    expected += line + "\n";
  }
  ASSERT_TRUE(report.close());
  EXPECT_EQ(testing::readFile(name), expected);
}

// A file with a second name counts both; the count, taken when the file is
// opened, is what refuses a report or kav.xxx that would be emptied through
// another name.
TEST(BinaryFileTest, CountsTheNamesOfTheFileAndSyncsIt) {
  TempDir dir;
  const std::string path = dir.path() + "/row.mac";
  dir.write("row.mac", "end");
  BinaryFile file;
  ASSERT_TRUE(file.openReadWrite(path));
  EXPECT_EQ(file.linkCount(), 1u);
  std::filesystem::create_hard_link(path, dir.path() + "/kav.xxx");
  BinaryFile linked;
  ASSERT_TRUE(linked.openReadWrite(path));
  EXPECT_EQ(linked.linkCount(), 2u);
  ASSERT_TRUE(file.writeAt(3, "\r\n"));
  EXPECT_TRUE(file.sync());
  TextFile report;
  ASSERT_TRUE(report.openKept(dir.path() + "/kav.xxx"));
  EXPECT_EQ(report.linkCount(), 2u);
}

std::set<std::string> namesIn(const std::string& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// Siblings of the path that no run holds (left by runs killed outright) are
// removed by the next create; one whose lock is held, and names that only
// look alike, stay. The new sibling is locked while it is written.
TEST(AtomicFileTest, CreateRemovesTheSiblingsNoRunHolds) {
  TempDir dir;
  for (const char* name : {"out.sc1.kav-4001", "out.sc1.kav-4002-3", "out.sc1.kav-4003",
                           "out.sc1.kav-x", "out.sc1.kav-", "area.sc1.kav-4004"}) {
    dir.write(name, "left");
  }
  BinaryFile held;
  ASSERT_TRUE(held.openReadWrite(dir.path() + "/out.sc1.kav-4003"));
  ASSERT_TRUE(held.lock());
  AtomicFile file;
  ASSERT_TRUE(file.create(dir.path() + "/out.sc1"));
  ASSERT_TRUE(file.file().writeAt(0, "new"));
  {
    BinaryFile other;
    ASSERT_TRUE(other.openRead(file.siblingPath()));
    EXPECT_EQ(other.lock().kind(), FailureKind::kInUse);
  }
  ASSERT_TRUE(file.commit());
  EXPECT_EQ(namesIn(dir.path()),
            (std::set<std::string>{"area.sc1.kav-4004", "out.sc1", "out.sc1.kav-",
                                   "out.sc1.kav-4003", "out.sc1.kav-x"}));
}

}  // namespace
}  // namespace kav
