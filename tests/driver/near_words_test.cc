#include "driver/near_words.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace kav {
namespace {

TEST(NearWordsTest, OneSlipApart) {
  struct Case {
    std::string_view a, b;
    bool near;
  };
  const Case cases[] = {
      {"rivr", "river", true},    // a letter dropped
      {"polly", "poly", true},    // one added
      {"colour", "color", true},  // one added inside
      {"nortj", "north", true},   // one changed
      {"roda", "road", true},     // neighbours swapped
      {"oplu", "poly", false},    // two swaps
      {"rvier", "river", true},   // swapped at the front
      {"rivre", "river", true},   // and at the end
      {"rvire", "river", false},  // two swaps of neighbours
      {"rive", "rivers", false},  // two letters
      {"river", "river", false},  // the same word is no slip
      {"", "n", true},           {"ab", "ba", true}, {"abc", "cba", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(withinOneEdit(c.a, c.b), c.near) << c.a << " " << c.b;
    EXPECT_EQ(withinOneEdit(c.b, c.a), c.near) << c.b << " " << c.a;
  }
}

TEST(NearWordsTest, NearWordsKeepTheirOrder) {
  const std::vector<std::string_view> words = {"lib", "line", "lines", "lights", "link"};
  EXPECT_EQ(nearWords("lins", words), (std::vector<std::string_view>{"line", "lines", "link"}));
  EXPECT_TRUE(nearWords("zzzz", words).empty());
}

}  // namespace
}  // namespace kav
