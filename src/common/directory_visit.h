// Enters a directory and goes back to where the process was when it goes.
#ifndef KAV_COMMON_DIRECTORY_VISIT_H_
#define KAV_COMMON_DIRECTORY_VISIT_H_

#include <string>

namespace kav {

class DirectoryVisit {
 public:
  DirectoryVisit();
  // Aborts when the directory it left cannot be entered again: the caller
  // would go on working elsewhere.
  ~DirectoryVisit();
  DirectoryVisit(const DirectoryVisit&) = delete;
  DirectoryVisit& operator=(const DirectoryVisit&) = delete;

  // "" when the directory (an operating-system path) is entered, else the
  // cause.
  std::string enter(const std::string& path);

 private:
  int saved_ = -1;         // a descriptor of the directory left
  std::string savedPath_;  // its path, where descriptors cannot enter one
  bool entered_ = false;
};

}  // namespace kav

#endif  // KAV_COMMON_DIRECTORY_VISIT_H_
