/*
 * Feeds scripted answers to the yes/no prompt through scratch streams that stand in for keyboard
 * and screen. The helper writes the answer, rewinds it, runs the prompt, then flushes and rereads
 * what was printed. The tests check which answers count as yes, how much input is consumed, and
 * the exact text shown.
 */
#include "common/console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/memory_stream.h"

namespace kav {
namespace {

struct Answer {
  std::string input;
  bool expected;
};

// Runs confirmProceed with `input` on stdin; returns the console text.
std::string ask(const std::string& input, bool& result) {
  std::FILE* in = openScratchStream();
  std::FILE* out = openScratchStream();
  std::fwrite(input.data(), 1, input.size(), in);
  // Without the rewind the prompt would start at the end of the answer and see only end of file.
  std::rewind(in);
  Console console(out, in);
  result = confirmProceed(console, "Question.");
  console.flush();
  std::string text;
  std::rewind(out);
  for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(in);
  std::fclose(out);
  return text;
}

TEST(ConfirmProceedTest, OnlyYAfterTrimmingIsYes) {
  const Answer answers[] = {
      {" Y \n", true}, {"y\r\n", true}, {"y", true},    {"yes\n", false},
      {"\n", false},   {"", false},     {"n\n", false}, {"\ty\n", false},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.input);
    // Starts as the opposite of the expected value, so a prompt that left the result untouched
    // would fail.
    bool result = !a.expected;
    ask(a.input, result);
    EXPECT_EQ(result, a.expected);
  }
}

// 256 bytes of answer at most; a longer line is "no" and is not read further
// than one byte past the limit (an input without line ends never ends).
TEST(ConfirmProceedTest, AnswerIsReadUpTo256Bytes) {
  // "y" and 255 blanks make exactly 256 bytes; one more blank turns the answer into "no".
  const std::string blanks(255, ' ');
  const Answer answers[] = {
      {"y" + blanks + "\n", true}, {"y" + blanks + "\r\n", true},
      {"y" + blanks, true},        {"y" + blanks + " \n", false},
      {"y" + blanks + " ", false}, {std::string(1 << 16, '\0'), false},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.input.size());
    bool result = !a.expected;
    ask(a.input, result);
    EXPECT_EQ(result, a.expected);
  }
  std::FILE* in = openScratchStream();
  std::FILE* out = openScratchStream();
  const std::string endless(1 << 16, '\0');
  std::fwrite(endless.data(), 1, endless.size(), in);
  std::rewind(in);
  Console console(out, in);
  EXPECT_EQ(console.readLine(), "");
  EXPECT_LE(std::ftell(in), 258);
  std::fclose(in);
  std::fclose(out);
}

TEST(ConfirmProceedTest, WritesBellQuestionAndEchoedAnswer) {
  bool result = false;
  // Only the first line is consumed, and its CR is not echoed.
  EXPECT_EQ(ask("y\r\nmore\n", result), "\a\n Question. Proceed? (Y/N)y\n");
  EXPECT_EQ(ask("", result), "\a\n Question. Proceed? (Y/N)\n");
}

}  // namespace
}  // namespace kav
