// A temporary directory for a test, gone with everything in it at its end.
#ifndef KAV_TESTS_TESTING_TEMP_DIR_H_
#define KAV_TESTS_TESTING_TEMP_DIR_H_

#include <string>

namespace kav::testing {

// A directory that is removed with everything in it when it goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  // Writes a file (creating folders on its relative path).
  void write(const std::string& name, const std::string& bytes) const;

 private:
  std::string path_;
};

// True when the system's temporary folder tells apart names that differ in
// letter case alone, as POSIX file systems do and Windows ones do not.
bool tempFolderKeepsLetterCase();

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_TEMP_DIR_H_
