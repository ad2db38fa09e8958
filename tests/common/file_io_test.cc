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
  dir.write("Scen/AREA.SC1", "a");
  dir.write("job.dat", "x");
  dir.write("JOB.DAT", "y");
  dir.write("twin/a.txt", "1");
  dir.write("twin/A.TXT", "2");

  EXPECT_EQ(findExistingFile(d + "\\Scen\\AREA.SC1"), d + "/Scen/AREA.SC1");
  EXPECT_EQ(findExistingFile(d + "/scen/area.sc1"), d + "/Scen/AREA.SC1");
  EXPECT_EQ(findExistingFile(d + "/job.dat"), d + "/job.dat");
  EXPECT_EQ(findExistingFile(d + "/JOB.DAT"), d + "/JOB.DAT");
  EXPECT_EQ(findExistingFile(d + "/Job.Dat"), std::nullopt);     // two matches
  EXPECT_EQ(findExistingFile(d + "/twin/a.Txt"), std::nullopt);  // two matches
  EXPECT_EQ(findExistingFile(d + "/Scen"), std::nullopt);        // a directory
  EXPECT_EQ(findExistingFile(d + "/missing.sc1"), std::nullopt);
  EXPECT_EQ(findExistingFile(""), std::nullopt);
}

// A failed lookup leaves errno naming the cause, for the message that
// reports it.
TEST(FindExistingFileTest, FailureLeavesTheCauseInErrno) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("job.DAT/inner", "x");
  dir.write("twin/a.txt", "1");
  dir.write("twin/A.TXT", "2");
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
    EXPECT_EQ(findExistingFile(c.name), std::nullopt);
    EXPECT_EQ(errno, c.cause);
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
  EXPECT_FALSE(sameFile(d + "/new.sc1", d + "/New.sc1"));
}

TEST(BinaryFileTest, ReadsShortAtTheEndAndWritesAtOffsets) {
  TempDir dir;
  std::string path = dir.path() + "/f.bin";
  BinaryFile file;
  ASSERT_TRUE(file.create(path));
  ASSERT_TRUE(file.writeAt(0, "abc"));
  ASSERT_TRUE(file.writeAt(5, "z"));
  EXPECT_EQ(file.size(), 6);
  EXPECT_EQ(file.readAt(1, 10), std::string("bc\0\0z", 5));
  EXPECT_EQ(file.readAt(100, 4), "");
  EXPECT_TRUE(file.close());

  BinaryFile directory;
  EXPECT_FALSE(directory.openRead(dir.path()));
  EXPECT_EQ(readSmallFile(path, 2), "ab");
}

}  // namespace
}  // namespace kav
