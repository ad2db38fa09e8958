// Prints a scenery (.sc1) file as stable text for golden tests, one line per
// header field and per record, so that a failing comparison names the record
// and field that differ. Test-only: it reads the bytes on its own and shares
// nothing with the program's save or index, so one bug cannot hide itself in
// both.
//
//   file 123 bytes
//   header size 123
//   header section 2 polygon @46
//   section 2 polygon @46
//   record 2.1 @46 len=40 E=16384 N=20000 R=20 colour=4 head=... cmds: col(738=4) ...
//   end 2 @86
//
// A record line holds the position fields, the range word, the tag text of a
// tagged record or else the colour byte of a class that has one. Polygons,
// rivers, roads, lines and tagged gates then list their commands from offset
// 23 on as short tokens ("^" marks a code with its top bit set; a skip other
// than the five-byte tag is shown as skip(n) and the commands it passes over
// are listed after it); an unknown code ends the list with "?" and the rest
// in hex, a command cut off by the record's end with short(hex). Other classes
// show their bytes from offset 3 on as hex. A corrupt frame (truncated header,
// bad lead byte, bad length, record past the end, missing end marker) gives
// one line saying so and ends the dump; nothing is ever read out of bounds.
#ifndef KAV_TESTS_TESTING_SCENERY_DUMP_H_
#define KAV_TESTS_TESTING_SCENERY_DUMP_H_

#include <string>
#include <string_view>

namespace kav::testing {

std::string dumpScenery(std::string_view bytes);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_SCENERY_DUMP_H_
