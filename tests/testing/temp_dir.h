// A temporary directory for a test, gone with everything in it at its end.
#ifndef KAV_TESTS_TESTING_TEMP_DIR_H_
#define KAV_TESTS_TESTING_TEMP_DIR_H_

#include <filesystem>
#include <string>
#include <string_view>

namespace kav::testing {

// A directory that is removed with everything in it when it goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes a file (creating folders on its relative path, UTF-8).
  void write(const std::string& name, const std::string& bytes) const;
  // Makes a FIFO of that relative name; false where there are none (Windows).
  bool makeFifo(const std::string& name) const;

 private:
  std::string path_;
};

// A path from a UTF-8 name and back, so that names the tests write read the
// same on every system (std::string paths take the ANSI code page on
// Windows).
std::filesystem::path utf8Path(std::string_view name);
std::string utf8Name(const std::filesystem::path& path);

// True when the system's temporary folder tells apart names that differ in
// letter case alone, as POSIX file systems do and Windows ones do not.
bool tempFolderKeepsLetterCase();

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_TEMP_DIR_H_
