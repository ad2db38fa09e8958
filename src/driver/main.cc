// kav: batch editor for scenery files. One command-line word names the job;
// a few options of its own come first.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

// The C library's own header, for its memory settings.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "common/console.h"
#include "common/process_guard.h"
#include "common/run_end.h"

#include "driver/job_check.h"
#include "driver/start_run.h"

namespace {

// The options, each with the line of the usage text that describes it. A new
// option adds a row here and a branch in runOption.
struct Option {
  const char* names;  // as the usage text lists them
  const char* description;
};

constexpr Option kOptions[] = {
    {"--check JOB", "list the mistakes of JOB and its macro files, and the"},
    {"", "instructions that select nothing in its input scenery"},
    {"", "(or in SCENERY.SC1); status 1 on a finding; run nothing"},
    {"--strict", "run the job; end with status 6 where it would end with 0 but an"},
    {"", "instruction was skipped or an action changed nothing"},
    {"-h, --help, /?", "print this text and exit"},
    {"--version", "print the version and exit"},
};

constexpr char kUsageLines[] =
    "usage: kav JOB          run the instructions of JOB.DAT; report in JOB.RPT\n"
    "       kav FILE.sc1     run EZC.DAT on FILE.sc1; report in EZC.RPT, output EZC.sc1\n"
    "       kav FILE.sc1 /r  only list FILE.sc1 in EZC.RPT\n"
    "       kav --strict JOB | FILE.sc1\n"
    "       kav --check JOB [SCENERY.SC1] [MACRO.mac ...]\n"
    "       kav OPTION\n";

void printUsage() {
  std::fputs(kUsageLines, stdout);
  std::fputs(
      "\n"
      "A job whose name begins with \"-\" is given as ./-name.\n"
      "\n"
      "options:\n",
      stdout);
  for (const Option& option : kOptions) {
    std::printf("  %-14s %s\n", option.names, option.description);
  }
  std::fputs(
      "\n"
      "exit status: 0 done, 1 unusable scenery data, 2 no or a wrong argument, 3 a file\n"
      "could not be opened, read or written, 4 aborted by the user, 5 job not carried\n"
      "out in full, 6 (--strict only) a skipped instruction or an action that did\n"
      "nothing, 70 an internal error of kav.\n"
      "Every run that ends with the banner writes one summary line to stderr:\n"
      "kav: JOB.DAT: A actions, C changed, N added, D deleted, S skipped\n" KAV_HELP_SEE "\n",
      stdout);
}

// A first word that is an option, never a job name.
bool isOption(std::string_view word) {
  return word.starts_with("--") || word == "-h" || word == "/?";
}

// Status 2 with `line` and the usage lines on stderr.
int usageError(const std::string& line) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n%s", line.c_str(), kUsageLines);
  return kav::kExitNoArgument;
}

// Runs the option `word` names, with the words after it, and gives its exit
// status, or -1 when `word` is no option (then it names a job) or is
// "--strict" before a job.
int runOption(std::string_view word, const std::vector<std::string>& rest) {
  if (!isOption(word)) return -1;
  if (word == "--check") {
    kav::Console console;
    return kav::runCheckOption(rest, console);
  }
  if (word == "--strict") {
    if (rest.empty() || isOption(rest[0])) {
      return usageError("kav: --strict needs a job name or a scenery file");
    }
    return -1;
  }
  if (word == "-h" || word == "--help" || word == "/?") {
    printUsage();
    return kav::kExitNormal;
  }
  if (word == "--version") {
    std::puts("kav " KAV_VERSION);
    return kav::kExitNormal;
  }
  return usageError("kav: unknown option " + std::string(word));
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything opens a file or writes to the console.
  if (!kav::openClosedStandardDescriptors()) return kav::kExitEnvironment;
  kav::installSignalHandlers();
#if defined(__GLIBC__)
  // A run allocates its buffers of 64 KiB early and frees most at its end:
  // the heap grows in steps of 1 MiB and is not given back on the way,
  // rather than one system call for each (the pages count only once used).
  mallopt(M_TOP_PAD, 1 << 20);
  mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
  // An option (--check) fails as a run does: memory exhausted is an internal
  // error with its status, never an abort.
  try {
    const std::vector<std::string> words = kav::commandArguments(argc, argv);
    if (!words.empty()) {
      const int status =
          runOption(words[0], std::vector<std::string>(words.begin() + 1, words.end()));
      if (status >= 0) return std::fflush(stdout) == 0 ? status : kav::kExitEnvironment;
    }
    const bool strict = !words.empty() && words[0] == "--strict";
    const size_t first = strict ? 1 : 0;
    std::string tail;
    for (size_t i = first; i < words.size(); ++i) {
      if (i > first) tail += ' ';
      tail += words[i];
    }
    return kav::startRun(tail, kav::Console(), strict);
  } catch (const std::exception& e) {
    std::fflush(stdout);
    std::fprintf(stderr, "kav: internal error: %s\n", e.what());
    return kav::kExitInternalError;
  }
}
