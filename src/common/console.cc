#include "common/console.h"

#include <algorithm>
#include <string>

#include "common/terminal.h"
#include "common/text_format.h"

namespace kav {

namespace {

// Below 0x20 but tab, and 0x7F: the bytes a terminal acts on.
bool isControlByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// Every text bound for a terminal goes out here, and only here: the one place
// where what a file holds is fitted to the terminal that shows it. Its
// control bytes are shown as "?", so that a job from elsewhere (a comment
// holding an escape sequence) cannot drive the terminal; kav's own line ends,
// bell and clear-screen bytes go out through writeBytes.
void writeToTerminal(std::FILE* terminal, std::string_view text) {
  if (std::none_of(text.begin(), text.end(), isControlByte)) {
    terminal::write(terminal, text);
    return;
  }
  std::string shown(text);
  std::replace_if(shown.begin(), shown.end(), isControlByte, '?');
  terminal::write(terminal, shown);
}

void writeText(std::FILE* stream, bool isTerminal, std::string_view text) {
  if (isTerminal) {
    writeToTerminal(stream, text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stream);
  }
}

// Bytes of kav's own, unchanged everywhere.
void writeBytes(std::FILE* stream, bool isTerminal, std::string_view bytes) {
  if (isTerminal) {
    terminal::write(stream, bytes);
  } else {
    std::fwrite(bytes.data(), 1, bytes.size(), stream);
  }
}

}  // namespace

Console::Console() : Console(stdout, stdin, stderr) {
  out_is_terminal_ = terminal::isTerminal(stdout);
  in_is_terminal_ = terminal::isTerminal(stdin);
  err_is_terminal_ = terminal::isTerminal(stderr);
  // The buffer the C library would find for stdout by asking the system what
  // the stream is, given here, where that is known: buffered by line on a
  // terminal, as the library does, and in any case flushed before every file
  // open and every read of the keyboard.
  static char outBuffer[16 * 1024];
  std::setvbuf(stdout, outBuffer, out_is_terminal_ ? _IOLBF : _IOFBF, sizeof outBuffer);
}

Console::Console(std::FILE* out, std::FILE* in, std::FILE* err)
    : out_(out),
      in_(in),
      err_(err),
      out_is_terminal_(false),
      in_is_terminal_(false),
      err_is_terminal_(false) {}

void Console::write(std::string_view text) { writeText(out_, out_is_terminal_, text); }

void Console::line(std::string_view text) {
  write(text);
  writeBytes(out_, out_is_terminal_, "\n");
}

void Console::bell() { writeBytes(out_, out_is_terminal_, "\a"); }

void Console::clearScreen() {
  if (out_is_terminal_) terminal::clear(out_);
}

void Console::flush() { std::fflush(out_); }

void Console::errorLine(std::string_view text) {
  flush();
  // One write with its line end: stderr is not buffered.
  std::string shown(text);
  if (err_is_terminal_) std::replace_if(shown.begin(), shown.end(), isControlByte, '?');
  shown += '\n';
  writeBytes(err_, err_is_terminal_, shown);
  std::fflush(err_);
}

std::string Console::readLine() {
  flush();
  std::string answer;
  // One byte more than an answer may hold, and its CR: reading stops there,
  // so an input without line ends (/dev/zero) cannot fill the memory.
  constexpr size_t kReadLimit = kMaximumAnswerLength + 2;
  int c;
  while (answer.size() < kReadLimit && (c = std::fgetc(in_)) != EOF && c != '\n') {
    answer.push_back(static_cast<char>(c));
  }
  if (!answer.empty() && answer.back() == '\r') answer.pop_back();
  if (answer.size() > kMaximumAnswerLength) answer.clear();
  if (!in_is_terminal_) line(answer);
  return answer;
}

// kavmap's text, lines of its own with the names given on its command line.
void writeStandardText(std::FILE* stream, std::string_view text) {
  writeBytes(stream, terminal::isTerminal(stream), text);
}

void announceOpening(Console& console, std::string_view name, std::string_view role) {
  console.line("  Attempting to open " + std::string(name) + " (" + std::string(role) + ")");
  // A run that then blocks or dies in the open shows how far it got.
  console.flush();
}

bool confirmProceed(Console& console, std::string_view question) {
  console.bell();
  console.line("");
  console.write(" " + std::string(question) + " Proceed? (Y/N)");
  std::string answer = console.readLine();
  return lowerAscii(trimBlanks(answer)) == "y";
}

}  // namespace kav
