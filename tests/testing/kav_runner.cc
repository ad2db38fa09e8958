/*
 * Runs kav once in a directory and turns what it leaves behind into a KavRun. runKav fills a
 * temporary directory and passes it to runKavIn, which writes the input file, starts the words
 * from kavCommand through runInDirectory and then reads the captured streams and files back. The
 * KavRun members take the stderr text apart and look files up. The remaining helpers make input
 * bytes, count text and read the committed examples.
 */
#include "testing/kav_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "common/unicode_text.h"

#include "testing/kav_runner_system.h"

namespace kav::testing {

namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program a run starts and the words before kav's own: the kav built
// with the tests, or the one KAV_TEST_BINARY names, started through the
// program KAV_TEST_WRAPPER names when it is set (wine for kav.exe).
std::vector<std::string> kavCommand(const std::string& args) {
  const char* binary = std::getenv("KAV_TEST_BINARY");
  const char* wrapper = std::getenv("KAV_TEST_WRAPPER");
  std::vector<std::string> command;
  // A variable set to the empty string counts as unset. The wrapper becomes one word, blanks
  // included, while `args` is split and knows no quoting.
  if (wrapper != nullptr && *wrapper != '\0') command.emplace_back(wrapper);
  command.emplace_back(binary != nullptr && *binary != '\0' ? binary : KAV_BINARY);
  std::istringstream split(args);
  for (std::string word; split >> word;) command.push_back(word);
  return command;
}

std::string KavRun::summary() const {
  static const std::regex kSummary(
      "kav: .*: [0-9]+ actions, [0-9]+ changed, [0-9]+ added, [0-9]+ deleted, [0-9]+ skipped\n");
  // The search starts before the final line end, so it finds the one that ends the line before: in
  // "a\nb\n" it starts at 2, finds 1, and the last line is "b\n". A single line gives npos and is
  // taken from 0.
  const size_t start = stderrText.rfind('\n', stderrText.size() < 2 ? 0 : stderrText.size() - 2);
  const std::string last = stderrText.substr(start == std::string::npos ? 0 : start + 1);
  return std::regex_match(last, kSummary) ? last.substr(0, last.size() - 1) : "";
}

std::string KavRun::warnings() const {
  const std::string line = summary();
  // The extra 1 is the line end, which summary() checks for but drops.
  return line.empty() ? stderrText : stderrText.substr(0, stderrText.size() - line.size() - 1);
}

const std::string& KavRun::file(const std::string& name) const {
  // Static, because a reference to it is returned.
  static const std::string kMissing;
  auto it = files.find(name);
  if (it == files.end()) {
    ADD_FAILURE() << "no file " << name << " after the run";
    return kMissing;
  }
  return it->second;
}

KavRun runKav(const std::map<std::string, std::string>& files, const std::string& args,
              const std::string& stdinText) {
  TempDir dir;
  for (const auto& [name, bytes] : files) dir.write(name, bytes);
  return runKavIn(dir, args, stdinText, /*collectFiles=*/true);
}

KavRun runKavIn(const TempDir& dir, const std::string& args, const std::string& stdinText,
                bool collectFiles, const RunOptions& options) {
  dir.write(".stdin", stdinText);
  KavRun run;
  std::optional<EndedRun> ended = runInDirectory(dir.path(), kavCommand(args), options);
  // A run that could not be started keeps exit status -1 and empty texts.
  if (!ended) return run;
  run.exitStatus = ended->exitStatus;
  run.maxResidentKb = ended->maxResidentKb;
  fs::path root(dir.path());
  run.stdoutText = readFile(root / ".stdout");
  run.stderrText = readFile(root / ".stderr");
  if (collectFiles) run.files = filesIn(dir.path());
  return run;
}

std::map<std::string, std::string> filesIn(const std::string& dir) {
  std::map<std::string, std::string> files;
  fs::path root(dir);
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::string rel = utf8Name(fs::relative(entry.path(), root));
    // Compared with the whole relative path, so a "sub/.stdin" is kept.
    if (rel == ".stdin" || rel == ".stdout" || rel == ".stderr") continue;
    files[rel] = readFile(entry.path());
  }
  return files;
}

int countOf(std::string_view text, std::string_view part) {
  int n = 0;
  // Steps on by one byte, not by the length of `part`: "aa" stands twice in "aaa".
  for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

std::string datLines(std::initializer_list<std::string> lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}

std::string utf16File(std::string_view text, bool bigEndian) {
  return utf16File(utf16FromUtf8(text), bigEndian);
}

std::string utf16File(std::u16string_view units, bool bigEndian) {
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t unit : units) {
    // U+20AC becomes AC 20, or 20 AC when big-endian.
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

std::map<std::string, std::string> committedExampleFiles() {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(KAV_SOURCE_DIR) / "examples";
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir)) {
    const std::string extension = e.path().extension().string();
    // The comparison heeds case: "x.sc1" is left out, "x.SC1" taken.
    if (extension == ".SC1" || extension == ".DAT" || extension == ".mac" || extension == ".sc0") {
      files[fs::relative(e.path(), dir).generic_string()] = readFile(e.path());
    }
  }
  return files;
}

}  // namespace kav::testing
