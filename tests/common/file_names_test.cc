/*
 * Checks how directory names gain a closing separator and file names a default extension, each
 * only when lacking one.
 */
#include "common/file_names.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(DirectoryNamesTest, TrailingSeparatorAndDefaultExtension) {
  EXPECT_EQ(ensureTrailingBackslash("c:\\out"), "c:\\out\\");
  EXPECT_EQ(ensureTrailingBackslash("c:\\out\\"), "c:\\out\\");
  // A forward slash already counts as a separator, so no backslash is added after it.
  EXPECT_EQ(ensureTrailingBackslash("scen/"), "scen/");
  EXPECT_EQ(ensureTrailingBackslash(""), "\\");
  EXPECT_EQ(withDefaultExtension("area", ".sc1"), "area.sc1");
  EXPECT_EQ(withDefaultExtension("area.old", ".sc1"), "area.old");
  EXPECT_EQ(withDefaultExtension("tower.dat", ".mac"), "tower.dat");
  EXPECT_EQ(withDefaultExtension("..\\tower", ".mac"), "..\\tower");  // any "." counts
}

}  // namespace
}  // namespace kav
