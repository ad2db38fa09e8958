// The user's guide names every keyword and alias the dispatcher knows.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "driver/keyword_table.h"

namespace kav {
namespace {

std::string readGuide() {
  std::ifstream in(KAV_GUIDE_PATH, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A keyword counts as described only where the guide writes it as code
// (`north`), so that a one-letter keyword such as "n" is not found inside
// ordinary words.
TEST(GuideTest, NamesEveryKeywordOfTheTable) {
  const std::string guide = readGuide();
  ASSERT_FALSE(guide.empty()) << "cannot read " << KAV_GUIDE_PATH;
  std::string missing;
  for (const KeywordRow& row : keywordTable()) {
    const std::string code = "`" + std::string(row.name) + "`";
    if (guide.find(code) == std::string::npos) missing += " " + code;
  }
  EXPECT_EQ(missing, "") << "keywords the guide does not name as code";
}

}  // namespace
}  // namespace kav
