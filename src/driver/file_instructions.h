// Directory and file-name texts as the file instructions record them.
#ifndef KAV_DRIVER_FILE_INSTRUCTIONS_H_
#define KAV_DRIVER_FILE_INSTRUCTIONS_H_

#include <string>
#include <string_view>

namespace kav {

// The directory with "\" appended unless it already ends in "\" or "/"; an
// empty text gives "\".
std::string ensureTrailingBackslash(std::string_view dir);

// The name with `extension` (".sc1", ".mac") appended when it holds no ".".
std::string withDefaultExtension(std::string_view name, std::string_view extension);

}  // namespace kav

#endif  // KAV_DRIVER_FILE_INSTRUCTIONS_H_
