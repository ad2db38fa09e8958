// What only a Windows user meets: jobs saved as Notepad's "ANSI", whose
// bytes of the ANSI code page name the same files as the UTF-8 of another
// job does (the file's encoding decided once for all its names), and a help
// text that names the guide beside kav.exe, as Windows has no manual pages.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "common/unicode_text.h"

#include "testing/kav_runner.h"
#include "testing/sample_scenery.h"

namespace kav {
namespace {

using testing::datLines;
using testing::KavRun;

// `text` in the ANSI code page, or nullopt when the code page lacks one of
// its characters.
std::optional<std::string> ansi(const std::wstring& text) {
  BOOL lossy = FALSE;
  const int size = static_cast<int>(text.size());
  std::string bytes(static_cast<size_t>(size) * 2, '\0');
  const int length =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), size, bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, &lossy);
  if (length == 0 || lossy) return std::nullopt;
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

TEST(WindowsUserTest, AnAnsiJobFindsItsFilesAsAUtf8JobDoes) {
  const std::optional<std::string> zurich = ansi(L"Z\u00FCrich");
  if (!zurich) GTEST_SKIP() << "the ANSI code page has no \u00FC";
  const std::string area = testing::sampleScenery().build();
  KavRun run = testing::runKav(
      {{"Z\u00FCrich.sc1", area},
       {"job.DAT", datLines({"input", *zurich, "output", *zurich + "-Nacht", "save", "end"})}},
      "job");
  EXPECT_EQ(run.exitStatus, 0) << run.stderrText;
  EXPECT_EQ(run.file("Z\u00FCrich-Nacht.sc1"), area);
  // Not a console: the job's bytes go out as they are.
  EXPECT_NE(run.stdoutText.find(" Source file... " + *zurich + ".sc1\n"), std::string::npos)
      << run.stdoutText;
}

// "Ã©tÃ©" in the code page is the bytes of "été" in UTF-8; the "ü" of the
// comment makes the file ANSI, and so are all its names.
TEST(WindowsUserTest, TheFileDecidesHowItsNamesRead) {
  const std::optional<std::string> name = ansi(L"\u00C3\u00A9t\u00C3\u00A9");
  const std::optional<std::string> comment = ansi(L"gr\u00FC\u00DF");
  if (!name || !comment || !isValidUtf8(*name) || isValidUtf8(*comment)) {
    GTEST_SKIP() << "the ANSI code page is not one that shows this";
  }
  const std::string area = testing::sampleScenery().build();
  KavRun run = testing::runKav(
      {{"\u00C3\u00A9t\u00C3\u00A9.sc1", area},
       {"\u00E9t\u00E9.sc1", "not a scenery file"},
       {"job.DAT", datLines({*comment, "input", *name, "output", "out", "save", "end"})}},
      "job");
  EXPECT_EQ(run.exitStatus, 0) << run.stdoutText << run.stderrText;
  EXPECT_EQ(run.file("out.sc1"), area);
}

// Windows drops a trailing dot of a name, and NUL is its null device: the
// long form of a long path keeps both rules, as it is made from the name
// made absolute.
TEST(WindowsUserTest, TrailingDotsAndDevicesAtAnyLength) {
  const std::string area = testing::sampleScenery().build();
  for (const std::string& folder :
       {std::string("short"), std::string(120, 'a') + "/" + std::string(120, 'b')}) {
    SCOPED_TRACE(folder.size());
    testing::TempDir dir;
    dir.write(folder + "/area.sc1", area);
    dir.write("dot.DAT", datLines({"indir", folder, "outdir", folder, "input", "area", "output",
                                   "NIGHT.", "save", "end"}));
    dir.write("device.DAT", datLines({"indir", folder, "outdir", folder, "input", "area", "output",
                                      "NUL", "save", "end"}));
    KavRun dot = testing::runKavIn(dir, "dot", "", false);
    EXPECT_EQ(dot.exitStatus, 0) << dot.stderrText;
    EXPECT_EQ(testing::readFile(dir.path() + "/" + folder + "/NIGHT"), area);
    KavRun nul = testing::runKavIn(dir, "device", "", false);
    EXPECT_EQ(nul.exitStatus, 3);
    EXPECT_NE(nul.stderrText.find("NUL.sc1 (output file): not a regular file"), std::string::npos)
        << nul.stderrText;
  }
}

TEST(WindowsUserTest, HelpNamesTheGuideBesideKav) {
  KavRun run = testing::runKav({}, "--help");
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_TRUE(
      run.stdoutText.ends_with("\nSee the guide: docs\\guide.md in the folder of kav.exe.\n"))
      << run.stdoutText;
  EXPECT_EQ(run.stdoutText.find("kav(1)"), std::string::npos);
}

}  // namespace
}  // namespace kav
