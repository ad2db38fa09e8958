/*
 * Compares two words in one pass: the common beginning is skipped, and the rest must match once a
 * single edit at that point is allowed for.
 */
#include "driver/near_words.h"

#include <utility>

namespace kav {

bool withinOneEdit(std::string_view a, std::string_view b) {
  if (a == b) return false;
  // With the shorter word in `a`, insertion and deletion are one case.
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  size_t i = 0;
  while (i < a.size() && a[i] == b[i]) ++i;
  if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
  if (a.substr(i + 1) == b.substr(i + 1)) return true;
  // "svae" and "save": i is 1, "va" mirrors "av", and "e" equals "e".
  return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] &&
         a.substr(i + 2) == b.substr(i + 2);
}

std::vector<std::string_view> nearWords(std::string_view word,
                                        const std::vector<std::string_view>& candidates) {
  std::vector<std::string_view> near;
  for (std::string_view candidate : candidates) {
    if (withinOneEdit(word, candidate)) near.push_back(candidate);
  }
  return near;
}

}  // namespace kav
