// What only a Windows file system has: names that find a file whatever their
// letter case, device names, and files shared for deletion while open.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/file_io.h"

#include "testing/kav_runner.h"
#include "testing/temp_dir.h"

namespace kav {
namespace {

using testing::readFile;
using testing::TempDir;

TEST(WindowsFileTest, LetterCaseNamesOneFile) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("Scen/AREA.SC1", "a");
  EXPECT_TRUE(findExistingFile(d + "\\scen\\area.sc1").ok());
  EXPECT_TRUE(sameFile(d + "/Scen/AREA.SC1", d + "\\SCEN\\area.sc1"));
  EXPECT_FALSE(sameFile(d + "/Scen/AREA.SC1", d + "/Scen/OTHER.SC1"));
}

TEST(WindowsFileTest, DevicesAreNoRegularFiles) {
  BinaryFile file;
  EXPECT_EQ(file.openRead("NUL").cause(), "not a regular file");
  EXPECT_FALSE(file.openReadWrite("CON").ok());  // no console under a test
  EXPECT_FALSE(findExistingFile("NUL").ok());
}

// The sibling renamed over the output replaces it; a file kav holds open can
// still be removed, as the handler of Ctrl-C removes the sibling.
TEST(WindowsFileTest, RenameReplacesAndOpenFilesCanBeRemoved) {
  TempDir dir;
  const std::string& d = dir.path();
  dir.write("out.sc1", "old");
  BinaryFile sibling;
  ASSERT_TRUE(sibling.createNew(d + "/out.sc1.kav-1"));
  ASSERT_TRUE(sibling.writeAt(0, "new"));
  ASSERT_TRUE(sibling.close());
  ASSERT_TRUE(replaceFile(d + "/out.sc1.kav-1", d + "/out.sc1"));
  EXPECT_EQ(readFile(d + "/out.sc1"), "new");
  EXPECT_FALSE(std::filesystem::exists(d + "/out.sc1.kav-1"));

  BinaryFile held;
  ASSERT_TRUE(held.openRead(d + "/out.sc1"));
  EXPECT_TRUE(removeFile(d + "/out.sc1"));
}

}  // namespace
}  // namespace kav
