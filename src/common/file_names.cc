/*
 * Completes file names from instructions, each on a fresh copy: "DATA" becomes "DATA\", "main"
 * with ".sc1" becomes "main.sc1", "main.mac" stays as it is.
 */
#include "common/file_names.h"

namespace kav {

std::string ensureTrailingBackslash(std::string_view dir) {
  std::string result(dir);
  if (result.empty() || (result.back() != '\\' && result.back() != '/')) result.push_back('\\');
  return result;
}

std::string withDefaultExtension(std::string_view name, std::string_view extension) {
  std::string result(name);
  if (result.find('.') == std::string::npos) result += extension;
  return result;
}

}  // namespace kav
