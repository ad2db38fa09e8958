/*
 * Carries texts between kav's bytes and the UTF-16 of Windows calls. wideText picks the encoding
 * for one text, wideName applies it to each part of a name, and systemPath builds on that to get a
 * path that may exceed MAX_PATH; utf8FromWide and utf8FromAnsi go the other way.
 */
#include "common/wide_text_windows.h"

#include <windows.h>

#include "common/system_file.h"
#include "common/unicode_text.h"

namespace kav::system {
namespace {

// The pointer casts between the two character types below rely on this.
static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 is what Windows calls take");

std::wstring fromUtf16(const std::u16string& units) {
  return std::wstring(reinterpret_cast<const wchar_t*>(units.data()), units.size());
}

std::wstring wideFromAnsi(std::string_view text) {
  // MultiByteToWideChar treats a size of 0 as an error, so empty text never reaches it.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
  return wide;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::wstring wideText(std::string_view text) {
  return isValidUtf8(text) ? fromUtf16(utf16FromUtf8(text)) : wideFromAnsi(text);
}

std::wstring wideName(std::string_view name) {
  std::wstring wide;
  size_t start = 0;
  // With "<=" an empty part after a closing separator still gets its turn, and the break ends the
  // loop there.
  while (start <= name.size()) {
    size_t end = start;
    while (end < name.size() && !isSeparator(name[end])) ++end;
    wide += wideText(name.substr(start, end - start));
    if (end == name.size()) break;
    wide.push_back(static_cast<wchar_t>(name[end]));
    start = end + 1;
  }
  return wide;
}

std::wstring systemPath(std::string_view name) {
  std::wstring wide = wideName(name);
  if (wide.empty() || wide.starts_with(L"\\\\?\\")) return wide;
  const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (needed == 0) return wide;
  std::wstring full(needed, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
  // On success the length leaves out the closing NUL and so is below `needed`; anything else means
  // the path did not fit or the call failed.
  if (length == 0 || length >= needed) return wide;
  full.resize(length);
  // MAX_PATH counts the closing NUL. Devices (\\.\CON) stay as they are.
  if (full.size() < MAX_PATH || full.starts_with(L"\\\\.\\")) return wide;
  // A network path swaps its two leading backslashes for the prefix: \\server\share becomes
  // \\?\UNC\server\share.
  if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::string utf8FromWide(std::wstring_view text) {
  return utf8FromUtf16(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
}

std::string utf8FromAnsi(std::string_view text) { return utf8FromWide(wideFromAnsi(text)); }

}  // namespace kav::system
