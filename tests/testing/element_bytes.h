// The commands of line and road bodies, written out for test fixtures and
// expectations, independently of the program's own builders.
#ifndef KAV_TESTS_TESTING_ELEMENT_BYTES_H_
#define KAV_TESTS_TESTING_ELEMENT_BYTES_H_

#include <string>

namespace kav::testing {

// A little-endian word.
std::string word(int v);
// A point command: code (64/192 start point, 65 segment), two signed words.
std::string point(int code, int a, int b);
// A dotted-line command from (a0, b0) to (a1, b1) with n dots.
std::string dotted(int a0, int b0, int a1, int b1, int n);

// A line record (class 5) of 23 head bytes with `range` at 7-8, the colour
// command 0x12 `colour`, then `body`; its length word set.
std::string lineRecord(int colour, const std::string& body, int range = 0);

// `line` (a line record) with its reference point set to (east, north).
std::string placedLine(std::string line, double east, double north);

}  // namespace kav::testing

#endif  // KAV_TESTS_TESTING_ELEMENT_BYTES_H_
