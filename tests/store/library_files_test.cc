/*
 * Calls the two library-file functions directly, without a run: one turns a library name into a
 * path, the other reads the file at a path, here from a temporary folder.
 */
#include "store/library_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "run/run_state.h"

#include "testing/kav_runner.h"

namespace kav {
namespace {

TEST(LibraryFilePathTest, AddsTheExtensionOnlyToANameWithoutAPoint) {
  EXPECT_EQ(libraryFilePath("lib\\", "tower"), "lib\\tower.sc0");
  EXPECT_EQ(libraryFilePath("lib\\", "tower.obj"), "lib\\tower.obj");
  // The whole name is searched for a point, so the one in the folder part v1.2 is enough to keep
  // the extension off.
  EXPECT_EQ(libraryFilePath("lib\\", "v1.2\\tower"), "lib\\v1.2\\tower");
  EXPECT_EQ(libraryFilePath("", "TOWER"), "TOWER.sc0");
}

TEST(ReadLibraryFileTest, MissingEmptyOrNotARegularFileCountsAsMissing) {
  testing::TempDir dir;
  const std::string& d = dir.path();
  dir.write("LIB/TOWER.SC0", "abc");
  dir.write("empty.sc0", "");
  dir.write("folder.sc0/x", "x");
  // Backslashes and lower case still reach LIB/TOWER.SC0.
  EXPECT_EQ(readLibraryFile(d + "\\lib\\tower.sc0"), "abc");
  EXPECT_EQ(readLibraryFile(d + "/missing.sc0"), std::nullopt);
  EXPECT_EQ(readLibraryFile(d + "/empty.sc0"), std::nullopt);
  EXPECT_EQ(readLibraryFile(d + "/folder.sc0"), std::nullopt);
}

TEST(ReadLibraryFileTest, ReadsNoMoreThanItsLimit) {
  testing::TempDir dir;
  dir.write("big.sc0", std::string(kMaximumLibraryFileRead + 100, 'x'));
  std::optional<Bytes> bytes = readLibraryFile(dir.path() + "/big.sc0");
  ASSERT_TRUE(bytes);
  // A file past the limit is cut to it, not refused.
  EXPECT_EQ(bytes->size(), kMaximumLibraryFileRead);
}

}  // namespace
}  // namespace kav
