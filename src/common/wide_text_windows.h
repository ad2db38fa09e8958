// Windows takes names and console text as UTF-16; kav holds them as bytes.
// Bytes that are valid UTF-8 are read as UTF-8, others in the ANSI code page
// (what DOS-era files and Notepad's "ANSI" hold). A name is decided part by
// part, as its folders and its file name may come from different files. Only
// the _windows.cc files of this folder use this.
#ifndef KAV_COMMON_WIDE_TEXT_WINDOWS_H_
#define KAV_COMMON_WIDE_TEXT_WINDOWS_H_

#include <string>
#include <string_view>

namespace kav::system {

// `text` as UTF-16, decided as a whole.
std::wstring wideText(std::string_view text);

// A name as UTF-16, each part between "\" or "/" decided on its own.
std::wstring wideName(std::string_view name);

// The name as the file calls take it: made absolute with GetFullPathNameW
// (which keeps its handling of CON, NUL and trailing dots and blanks), and
// in the "\\?\" form when that is longer than MAX_PATH allows; as given when
// it is not.
std::wstring systemPath(std::string_view name);

// UTF-16 from the system as UTF-8.
std::string utf8FromWide(std::wstring_view text);

}  // namespace kav::system

#endif  // KAV_COMMON_WIDE_TEXT_WINDOWS_H_
