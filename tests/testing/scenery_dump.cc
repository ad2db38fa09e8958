/*
 * Walks a scenery file from its header through its nine sections and writes what it finds as lines
 * of text. dumpScenery checks the frame of a record before it hands the slice to recordLine, which
 * picks a layout by class and tag and passes shape records on to the command printer. There
 * commandLength sizes a command and commandToken prints it, so the two must agree on the codes.
 * The helpers share no state, and a position or range that would pass the record's end is printed
 * as "-".
 */
#include "testing/scenery_dump.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "common/little_endian.h"

#include "format/scenery_format.h"

namespace kav::testing {
namespace {

// Indexed by class number 1-9; entry 0 only fills the gap.
constexpr const char* kClassNames[10] = {"",     "navaid", "polygon",  "river", "road",
                                         "line", "runway", "mountain", "gate",  "building"};
constexpr size_t kHeaderFieldsEnd = 34;  // the centre fields end here
constexpr size_t kHeadEnd = 23;          // shape records: commands from here on

std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a byte such as 0xE2 held in a signed char would give a negative
  // index into kDigits.
  for (unsigned char c : bytes) {
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

std::string num(int64_t v) { return std::to_string(v); }

// The coordinate at `at` as a position, or "-" when the bytes are missing.
// Decoded here rather than by the program's own function, on purpose.
std::string coordinate(std::string_view rec, size_t at) {
  if (at + 4 > rec.size()) return "-";
  // The code is a signed 16.16 fixed-point distance from 16384: bytes 00 00 00 C0 are -16384 and
  // give position 0.
  double value = signedLongAt(rec, at) / 65536.0 + 16384;
  // Codes below -16384 stand for the upper end of the range: 00 00 00 80 gives -32768 + 16384 =
  // -16384, which wraps to 49152.
  if (value < 0) value += 65536;
  char text[40];
  // Seventeen significant digits tell any two doubles apart, so codes that differ in the last bit
  // still print differently.
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

std::string signedWord(std::string_view rec, size_t at) {
  return at + 2 > rec.size() ? "-" : num(signedWordAt(rec, at));
}

// Asks only for the three fixed bytes; the two tag letters may be cut off, and recordLine then
// prints fewer or none.
bool isTagged(std::string_view rec) {
  return rec.size() > kTagOffset + 2 && byteAt(rec, kTagOffset) == 0x0B &&
         byteAt(rec, kTagOffset + 1) == 0x05 && byteAt(rec, kTagOffset + 2) == 0x00;
}

// Two tag bytes as letters, or as "#" and hex when either is not printable.
std::string tagText(std::string_view two) {
  for (unsigned char c : two) {
    // A space counts as unprintable too, since it would blur the fields of the line: the bytes 41
    // 20 print as "#4120".
    if (c <= ' ' || c > '~') return "#" + hex(two);
  }
  return std::string(two);
}

// Total length of the command at p, 0 when the code is unknown.
size_t commandLength(std::string_view rec, size_t p) {
  // The top bit is a mark and not part of the code, so 0xA5 has the length of 0x25. REQUIRES: p <
  // rec.size().
  switch (byteAt(rec, p) % 128) {
    case 0x0B:  // skip: five bytes as a tag, else a jump over the commands behind it
      // When the operand itself is cut off the answer is 3, more than the bytes left, so the
      // caller reports a short command.
      return p + 3 <= rec.size() && signedWordAt(rec, p + 1) == 5 ? 5 : 3;
    case 0x12:
      return 2;
    case 0x23:
      return 7;
    case 0x25:
    case 0x40:
    case 0x41:
      return 5;
    case 0x29:
    case 0x2F:
      return 1;
    case 0x2A:
      return 14;
    default:
      return 0;
  }
}

// The token of a known command whose bytes all lie in `c`.
std::string commandToken(std::string_view c) {
  // Operands read with w are signed; u is for those shown unsigned, such as the 738 that E2 02
  // makes in a colour command.
  auto w = [&](size_t at) { return num(signedWordAt(c, at)); };
  auto u = [&](size_t at) { return num(wordAt(c, at)); };
  std::string mark = byteAt(c, 0) >= 0x80 ? "^" : "";
  switch (byteAt(c, 0) % 128) {
    case 0x0B:
      // commandLength gives this code five bytes only when its operand is 5, so the size alone
      // tells a tag from a skip.
      return mark + (c.size() == 5 ? "tag(" + tagText(c.substr(3)) + ")" : "skip(" + w(1) + ")");
    case 0x12:
      return mark + "col2(" + num(byteAt(c, 1)) + ")";
    case 0x23:
      return mark + "time(" + w(1) + "," + u(3) + "=" + w(5) + ")";
    case 0x25:
      return mark + "col(" + u(1) + "=" + w(3) + ")";
    case 0x2A:
      return mark + "dots(" + w(1) + "," + w(3) + "," + w(5) + ";" + w(7) + "," + w(9) + "," +
             w(11) + ";" + num(byteAt(c, 13)) + ")";
    case 0x40:
      return mark + "move(" + w(1) + "," + w(3) + ")";
    case 0x41:
      return mark + "draw(" + w(1) + "," + w(3) + ")";
    // A code added to commandLength but not to this switch would end up here and lose its
    // operands.
    default: {  // the one-byte commands
      const char code = static_cast<char>(byteAt(c, 0) % 128);
      return mark + "x" + hex(std::string_view(&code, 1));
    }
  }
}

// The commands of a shape record from offset p to its end.
std::string commands(std::string_view rec, size_t p) {
  std::string out = "cmds:";
  while (p < rec.size()) {
    const size_t length = commandLength(rec, p);
    // Length 0 has to end the list, as p would not move on and the loop would not finish.
    if (length == 0) return out + " ?" + hex(rec.substr(p));
    if (length > rec.size() - p) return out + " short(" + hex(rec.substr(p)) + ")";
    out += " " + commandToken(rec.substr(p, length));
    p += length;
  }
  return out;
}

// A tagged navaid's upper coordinate word plus 0x4000, taken as signed.
std::string navaidWord(std::string_view rec, size_t at) {
  if (at + 2 > rec.size()) return "-";
  // The sum wraps at 16 bits before it is taken as signed: 0x1000 gives 0x5000 = 20480, 0x5000
  // gives 0x9000 = -28672.
  return num(static_cast<int16_t>(static_cast<uint16_t>(wordAt(rec, at) + 0x4000)));
}

// REQUIRES: rec.size() >= 3 (a whole record frame).
std::string recordLine(int k, int i, size_t at, std::string_view rec) {
  const bool tagged = isTagged(rec);
  // A gate has a command list only when tagged; other gates are shown as plain hex.
  const bool shape = (k >= 2 && k <= 5) || (k == 8 && tagged);
  std::string s = "record " + num(k) + "." + num(i) + " @" + num(at) + " len=" + num(rec.size());
  if (k == 1 && tagged) {
    s += " N=" + navaidWord(rec, 3) + " E=" + navaidWord(rec, 5) + " freq=";
    // The hex digits are read as decimal ones behind a fixed leading 1: 0x17 at 32 and 0x30 at 31
    // print as 117.30. Size 33 is the least that holds both bytes.
    s += rec.size() > 32 ? "1" + hex(rec.substr(32, 1)) + "." + hex(rec.substr(31, 1)) : "-";
  } else {
    // A tagged gate keeps its position where a polygon does.
    const PositionFields f = k == 8 && tagged ? positionFieldsOf(2) : positionFieldsOf(k);
    s += " E=" + coordinate(rec, f.east) + " N=" + coordinate(rec, f.north);
  }
  s += " R=" + signedWord(rec, kRangeOffset);
  // A tagged record's colour byte is part of what was written in its place.
  const int colour = colourByteOffset(k);
  if (tagged) {
    s += " tag=" + tagText(rec.substr(kTagOffset + 3, 2));
  } else if (colour >= 0 && static_cast<size_t>(colour) < rec.size()) {
    s += " colour=" + num(byteAt(rec, colour));
  }
  if (!shape) return s + " hex@3=" + hex(rec.substr(3));
  // A record may end before offset 23; the minimum keeps the slice inside it, so ten bytes show a
  // head of seven and an empty command list.
  s += " head=" + hex(rec.substr(3, std::min(rec.size(), kHeadEnd) - 3));
  return s + " " + commands(rec, kHeadEnd);
}

void line(std::string& out, const std::string& text) {
  out += text;
  out += '\n';
}

}  // namespace

std::string dumpScenery(std::string_view bytes) {
  std::string out;
  const size_t size = bytes.size();
  line(out, "file " + num(size) + " bytes");
  // The fixed header fields below are read without further checks, which this test makes possible.
  if (size < kHeaderFieldsEnd) {
    line(out, "truncated header: " + num(size) + " bytes, its fields need 34");
    return out;
  }
  line(out, "header size " + num(wordAt(bytes, kFileSizeOffset)));
  line(out, "header pad " + hex(bytes.substr(2, 6)));
  for (int k = 1; k <= 9; ++k) {
    line(out, "header section " + num(k) + " " + kClassNames[k] + " @" +
                  num(wordAt(bytes, sectionOffsetField(k))));
  }
  line(out, "header centre E=" + coordinate(bytes, kCentreEastOffset) +
                " N=" + coordinate(bytes, kCentreNorthOffset));
  // The offset comes from the file and may be anything: it is cut to the size, and the rest is
  // printed only when it lies beyond 34, so the subtraction cannot wrap.
  const size_t first = std::min<size_t>(wordAt(bytes, sectionOffsetField(1)), size);
  if (first > kHeaderFieldsEnd) {
    line(out, "header rest " + hex(bytes.substr(kHeaderFieldsEnd, first - kHeaderFieldsEnd)));
  }

  for (int k = 1; k <= 9; ++k) {
    // A section starts where the header says, not behind the marker before it, so p can be past
    // the end and is tested before each read.
    size_t p = wordAt(bytes, sectionOffsetField(k));
    const std::string name = num(k) + " " + kClassNames[k];
    line(out, "section " + name + " @" + num(p));
    for (int i = 1;; ++i) {
      const std::string where = num(k) + "." + num(i) + " @" + num(p);
      if (p >= size) {
        line(out,
             "truncated: section " + name + " has no end marker before the end at " + num(size));
        return out;
      }
      const auto lead = static_cast<unsigned char>(bytes[p]);
      if (lead == kEndMarker) {
        line(out, "end " + num(k) + " @" + num(p));
        break;
      }
      if (lead != kLeadByte) {
        line(out, "bad lead byte 0x" + hex(bytes.substr(p, 1)) + " at record " + where);
        return out;
      }
      if (p + 3 > size) {
        line(out, "truncated: record " + where + " has no length word");
        return out;
      }
      const int length = signedWordAt(bytes, p + 1);
      // Also catches zero and negative lengths, which would keep p in place or move it back, and
      // meets recordLine's precondition.
      if (length < 3) {
        line(out, "bad length " + num(length) + " of record " + where);
        return out;
      }
      if (p + length > size) {
        line(out, "truncated: record " + where + " len=" + num(length) + " runs past the end at " +
                      num(size));
        return out;
      }
      line(out, recordLine(k, i, p, bytes.substr(p, length)));
      p += length;
    }
  }
  return out;
}

}  // namespace kav::testing
