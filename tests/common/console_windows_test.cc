// Text on a Windows console: names show as written, read as UTF-8 when they
// are valid UTF-8 and in the ANSI code page otherwise, whatever the console's
// own code page.
#include <gtest/gtest.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "common/terminal.h"

namespace kav {
namespace {

// The characters of row `row` of the console's screen, trailing blanks
// dropped.
std::wstring screenRow(HANDLE console, SHORT row) {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(console, &info) == 0) return L"";
  std::wstring cells(static_cast<size_t>(info.dwSize.X), L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(console, cells.data(), static_cast<DWORD>(cells.size()),
                              COORD{0, row}, &read);
  cells.resize(read);
  cells.erase(cells.find_last_not_of(L' ') + 1);
  return cells;
}

// A screen buffer of the process's console, apart from the one the test's
// own output goes to; none when the process has no console (under wine
// without a terminal).
TEST(WindowsConsoleTest, NamesShowAsWritten) {
  HANDLE screen =
      CreateConsoleScreenBuffer(GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, CONSOLE_TEXTMODE_BUFFER, nullptr);
  DWORD mode;
  if (screen == INVALID_HANDLE_VALUE || GetConsoleMode(screen, &mode) == 0) {
    GTEST_SKIP() << "no console here";
  }
  std::FILE* out = _fdopen(_open_osfhandle(reinterpret_cast<intptr_t>(screen), 0), "wb");
  ASSERT_NE(out, nullptr);
  ASSERT_TRUE(terminal::isTerminal(out));
  const UINT codePage = GetConsoleOutputCP();
  SetConsoleOutputCP(437);  // the OEM code page of an English console
  terminal::write(out, "Z\xC3\xBCrich.sc1 \xE2\x82\xAC\r\n");  // UTF-8
  terminal::write(out, "Z\xFCrich.sc1\r\n");                   // ANSI (1252)
  SetConsoleOutputCP(codePage);
  EXPECT_EQ(screenRow(screen, 0), L"Z\u00FCrich.sc1 \u20AC");
  if (GetACP() == 1252) {
    EXPECT_EQ(screenRow(screen, 1), L"Z\u00FCrich.sc1");
  }
  std::fclose(out);
}

}  // namespace
}  // namespace kav
