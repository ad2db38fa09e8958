// make_examples: writes the binary files of the example jobs (the sceneries
// and the library objects) into a folder, as they are committed in
// examples/.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "examples/example_files.h"
#include "testing/program_usage.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "usage: make_examples [DIR]\n"
    "Writes the example sceneries (AREA.SC1, FIELD.SC1) and library files\n"
    "(lib/tower.sc0, lib/hangar.sc0, lib/mast.sc0) into DIR (default: the\n"
    "current directory), replacing files of those names.\n";

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::error_code error;
  // An existing folder is no error here. A real failure gives no message of its own: the file
  // below then cannot be opened, and the check after the close reports it.
  fs::create_directories(path.parent_path(), error);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a disk that fills up only now still fails the check
  // below.
  out.close();
  if (!out) {
    std::fprintf(stderr, "make_examples: cannot write %s\n", path.string().c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = kav::testing::checkProgramWords(argc, argv, kUsage, 0, 1); status >= 0) {
    return status;
  }
  const fs::path dir = argc == 2 ? fs::path(argv[1]) : fs::path(".");
  for (const auto& [name, bytes] : kav::examples::exampleFiles()) {
    if (!writeFile(dir / name, bytes)) return 1;
  }
  return 0;
}
