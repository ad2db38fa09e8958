#include "common/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "testing/kav_runner.h"

namespace kav {
namespace {

using testing::TempDir;

TEST(FindExistingFileTest, ExactNameFirstThenUniqueCaseInsensitiveMatch) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.Write("Scen/AREA.SC1", "a");
  dir.Write("job.dat", "x");
  dir.Write("JOB.DAT", "y");
  dir.Write("twin/a.txt", "1");
  dir.Write("twin/A.TXT", "2");

  EXPECT_EQ(FindExistingFile(d + "\\Scen\\AREA.SC1"), d + "/Scen/AREA.SC1");
  EXPECT_EQ(FindExistingFile(d + "/scen/area.sc1"), d + "/Scen/AREA.SC1");
  EXPECT_EQ(FindExistingFile(d + "/job.dat"), d + "/job.dat");
  EXPECT_EQ(FindExistingFile(d + "/JOB.DAT"), d + "/JOB.DAT");
  EXPECT_EQ(FindExistingFile(d + "/Job.Dat"), std::nullopt);     // two matches
  EXPECT_EQ(FindExistingFile(d + "/twin/a.Txt"), std::nullopt);  // two matches
  EXPECT_EQ(FindExistingFile(d + "/Scen"), std::nullopt);        // a directory
  EXPECT_EQ(FindExistingFile(d + "/missing.sc1"), std::nullopt);
  EXPECT_EQ(FindExistingFile(""), std::nullopt);
}

// A failed lookup leaves errno naming the cause, for the message that
// reports it.
TEST(FindExistingFileTest, FailureLeavesTheCauseInErrno) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.Write("job.DAT/inner", "x");
  dir.Write("twin/a.txt", "1");
  dir.Write("twin/A.TXT", "2");
  ASSERT_EQ(mkfifo((d + "/pipe.DAT").c_str(), 0600), 0);
  struct Case {
    std::string name;
    int cause;
  };
  const Case cases[] = {
      {d + "/missing.DAT", ENOENT}, {d + "/nodir/x.DAT", ENOENT},
      {d + "/twin/a.Txt", ENOENT},  // several matches
      {d + "/job.DAT", EISDIR},     {d + "/JOB.dat", EISDIR},
      {d + "/pipe.DAT", EINVAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    errno = ENOTTY;  // whatever an earlier call left behind
    EXPECT_EQ(FindExistingFile(c.name), std::nullopt);
    EXPECT_EQ(errno, c.cause);
  }
}

// Names kav creates keep their last component as derived, but a directory on
// the way that exists only in another letter case is taken as found.
TEST(OsPathTest, TurnsBackslashesAndFindsDirectoriesIgnoringCase) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.Write("Scen/Sub/AREA.SC1", "a");
  dir.Write("twin/x", "");
  dir.Write("Twin/x", "");
  EXPECT_EQ(OsPath("a\\b\\c.sc1"), "a/b/c.sc1");
  EXPECT_EQ(OsPath("EZC.sc1"), "EZC.sc1");
  EXPECT_EQ(OsPath(d + "\\scen\\sub\\EZC.sc1"), d + "/Scen/Sub/EZC.sc1");
  EXPECT_EQ(OsPath(d + "/Scen/kav.xxx"), d + "/Scen/kav.xxx");
  EXPECT_EQ(OsPath(d + "/scen/../scen/x"), d + "/Scen/../Scen/x");
  EXPECT_EQ(OsPath(d + "/TWIN/x"), d + "/TWIN/x");  // two matches: as written
  EXPECT_EQ(OsPath(d + "/none/x"), d + "/none/x");
}

TEST(SameFileTest, ComparesIdentityThenNormalisedPaths) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.Write("a.sc1", "a");
  dir.Write("b.sc1", "a");
  ASSERT_EQ(link((d + "/a.sc1").c_str(), (d + "/hard.sc1").c_str()), 0);

  EXPECT_TRUE(SameFile(d + "/a.sc1", d + "\\sub\\..\\a.sc1"));
  EXPECT_TRUE(SameFile(d + "/a.sc1", d + "/hard.sc1"));
  EXPECT_FALSE(SameFile(d + "/a.sc1", d + "/b.sc1"));
  EXPECT_TRUE(SameFile(d + "/new.sc1", d + "/./new.sc1"));  // neither exists
  EXPECT_FALSE(SameFile(d + "/new.sc1", d + "/New.sc1"));
}

TEST(BinaryFileTest, ReadsShortAtTheEndAndWritesAtOffsets) {
  TempDir dir;
  std::string path = dir.path() + "/f.bin";
  BinaryFile file;
  ASSERT_TRUE(file.Create(path));
  ASSERT_TRUE(file.WriteAt(0, "abc"));
  ASSERT_TRUE(file.WriteAt(5, "z"));
  EXPECT_EQ(file.Size(), 6);
  EXPECT_EQ(file.ReadAt(1, 10), std::string("bc\0\0z", 5));
  EXPECT_EQ(file.ReadAt(100, 4), "");
  EXPECT_TRUE(file.Close());

  BinaryFile directory;
  EXPECT_FALSE(directory.OpenRead(dir.path()));
  EXPECT_EQ(ReadSmallFile(path, 2), "ab");
}

}  // namespace
}  // namespace kav
