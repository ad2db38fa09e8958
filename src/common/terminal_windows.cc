// A console window, unlike a terminal, takes no escape sequences on older
// Windows: its screen is cleared through the console functions.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "common/terminal.h"
#include "common/wide_text_windows.h"

namespace kav::terminal {
namespace {

HANDLE handleOf(std::FILE* stream) {
  return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

}  // namespace

bool isTerminal(std::FILE* stream) {
  DWORD mode;
  return GetConsoleMode(handleOf(stream), &mode) != 0;
}

void write(std::FILE* out, std::string_view text) {
  std::fflush(out);  // what went out as bytes comes first
  const std::wstring wide = system::wideText(text);
  HANDLE console = handleOf(out);
  // Older consoles take a limited amount per call.
  constexpr size_t kPiece = 8192;
  for (size_t done = 0; done < wide.size();) {
    const DWORD count = static_cast<DWORD>(std::min(kPiece, wide.size() - done));
    DWORD written = 0;
    if (WriteConsoleW(console, wide.data() + done, count, &written, nullptr) == 0 || written == 0) {
      return;  // console write errors are not fatal
    }
    done += written;
  }
}

void clear(std::FILE* out) {
  std::fflush(out);
  HANDLE console = handleOf(out);
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(console, &info) == 0) return;
  const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
  const COORD home{0, 0};
  DWORD written;
  FillConsoleOutputCharacterA(console, ' ', cells, home, &written);
  FillConsoleOutputAttribute(console, info.wAttributes, cells, home, &written);
  SetConsoleCursorPosition(console, home);
}

void useBinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace kav::terminal
