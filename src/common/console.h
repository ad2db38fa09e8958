// The text console: lines to stdout, the bell, clearing the screen, the one
// keyboard input there is, a line typed as the answer to a question, and the
// lines for stderr.
#ifndef KAV_COMMON_CONSOLE_H_
#define KAV_COMMON_CONSOLE_H_

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

class Console {
 public:
  static constexpr size_t kMaximumAnswerLength = 256;

  // Uses stdout, stdin and stderr. Write errors are ignored: a closed pipe
  // must not cut a save short (installSignalHandlers ignores SIGPIPE). The
  // streams carry bytes unchanged from openClosedStandardDescriptors on.
  Console();
  // Any streams, none of them a terminal (in-process runs, tests).
  Console(std::FILE* out, std::FILE* in, std::FILE* err = stderr);

  // Text, which may come from a file: to a terminal its control bytes
  // (below 0x20 but tab, and 0x7F) are shown as "?"; to a file or a pipe it
  // goes unchanged. The line end, the bell and the clear-screen bytes are
  // kav's own and always go out as they are.
  void write(std::string_view text);  // without ending the line
  void line(std::string_view text);   // text, then the line end
  void bell();
  void clearScreen();  // only when the output is a terminal
  void flush();
  // A line for stderr: the console is flushed first, so the two read in
  // order where they share a terminal, and the line is flushed at once.
  void errorLine(std::string_view text);

  // One line from the input, without its line end (LF or CR LF). End of
  // input, a read error or a line longer than kMaximumAnswerLength bytes
  // gives "" (the rest of a longer line is left unread). When the input is
  // not a terminal the answer is echoed, so a transcript reads as in a
  // terminal.
  std::string readLine();

 private:
  std::FILE* out_;
  std::FILE* in_;
  std::FILE* err_;
  // Whether stdin and stderr are terminals is asked when first needed (a run
  // may read no answer).
  bool inIsTerminal();
  bool errIsTerminal();

  bool out_is_terminal_;
  std::optional<bool> in_is_terminal_;
  std::optional<bool> err_is_terminal_;
};

// Writes `text` to a standard stream: to a terminal in its encoding, to a
// file or a pipe as bytes; line ends and all as they are. Errors are ignored,
// as the console's are.
void writeStandardText(std::FILE* stream, std::string_view text);

// The line that names a file just before it is opened:
// "  Attempting to open " + name + " (" + role + ")", flushed.
void announceOpening(Console& console, std::string_view name, std::string_view role);

// The Y/N dialogue: bell, an empty line, " " + question + " Proceed? (Y/N)",
// then the answer; true only for "y" after trimming blanks, in any case.
bool confirmProceed(Console& console, std::string_view question);

}  // namespace kav

#endif  // KAV_COMMON_CONSOLE_H_
