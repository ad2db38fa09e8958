// Splits the text of an instruction or macro file into items: commas and
// CR LF end items, double quotes enclose them, NULs are dropped, Ctrl-Z or
// the last byte ends the source.
#ifndef KAV_COMMON_INSTRUCTION_SOURCE_H_
#define KAV_COMMON_INSTRUCTION_SOURCE_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace kav {

class InstructionSource {
 public:
  InstructionSource() = default;
  // `name` is the file name as written, for messages; `text` its bytes. A
  // UTF-8 byte-order mark at the start is dropped.
  InstructionSource(std::string name, std::string text);

  const std::string& name() const { return name_; }
  bool isOpen() const { return open_; }
  // True when only the end of the text or a Ctrl-Z remains.
  bool exhausted() const { return pos_ >= end_; }

  // The next item, untrimmed but for the reader's own rules.
  // REQUIRES: !Exhausted().
  std::string readItem();

  // The line (from 1) on which the item last read began. LF, CR LF and a
  // lone CR each end a line, as a text editor shows them.
  int lastItemLine() const { return item_line_; }

  // True when a lone LF has been dropped since the last call (each file
  // reports it once).
  bool takeLoneLfWarning();

 private:
  std::string quotedItem();  // pos_ is just past the opening quote
  void dropLoneLf();         // pos_ is at an LF that no CR precedes
  void countLinesTo(size_t pos);

  std::string name_;
  std::string text_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool open_ = false;
  bool lone_lf_seen_ = false;
  bool lone_lf_reported_ = false;
  size_t lines_counted_to_ = 0;  // line ends before this offset are counted
  int line_ = 1;                 // the line of offset lines_counted_to_
  int item_line_ = 0;
};

// Reads the instruction or macro file `name`, found ignoring case when the
// exact name is missing. A file that cannot be read is an environment error
// naming it and its `role` ("DAT file", "MACro file").
InstructionSource openInstructionFile(const std::string& name, std::string_view role);

}  // namespace kav

#endif  // KAV_COMMON_INSTRUCTION_SOURCE_H_
