// The binary files of the example jobs in examples/: the sceneries they
// work on and the library objects they place. make_examples writes them; a
// test checks that the committed copies are what this code makes.
#ifndef KAV_EXAMPLES_EXAMPLE_FILES_H_
#define KAV_EXAMPLES_EXAMPLE_FILES_H_

#include <map>
#include <string>

namespace kav::examples {

// Every file by its path under examples/ ("AREA.SC1", "lib/mast.sc0"), with
// its bytes.
std::map<std::string, std::string> exampleFiles();

}  // namespace kav::examples

#endif  // KAV_EXAMPLES_EXAMPLE_FILES_H_
