/*
 * Checks buffered reading and writing over a BinaryFile, with a buffer of 8 bytes that is small
 * enough for short texts to cross its bounds. The reader tests compare results with the known
 * text, and one rewrites the file behind the reader to tell held bytes from fresh ones. The writer
 * tests read the file back between calls to see when bytes leave the buffer. Failures must arrive
 * as a status of the right kind, not as empty data.
 */
#include "common/buffered_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "testing/kav_runner.h"

namespace kav {
namespace {

using testing::TempDir;

// No byte occurs twice, so a read from a wrong offset cannot match by chance.
constexpr char kText[] = "0123456789abcdefghij";  // 20 bytes
constexpr size_t kCapacity = 8;

// Opens the file anew, so it sees what was written to the file and not what a writer still holds.
// A file that cannot be opened also gives "".
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Keeps a failed read (nullopt) apart from a successful read of no bytes (""), which the cases at
// and past the end expect.
std::optional<std::string> valueOf(const Result<Bytes>& bytes) {
  if (!bytes) return std::nullopt;
  return *bytes;
}

// A reader with a buffer of kCapacity bytes on the file "f" holding kText.
class BufferedReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_.write("f", kText);
    ASSERT_TRUE(file_.openRead(dir_.path() + "/f"));
  }
  TempDir dir_;
  BinaryFile file_;
  // Declared after file_, which it is built on. It is constructed before SetUp opens that file, so
  // the open must come before the first read.
  BufferedReader reader_{file_, kCapacity};
};

TEST_F(BufferedReaderTest, ReadsLikeTheFileAcrossBufferBoundsAndTheEnd) {
  // In this order, so that reads fall inside, across the end of and before
  // the bytes the buffer holds.
  struct Case {
    int64_t offset;
    size_t count;
    const char* expected;
  };
  // For example, {6, 4} runs past the 8 bytes held from offset 0, {2, 3} then lies before the new
  // ones, and {0, 12} is larger than the buffer. A read over the end is cut short: {17, 5} gives 3
  // bytes.
  const Case cases[] = {
      {0, 3, "012"},  {3, 5, "34567"}, {6, 4, "6789"},
      {9, 0, ""},     {2, 3, "234"},   {0, 12, "0123456789ab"},
      {17, 5, "hij"}, {19, 1, "j"},    {20, 3, ""},
      {25, 1, ""},    {-1, 2, ""},     {12, 8, "cdefghij"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.offset) + "+" + std::to_string(c.count));
    EXPECT_EQ(valueOf(reader_.readAt(c.offset, c.count)), c.expected);
  }
  EXPECT_EQ(reader_.readExactly(18, 2).ok(), true);
  Result<Bytes> past = reader_.readExactly(18, 3);
  ASSERT_FALSE(past.ok());
  EXPECT_EQ(past.status().kind(), FailureKind::kShortRead);
}

// Whatever the buffer holds from the read before, every view is the file's
// bytes there, and an exact view fails exactly when the file ends first.
TEST_F(BufferedReaderTest, EveryViewAfterEveryEarlierReadIsTheFilesBytes) {
  const std::string text = kText;
  // The range check must come first, because substr throws for a start past the end; a count that
  // is too large it simply cuts.
  const auto expected = [&](int64_t offset, size_t count) {
    if (offset < 0 || offset >= static_cast<int64_t>(text.size())) return std::string();
    return text.substr(static_cast<size_t>(offset), count);
  };
  for (int64_t before = -1; before <= 22; ++before) {
    for (int64_t offset = -1; offset <= 22; ++offset) {
      for (size_t count = 0; count <= kCapacity + 2; ++count) {
        SCOPED_TRACE(std::to_string(before) + " then " + std::to_string(offset) + "+" +
                     std::to_string(count));
        // Puts the buffer in a known state; it is repeated before the exact view because the view
        // in between may have moved it.
        ASSERT_TRUE(reader_.viewAt(before, 3).ok());
        Result<std::string_view> view = reader_.viewAt(offset, count);
        ASSERT_TRUE(view.ok());
        EXPECT_EQ(*view, expected(offset, count));
        ASSERT_TRUE(reader_.viewAt(before, 3).ok());
        Result<std::string_view> exact = reader_.viewExactly(offset, count);
        // Offset 19 with count 2 yields only "j", so the exact view must fail. Count 0 is whole at
        // any offset, even -1 or 22.
        const bool whole = expected(offset, count).size() == count;
        ASSERT_EQ(exact.ok(), whole);
        if (whole) {
          EXPECT_EQ(*exact, expected(offset, count));
        } else {
          EXPECT_EQ(exact.status().kind(), FailureKind::kShortRead);
        }
      }
    }
  }
}

// The first read asks for 2 bytes but fills the buffer with 0 to 7. Bytes 2 to 7 then come from
// there, while 6 to 9 are read anew as a whole: "GHIJ", not a mix such as "67IJ".
TEST_F(BufferedReaderTest, ReadsInsideTheBufferDoNotGoToTheFile) {
  EXPECT_EQ(valueOf(reader_.readAt(0, 2)), "01");
  dir_.write("f", "ABCDEFGHIJKLMNOPQRST");             // same inode, new bytes
  EXPECT_EQ(valueOf(reader_.readAt(2, 6)), "234567");  // held since the first read
  EXPECT_EQ(valueOf(reader_.readAt(6, 4)), "GHIJ");    // passes the buffer: read again
}

// A file that was never opened gives an error, unlike a read past the end, which succeeds with no
// bytes.
TEST(BufferedReaderErrorTest, ReadErrorIsReturned) {
  BinaryFile closed;
  BufferedReader reader(closed, kCapacity);
  Result<Bytes> bytes = reader.readAt(0, 4);
  ASSERT_FALSE(bytes.ok());
  EXPECT_EQ(bytes.status().kind(), FailureKind::kSystem);
}

TEST(BufferedWriterTest, WritesInBufferPiecesFromItsOffset) {
  TempDir dir;
  const std::string path = dir.path() + "/out";
  BinaryFile file;
  ASSERT_TRUE(file.create(path));
  ASSERT_TRUE(file.writeAt(0, "HEAD"));
  BufferedWriter writer(file, 4, kCapacity);
  ASSERT_TRUE(writer.append("abc"));
  // 3 + 5 bytes make 8, yet the file still holds only "HEAD": a full buffer waits for the next
  // append or flush.
  ASSERT_TRUE(writer.append("defgh"));  // fills the buffer exactly
  EXPECT_EQ(contents(path), "HEAD");
  // The 8 held bytes must go out before these 11 to keep the order, and none of the 19 stay
  // behind.
  ASSERT_TRUE(writer.append("ijklmnopqrs"));  // larger than the buffer
  EXPECT_EQ(contents(path), "HEADabcdefghijklmnopqrs");
  ASSERT_TRUE(writer.append(""));
  ASSERT_TRUE(writer.append("t"));
  EXPECT_EQ(contents(path), "HEADabcdefghijklmnopqrs");
  ASSERT_TRUE(writer.flush());
  EXPECT_EQ(contents(path), "HEADabcdefghijklmnopqrst");
  ASSERT_TRUE(writer.flush());  // nothing left: writes nothing
  EXPECT_EQ(contents(path), "HEADabcdefghijklmnopqrst");
}

TEST(BufferedWriterTest, WriteFailureSurfacesAtFlushAndStays) {
  TempDir dir;
  dir.write("f", "");
  BinaryFile readOnly;
  ASSERT_TRUE(readOnly.openRead(dir.path() + "/f"));
  BufferedWriter writer(readOnly, 0, kCapacity);
  EXPECT_TRUE(writer.append("abc"));  // only buffered so far
  Status flushed = writer.flush();
  ASSERT_FALSE(flushed.ok());
  EXPECT_EQ(flushed.kind(), FailureKind::kSystem);
  // One byte would fit the buffer, but after a failed flush the writer refuses it at once.
  EXPECT_FALSE(writer.append("d").ok());
  EXPECT_FALSE(writer.flush().ok());
  EXPECT_EQ(contents(dir.path() + "/f"), "");
}

// The destructor does not flush, so a caller must call flush() and check its status before the
// writer goes.
TEST(BufferedWriterTest, UnflushedBytesAreDroppedWhenTheWriterGoes) {
  TempDir dir;
  const std::string path = dir.path() + "/out";
  BinaryFile file;
  ASSERT_TRUE(file.create(path));
  {
    BufferedWriter writer(file, 0, kCapacity);
    ASSERT_TRUE(writer.append("abc"));
  }
  EXPECT_EQ(contents(path), "");
}

}  // namespace
}  // namespace kav
