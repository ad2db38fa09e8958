/*
 * Checks the lookup from a selection word to its mode against a table of accepted and refused
 * spellings, then checks the default value.
 */
#include "run/select_mode.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(SelectModeTest, EachWordItsModeAndTheWordKept) {
  struct Case {
    const char* word;
    SelectionMode mode;
  };
  // Matching is exact: "All" and " all" are unknown although "all" is known, and "color" is
  // accepted where "colour" is not.
  const Case cases[] = {
      {"none", SelectionMode::kNone},     {"exact", SelectionMode::kExact},
      {"number", SelectionMode::kNumber}, {"num", SelectionMode::kNumber},
      {"#", SelectionMode::kNumber},      {"range", SelectionMode::kRange},
      {"color", SelectionMode::kColour},  {"height", SelectionMode::kHeight},
      {"high", SelectionMode::kHeight},   {"hi", SelectionMode::kHeight},
      {"all", SelectionMode::kAll},       {"colour", SelectionMode::kUnknown},
      {"All", SelectionMode::kUnknown},   {"", SelectionMode::kUnknown},
      {" all", SelectionMode::kUnknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const SelectMode m = selectModeNamed(c.word);
    EXPECT_EQ(m.mode, c.mode);
    // The word is kept as given even when its mode is kUnknown.
    EXPECT_EQ(m.word, c.word);
  }
  // A default SelectMode equals what the word "none" gives.
  EXPECT_EQ(SelectMode{}.mode, SelectionMode::kNone);
  EXPECT_EQ(SelectMode{}.word, "none");
}

}  // namespace
}  // namespace kav
