#include "testing/golden.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace kav::testing {
namespace {

bool updateRequested() {
  const char* update = std::getenv("KAV_UPDATE_GOLDEN");
  return update != nullptr && std::string_view(update) == "1";
}

// Line n (1-based) of `text` without its line end, and whether it exists.
bool lineOf(std::string_view text, size_t n, std::string_view& out) {
  size_t start = 0;
  for (size_t i = 1; i < n; ++i) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
  // A newline at the very end starts no further line: "a\n" has one line, not two.
  if (start >= text.size()) return false;
  // For a last line without a newline, find() gives npos and the count exceeds what is left, so
  // substr() stops at the end of the text.
  out = text.substr(start, text.find('\n', start) - start);
  return true;
}

}  // namespace

void expectMatchesGolden(std::string_view actual, const std::string& golden_path) {
  const std::string path = std::string(KAV_SOURCE_DIR) + "/" + golden_path;
  if (updateRequested()) {
    // Only a file whose text changed is written and named, so that the
    // names on stdout are the files to review.
    std::ifstream old(path, std::ios::binary);
    std::ostringstream was;
    if (old) was << old.rdbuf();
    if (old && was.str() == actual) return;
    old.close();
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(actual.data(), static_cast<std::streamsize>(actual.size()));
    if (!out.flush()) {
      ADD_FAILURE() << "cannot write golden file " << path;
      return;
    }
    std::printf("updated golden file %s\n", golden_path.c_str());
    return;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "no golden file " << path << " (KAV_UPDATE_GOLDEN=1 writes it)";
    return;
  }
  std::ostringstream read;
  read << in.rdbuf();
  const std::string expected = read.str();
  if (expected == actual) return;
  for (size_t n = 1;; ++n) {
    std::string_view want, got;
    const bool has_want = lineOf(expected, n, want);
    const bool has_got = lineOf(actual, n, got);
    if (has_want && has_got && want == got) continue;
    if (!has_want && !has_got) {  // the texts differ in their last line end only
      ADD_FAILURE() << golden_path << " differs after the last line (line end)";
      return;
    }
    ADD_FAILURE() << golden_path << " differs at line " << n
                  << "\n  expected: " << (has_want ? want : "<no line>")
                  << "\n  actual:   " << (has_got ? got : "<no line>")
                  << "\n(KAV_UPDATE_GOLDEN=1 rewrites the golden file)";
    return;
  }
}

}  // namespace kav::testing
