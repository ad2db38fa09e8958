// What only a POSIX file system has: names that differ in letter case alone,
// FIFOs, symbolic and hard links.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "common/file_io.h"

#include "testing/temp_dir.h"

namespace kav {
namespace {

using testing::TempDir;

std::optional<std::string> found(std::string_view name) {
  Result<std::string> result = findExistingFile(name);
  if (!result) return std::nullopt;
  return *result;
}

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

// Several matches are said as such, not taken for a missing file.
TEST(FindExistingFileTest, SeveralMatchesAndFifosAreNotFound) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("twin/a.txt", "1");
  dir.write("twin/A.TXT", "2");
  ASSERT_EQ(mkfifo((d + "/pipe.DAT").c_str(), 0600), 0);
  EXPECT_EQ(findExistingFile(d + "/twin/a.Txt").status().cause(),
            "several files match when case is ignored");
  EXPECT_EQ(findExistingFile(d + "/twin/b.txt").status().cause(), "No such file or directory");
  EXPECT_EQ(findExistingFile(d + "/pipe.DAT").status().cause(), "not a regular file");
}

TEST(SameFileTest, HardLinksAreOneFile) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("a.sc1", "a");
  ASSERT_EQ(link((d + "/a.sc1").c_str(), (d + "/hard.sc1").c_str()), 0);
  EXPECT_TRUE(sameFile(d + "/a.sc1", d + "/hard.sc1"));
}

// A name not yet there is compared from the real path of its nearest folder
// that exists: through a link to "..", sub/up/area.sc1 is the AREA.SC1 beside
// sub, in any letter case, and sub/up/.. is the parent of the link's target.
TEST(SameFileTest, LinkedFoldersOnTheWayAreFollowed) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("AREA.SC1", "a");
  dir.write("sub/x", "");
  ASSERT_EQ(symlink("..", (d + "/sub/up").c_str()), 0);
  EXPECT_TRUE(sameFile(d + "/sub/up/area.sc1", d + "/AREA.SC1"));
  EXPECT_TRUE(sameFile(d + "/sub/up/new/../area.sc1", d + "/AREA.SC1"));
  EXPECT_TRUE(
      sameFile(d + "/sub/up/../" + std::filesystem::path(d).filename().string() + "/area.sc1",
               d + "/AREA.SC1"));
  EXPECT_FALSE(sameFile(d + "/sub/area.sc1", d + "/AREA.SC1"));
}

// A file replaced under its name while the run has it open (an editor's
// save renames a new file over the old one) is still named by that name,
// though the name now denotes another file on disk; a hard link to the old
// file names it too.
TEST(NamesFileTest, AFileReplacedUnderItsNameIsStillNamedByIt) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("a.sc1", "old");
  const std::string path = osPath(d + "/a.sc1");
  BinaryFile opened;  // kept open, so that its file number is not reused
  ASSERT_TRUE(opened.openRead(path).ok());
  const FileIdentity identity = opened.identity(path);
  ASSERT_EQ(link(path.c_str(), (d + "/hard.sc1").c_str()), 0);
  dir.write("new.tmp", "new");
  ASSERT_TRUE(replaceFile(osPath(d + "/new.tmp"), path).ok());
  EXPECT_FALSE(denotes(d + "/a.sc1", identity));
  EXPECT_TRUE(namesFile(d + "/a.sc1", identity));
  EXPECT_TRUE(namesFile(d + "/A.SC1", identity));
  EXPECT_TRUE(namesFile(d + "/hard.sc1", identity));
  EXPECT_FALSE(namesFile(d + "/new.tmp", identity));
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

}  // namespace
}  // namespace kav
