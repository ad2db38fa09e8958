// Splits the text of an instruction or macro file into items: commas and
// CR LF end items, double quotes enclose them, NULs are dropped, Ctrl-Z or
// the last byte ends the source. A file is read front to back through a small
// buffer, so a long file takes no more memory than a short one.
#ifndef KAV_COMMON_INSTRUCTION_SOURCE_H_
#define KAV_COMMON_INSTRUCTION_SOURCE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/file_io.h"
#include "common/unicode_text.h"

namespace kav {

class InstructionSource {
 public:
  InstructionSource() = default;
  // `name` is the file name as written, for messages; `text` its bytes. A
  // UTF-8 byte-order mark at the start is dropped; after a UTF-16 one (FF FE,
  // FE FF) the text is read as UTF-16, turned into UTF-8.
  InstructionSource(std::string name, std::string text);
  // The same for an open file, read as the items are; a read error is an
  // environment error naming `name` and its `role`. `identity` is the file's
  // as it was opened.
  InstructionSource(std::string name, std::string_view role, BinaryFile file,
                    FileIdentity identity);

  const std::string& name() const { return name_; }
  // The file read, as it was opened; empty for a text given as such.
  const FileIdentity& identity() const { return identity_; }
  bool isOpen() const { return open_; }
  // True when only the end of the text or a Ctrl-Z remains.
  bool exhausted() { return atEnd(); }

  // The next item, untrimmed but for the reader's own rules.
  // REQUIRES: !exhausted().
  std::string readItem();

  // The line (from 1) on which the item last read began. LF, CR LF and a
  // lone CR each end a line, as a text editor shows them.
  int lastItemLine() const { return item_line_; }

  // Whether the item last read was in double quotes, and whether its closing
  // quote was missing (the item then ran to the end of the text or item).
  bool lastItemQuoted() const { return item_quoted_; }
  bool lastItemUnclosed() const { return item_unclosed_; }

  // True when a lone LF has been dropped since the last call (each file
  // reports it once).
  bool takeLoneLfWarning();

  // How names in this file are read where the system needs to know (on
  // Windows), decided once for the whole file: as UTF-8 when it has a
  // byte-order mark (UTF-16 is read as UTF-8) or all its bytes are valid
  // UTF-8, else in the ANSI code page. A read error is an environment error.
  bool namesInUtf8();
  // `item`, a file or directory name read from this file, in the form file
  // access takes it (nameFromText of file_io.h).
  std::string fileName(std::string item);

 private:
  // Makes at least `count` bytes from pos_ on available, unless the text
  // ends first; false then.
  bool have(size_t count) { return text_.size() - pos_ >= count || fill(count); }
  // have's reading part: reads on until `count` bytes are held or the file
  // ends.
  bool fill(size_t count);
  bool atEnd() { return !have(1) || text_[pos_] == kCtrlZ; }
  // The byte after the current one, or 0 at the end.
  char next();
  // Steps over the current byte, counting the line it ends.
  void advance();
  // Reads the rest as UTF-16 after its byte-order mark.
  void useMark(const ByteOrderMark& mark);
  // The text of the file's bytes, UTF-8 from UTF-16 where the mark said so.
  std::string decoded(std::string_view bytes, bool last);
  std::string quotedItem();  // just past the opening quote
  void dropLoneLf();         // at an LF that no CR precedes

  static constexpr char kCtrlZ = 26;

  std::string name_;
  std::string role_;
  BinaryFile file_;
  FileIdentity identity_;
  int64_t file_offset_ = 0;  // of the byte after text_'s last
  bool file_ended_ = true;
  std::optional<Utf16Decoder> utf16_;  // for a file marked as UTF-16
  TextMark mark_ = TextMark::kNone;
  std::optional<bool> names_in_utf8_;  // once decided
  std::string text_;                   // the bytes not yet consumed start at pos_
  size_t pos_ = 0;
  bool open_ = false;
  bool lone_lf_seen_ = false;
  bool lone_lf_reported_ = false;
  int line_ = 1;  // the line of the current byte
  int item_line_ = 0;
  bool item_quoted_ = false;
  bool item_unclosed_ = false;
};

// Opens the instruction or macro file `name`, found ignoring case when the
// exact name is missing. A file that cannot be opened or read is an
// environment error naming it and its `role` ("DAT file", "MACro file").
InstructionSource openInstructionFile(const std::string& name, std::string_view role,
                                      const CurrentFolder& folder = CurrentFolder());

}  // namespace kav

#endif  // KAV_COMMON_INSTRUCTION_SOURCE_H_
