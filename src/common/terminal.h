// The console's side that differs between systems: whether a stream is an
// interactive console, how its screen is cleared, and standard streams that
// carry bytes unchanged. One implementation per system (terminal_posix.cc,
// terminal_windows.cc).
#ifndef KAV_COMMON_TERMINAL_H_
#define KAV_COMMON_TERMINAL_H_

#include <cstdio>
#include <string_view>

namespace kav::terminal {

// True for a terminal or console window; false for a file, a pipe or the
// null device.
bool isTerminal(std::FILE* stream);

// Writes `text` to the terminal `out` writes to: as bytes on POSIX systems;
// on Windows as UTF-16 through WriteConsoleW, the bytes read as UTF-8 when
// they are valid UTF-8 and in the ANSI code page otherwise, so that a name
// shows as it was written whatever the console's code page.
void write(std::FILE* out, std::string_view text);

// Clears the screen of the terminal `out` writes to.
void clear(std::FILE* out);

// Makes stdin, stdout and stderr pass "\n", CR and Ctrl-Z through as bytes,
// where the system would translate them.
void useBinaryStandardStreams();

}  // namespace kav::terminal

#endif  // KAV_COMMON_TERMINAL_H_
