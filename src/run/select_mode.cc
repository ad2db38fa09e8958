/*
 * Looks selection words up in one table, which also supplies the list of known words, so a new row
 * serves both.
 */
#include "run/select_mode.h"

namespace kav {
namespace {

struct ModeWord {
  std::string_view word;
  SelectionMode mode;
};

constexpr ModeWord kModeWords[] = {
    {"none", SelectionMode::kNone},     {"exact", SelectionMode::kExact},
    {"number", SelectionMode::kNumber}, {"num", SelectionMode::kNumber},
    {"#", SelectionMode::kNumber},      {"range", SelectionMode::kRange},
    {"color", SelectionMode::kColour},  {"height", SelectionMode::kHeight},
    {"high", SelectionMode::kHeight},   {"hi", SelectionMode::kHeight},
    {"all", SelectionMode::kAll},
};

}  // namespace

SelectMode selectModeNamed(std::string_view word) {
  for (const ModeWord& row : kModeWords) {
    // Keeps the word given, so "hi" yields kHeight with the word "hi". Case counts: "Hi" would
    // yield kUnknown.
    if (row.word == word) return {row.mode, std::string(word)};
  }
  return {SelectionMode::kUnknown, std::string(word)};
}

std::vector<std::string_view> selectionWords() {
  std::vector<std::string_view> words;
  for (const ModeWord& row : kModeWords) words.push_back(row.word);
  // The views point at string literals and stay valid after the call.
  return words;
}

}  // namespace kav
