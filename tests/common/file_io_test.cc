#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>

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

std::optional<std::string> found(std::string_view name) { return valueOf(findExistingFile(name)); }

TEST(FindExistingFileTest, ExactNameFirstThenUniqueCaseInsensitiveMatch) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("Scen/AREA.SC1", "a");
  dir.write("job.dat", "x");
  dir.write("JOB.DAT", "y");
  dir.write("twin/a.txt", "1");
  dir.write("twin/A.TXT", "2");

  EXPECT_EQ(found(d + "\\Scen\\AREA.SC1"), d + "/Scen/AREA.SC1");
  EXPECT_EQ(found(d + "/scen/area.sc1"), d + "/Scen/AREA.SC1");
  EXPECT_EQ(found(d + "/job.dat"), d + "/job.dat");
  EXPECT_EQ(found(d + "/JOB.DAT"), d + "/JOB.DAT");
  EXPECT_EQ(found(d + "/Job.Dat"), std::nullopt);     // two matches
  EXPECT_EQ(found(d + "/twin/a.Txt"), std::nullopt);  // two matches
  EXPECT_EQ(found(d + "/Scen"), std::nullopt);        // a directory
  EXPECT_EQ(found(d + "/missing.sc1"), std::nullopt);
  EXPECT_EQ(found(""), std::nullopt);
}

// A failed lookup carries its cause, for the message that reports it,
// whatever errno says by then.
TEST(FindExistingFileTest, FailureCarriesTheCause) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("job.DAT/inner", "x");
  dir.write("twin/a.txt", "1");
  dir.write("twin/A.TXT", "2");
  ASSERT_EQ(mkfifo((d + "/pipe.DAT").c_str(), 0600), 0);
  struct Case {
    std::string name;
    std::string cause;
  };
  const Case cases[] = {
      {d + "/missing.DAT", "No such file or directory"},
      {d + "/nodir/x.DAT", "No such file or directory"},
      {d + "/twin/a.Txt", "No such file or directory"},  // several matches
      {d + "/job.DAT", "Is a directory"},
      {d + "/JOB.dat", "Is a directory"},
      {d + "/pipe.DAT", "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<std::string> result = findExistingFile(c.name);
    errno = ENOTTY;  // whatever a later call leaves behind
    ASSERT_FALSE(result);
    EXPECT_EQ(result.status().cause(), c.cause);
  }
}

// Names kav creates keep their last component as derived, but a directory on
// the way that exists only in another letter case is taken as found.
TEST(OsPathTest, TurnsBackslashesAndFindsDirectoriesIgnoringCase) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("Scen/Sub/AREA.SC1", "a");
  dir.write("twin/x", "");
  dir.write("Twin/x", "");
  EXPECT_EQ(osPath("a\\b\\c.sc1"), "a/b/c.sc1");
  EXPECT_EQ(osPath("EZC.sc1"), "EZC.sc1");
  EXPECT_EQ(osPath(d + "\\scen\\sub\\EZC.sc1"), d + "/Scen/Sub/EZC.sc1");
  EXPECT_EQ(osPath(d + "/Scen/kav.xxx"), d + "/Scen/kav.xxx");
  EXPECT_EQ(osPath(d + "/scen/../scen/x"), d + "/Scen/../Scen/x");
  EXPECT_EQ(osPath(d + "/TWIN/x"), d + "/TWIN/x");  // two matches: as written
  EXPECT_EQ(osPath(d + "/none/x"), d + "/none/x");
}

TEST(SameFileTest, ComparesIdentityThenNormalisedPaths) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("a.sc1", "a");
  dir.write("b.sc1", "a");
  ASSERT_EQ(link((d + "/a.sc1").c_str(), (d + "/hard.sc1").c_str()), 0);

  EXPECT_TRUE(sameFile(d + "/a.sc1", d + "\\sub\\..\\a.sc1"));
  EXPECT_TRUE(sameFile(d + "/a.sc1", d + "/hard.sc1"));
  EXPECT_FALSE(sameFile(d + "/a.sc1", d + "/b.sc1"));
  EXPECT_TRUE(sameFile(d + "/new.sc1", d + "/./new.sc1"));  // neither exists
  EXPECT_TRUE(sameFile(d + "/new.sc1", d + "/New.sc1"));    // case twins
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

// Opens on what is no regular file fail at once, FIFOs included, and a
// symbolic link is never the temporary file: what kav creates through one it
// could not remove.
TEST(BinaryFileTest, OpensRefuseWhatIsNoRegularFile) {
  TempDir dir;
  const std::string& d = dir.path();
  ASSERT_EQ(mkfifo((d + "/pipe").c_str(), 0600), 0);
  dir.write("target", "t");
  ASSERT_EQ(symlink((d + "/target").c_str(), (d + "/link").c_str()), 0);
  ASSERT_EQ(symlink((d + "/none").c_str(), (d + "/dangling").c_str()), 0);
  BinaryFile file;
  EXPECT_EQ(file.openRead(d + "/pipe").cause(), "not a regular file");
  EXPECT_EQ(file.openReadWrite(d + "/pipe").cause(), "not a regular file");
  EXPECT_EQ(file.create(d + "/pipe").cause(), "not a regular file");
  EXPECT_EQ(file.openReadWrite(d + "/link").cause(), "not a regular file");
  EXPECT_EQ(file.openReadWrite(d + "/dangling").cause(), "not a regular file");
  EXPECT_FALSE(std::filesystem::exists(d + "/none"));
  EXPECT_EQ(file.createNew(d + "/dangling").cause(), "File exists");
  EXPECT_EQ(file.createNew(d + "/target").cause(), "File exists");
  EXPECT_TRUE(file.openRead(d + "/link"));
  TextFile text;
  EXPECT_EQ(text.openKept(d + "/pipe").cause(), "not a regular file");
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

}  // namespace
}  // namespace kav
