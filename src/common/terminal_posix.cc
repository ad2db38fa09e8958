#include <unistd.h>

#include "common/terminal.h"

namespace kav::terminal {

bool isTerminal(std::FILE* stream) { return isatty(fileno(stream)) == 1; }

void write(std::FILE* out, std::string_view text) { std::fwrite(text.data(), 1, text.size(), out); }

void clear(std::FILE* out) { std::fputs("\x1b[H\x1b[2J", out); }

void useBinaryStandardStreams() {}

}  // namespace kav::terminal
