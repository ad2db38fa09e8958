// What every fuzz target does with one input: a fresh directory (on tmpfs
// where there is one) holding the files of the job, one in-process run of
// kav with a fixed keyboard, and the checks that the run ended soundly. A
// broken check prints the run's console and aborts, so libFuzzer keeps the
// input.
#ifndef KAV_FUZZ_FUZZ_JOB_H_
#define KAV_FUZZ_FUZZ_JOB_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace kav::fuzz {

struct JobFile {
  std::string name;  // relative to the job's directory
  std::string bytes;
  bool readOnly = true;  // kav reads it; it must be byte-identical afterwards
};

enum class Script { kFixed, kFuzzed };

// Runs `kav job` on job.DAT among `files`. The keyboard answers "y" to four
// questions, then the input ends ("no"). The exit status must be one of
// `statuses` and a file marked readOnly must be unchanged. A fixed script
// (whose temporary file is ./kav.xxx and which names no file like the save's
// sibling) must also leave no half-written output, and no kav.xxx after a
// normal end.
void runJob(const std::vector<JobFile>& files, std::initializer_list<int> statuses, Script script);

// The fixed files of a target and the fuzzed one.
inline std::vector<JobFile> withFile(std::vector<JobFile> files, JobFile fuzzed) {
  files.push_back(std::move(fuzzed));
  return files;
}

// The fuzzer's bytes as a string.
inline std::string bytesOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace kav::fuzz

#endif  // KAV_FUZZ_FUZZ_JOB_H_
