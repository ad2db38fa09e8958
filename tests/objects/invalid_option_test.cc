/*
 * Drives the yes/no question about an invalid option through a console made of two temporary
 * files, one holding the typed answer and one collecting the output. A yes lets the call return,
 * while another answer or no answer ends the run with RunEnded.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/run_end.h"

#include "store/run_state.h"

#include "objects/object_checks.h"

namespace kav {
namespace {

// Runs reportInvalidOption with `answer` typed; returns the console text.
std::string AskInvalid(const std::string& answer, bool& aborted) {
  std::FILE* in = tmpfile();
  std::FILE* out = tmpfile();
  std::fwrite(answer.data(), 1, answer.size(), in);
  // A stream that was just written must be repositioned before it is read, and the answer starts
  // at byte 0.
  std::rewind(in);
  RunState run;
  run.console = Console(out, in);
  run.params.selectMode = "none";
  run.work.instructionText = "Poly";
  aborted = false;
  try {
    reportInvalidOption(run);
  } catch (const RunEnded& ended) {
    EXPECT_EQ(ended.exitCode, kExitAborted);
    aborted = true;
  }
  // Flushed first, so that text still held by the console is in the file when it is read back.
  run.console.Flush();
  std::string text;
  std::rewind(out);
  for (int c; (c = std::fgetc(out)) != EOF;) text.push_back(static_cast<char>(c));
  std::fclose(in);
  std::fclose(out);
  return text;
}

TEST(ReportInvalidOptionTest, AsksAndAbortsUnlessYes) {
  // The option "none" and the instruction "Poly" are both shown in capitals, and the typed answer
  // follows on the same line.
  const std::string question = "\a\n  NONE is not a valid option (POLY)  Proceed? (Y/N)";
  bool aborted = true;
  EXPECT_EQ(AskInvalid("y\n", aborted), question + "y\n");
  EXPECT_FALSE(aborted);
  EXPECT_EQ(AskInvalid("no\n", aborted), question + "no\n KAV aborted by user...\n");
  EXPECT_TRUE(aborted);
  // End of input counts as a refusal, and the line is still ended before the abort message.
  EXPECT_EQ(AskInvalid("", aborted), question + "\n KAV aborted by user...\n");
  EXPECT_TRUE(aborted);
}

}  // namespace
}  // namespace kav
