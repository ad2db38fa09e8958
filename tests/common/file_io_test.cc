#include "common/file_io.h"

#include <gtest/gtest.h>
#include <unistd.h>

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
