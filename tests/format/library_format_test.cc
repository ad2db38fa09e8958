/*
 * Checks how a library file is split into image, record and patch table, and how patch bytes are
 * stored in an image. The file opens with a word T; the record runs from byte 2 up to T, and the
 * table starts at T and has to reach an end entry. Parsing keeps targets outside the image as they
 * stand, since writePatch applies the bounds.
 */
#include "format/library_format.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testing/library_builder.h"
#include "testing/scenery_builder.h"

namespace kav {
namespace {

using testing::LibraryBuilder;
using testing::Record;

const std::string kRecord = Record(9, 10).byte(9, 0x77).bytes();

// T is 2 + 10 = 12 here, so the image is bytes 0 to 12 and its last byte is already the first byte
// of the table.
TEST(ParseLibraryFileTest, ImageIsTheFirstTPlusOneBytesAndTheTableItsEntries) {
  std::string file = LibraryBuilder(kRecord).patch('N', 5).patch(12, -1).patch(0, 32767).build();
  std::optional<LibraryFile> library = parseLibraryFile(file);
  ASSERT_TRUE(library);
  EXPECT_EQ(library->image, file.substr(0, 13));
  EXPECT_EQ(libraryRecord(*library), kRecord);
  ASSERT_EQ(library->patches.size(), 3u);
  EXPECT_EQ(library->patches[0].code, 'N');
  EXPECT_EQ(library->patches[0].target, 5);
  EXPECT_EQ(library->patches[1].code, 12);
  EXPECT_EQ(library->patches[1].target, -1);
  EXPECT_EQ(library->patches[2].code, 0);
  EXPECT_EQ(library->patches[2].target, 32767);
}

TEST(ParseLibraryFileTest, ATableStartingWithTheEndHasNoPatches) {
  std::optional<LibraryFile> library = parseLibraryFile(LibraryBuilder(kRecord).build());
  ASSERT_TRUE(library);
  EXPECT_TRUE(library->patches.empty());
  EXPECT_EQ(libraryRecord(*library), kRecord);
}

// T has to be at least 5, the word plus a 3-byte record, and less than the file length, so that
// the table has a byte to start with.
TEST(ParseLibraryFileTest, RefusesFramesThatCannotHoldTheirRecordOrTable) {
  const std::string good = LibraryBuilder(kRecord).build();  // 13 bytes, T = 12
  struct Case {
    const char* what;
    std::string file;
  };
  const Case cases[] = {
      {"empty", ""},
      {"one byte", "\x05"},
      {"T below 5", LibraryBuilder(kRecord).claimedTableOffset(4).build()},
      {"T negative", LibraryBuilder(kRecord).claimedTableOffset(-3).build()},
      {"T at the length", LibraryBuilder(kRecord).claimedTableOffset(13).build()},
      {"T past the end", LibraryBuilder(kRecord).claimedTableOffset(32767).build()},
      {"no end entry", LibraryBuilder(kRecord).patch('N', 5).withoutEnd().build()},
      {"table cut inside an entry", good.substr(0, 12) + "N\x05"},
      {"entries but no end",
       LibraryBuilder(kRecord).patch('h', 5).patch('h', 7).withoutEnd().build()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(parseLibraryFile(c.file), std::nullopt);
  }
  // The smallest frame: a 3-byte record and the end right behind it.
  std::optional<LibraryFile> smallest = parseLibraryFile(std::string("\x05\x00>\x03\x00\xFF", 6));
  ASSERT_TRUE(smallest);
  // T = 5 leaves bytes 2 to 4 for the record. The explicit length keeps its closing zero byte,
  // which would otherwise end the C string.
  EXPECT_EQ(libraryRecord(*smallest), std::string(">\x03\x00", 3));
}

// Byte i goes to target + i, and each byte is judged alone: at target -1 the W falls before the
// image while XYZ land on 0 to 2. The image keeps its size.
TEST(WritePatchTest, DropsEveryByteOutsideTheImage) {
  struct Case {
    int target;
    const char* expected;
  };
  // Image "abcdef": offsets 0..5 (T = 5).
  const Case cases[] = {
      {0, "WXYZef"}, {3, "abcWXY"},  // T - 2: the last two land on T - 1 and T
      {5, "abcdeW"}, {6, "abcdef"}, {-1, "XYZdef"}, {-4, "abcdef"}, {-32768, "abcdef"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    Bytes image = "abcdef";
    writePatch(image, c.target, "WXYZ");
    EXPECT_EQ(image, c.expected);
  }
}

}  // namespace
}  // namespace kav
