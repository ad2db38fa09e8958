// The kavmap command: its words, the files it reads, the map it writes.
#ifndef KAV_KAVMAP_KAVMAP_COMMAND_H_
#define KAV_KAVMAP_KAVMAP_COMMAND_H_

#include <ostream>
#include <string>
#include <vector>

namespace kav {

// Runs kavmap with the words after the program name; returns the exit
// status: 0 done, 1 a bad scenery file or a map name that is an input, 2 bad
// words, 3 a file that cannot be opened, read or written.
int runKavmap(const std::vector<std::string>& words, std::ostream& out, std::ostream& err);

// The map's name when -o gives none: the scenery's name with ".svg" in place
// of its extension, or for two files the later one's with ".diff.svg"; for a
// page ".html" in place of ".svg".
std::string defaultMapName(const std::string& scenery, bool changeMap, bool html = false);

}  // namespace kav

#endif  // KAV_KAVMAP_KAVMAP_COMMAND_H_
