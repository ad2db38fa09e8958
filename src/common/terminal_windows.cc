// A console window, unlike a terminal, takes no escape sequences on older
// Windows: its screen is cleared through the console functions.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "common/terminal.h"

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
