// DOS-style file-name texts as instructions give them: a directory's
// trailing "\" and a name's default extension.
#ifndef KAV_COMMON_FILE_NAMES_H_
#define KAV_COMMON_FILE_NAMES_H_

#include <string>
#include <string_view>

namespace kav {

// The directory with "\" appended unless it already ends in "\" or "/"; an
// empty text gives "\".
std::string ensureTrailingBackslash(std::string_view dir);

// The name with `extension` (".sc1", ".mac", ".sc0") appended when it holds
// no ".".
std::string withDefaultExtension(std::string_view name, std::string_view extension);

}  // namespace kav

#endif  // KAV_COMMON_FILE_NAMES_H_
