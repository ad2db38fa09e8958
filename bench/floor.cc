// The floor of a kav run: the input and output a job cannot do without, and
// nothing else. It reads the input scenery file, writes an output of the
// given size beside the output's name, syncs it, renames it over the output
// and syncs the folder, as a durable save must; then it writes a report of
// the given size. Linked statically and using the C library only, so its
// start costs what a process start costs.
//
//   bench_floor INPUT OUTPUT OUTPUT_BYTES REPORT REPORT_BYTES
//
// OUTPUT "-" writes no output (a report-only run). The output repeats the
// input's bytes up to its size; the report is blanks and line ends. Both are
// written 64 KiB at a time.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "testing/program_usage.h"

namespace {

constexpr char kUsage[] =
    "usage: bench_floor INPUT OUTPUT OUTPUT_BYTES REPORT REPORT_BYTES\n"
    "Reads INPUT, writes OUTPUT_BYTES beside OUTPUT, syncs and renames them over\n"
    "OUTPUT (\"-\": none), then writes REPORT_BYTES into REPORT.\n";

constexpr size_t kInputBytes = 1 << 20;
constexpr size_t kChunkBytes = 1 << 16;

char input[kInputBytes];  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)
char chunk[kChunkBytes];  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables)

bool fail(const char* what, const char* name) {
  std::fprintf(stderr, "bench_floor: %s %s\n", what, name);
  return false;
}

// Writes `size` bytes of `chunk`, repeated as often as it takes.
bool writeChunks(int fd, size_t size) {
  while (size > 0) {
    const ssize_t done = write(fd, chunk, size < kChunkBytes ? size : kChunkBytes);
    if (done <= 0) return false;
    size -= static_cast<size_t>(done);
  }
  return true;
}

// The size argument, or -1 when it is not a number.
long sizeArgument(const char* text) {
  char* end = nullptr;
  const long size = std::strtol(text, &end, 10);
  return *text == '\0' || *end != '\0' || size < 0 ? -1 : size;
}

bool readInput(const char* name, size_t& size) {
  const int fd = open(name, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return fail("cannot open", name);
  const ssize_t got = read(fd, input, sizeof input);
  close(fd);
  if (got <= 0) return fail("cannot read", name);
  size = static_cast<size_t>(got);
  return true;
}

// Writes `size` bytes beside `name`, syncs them, renames them over `name`
// and syncs the folder (the current one: the bench runs in the job's folder).
bool saveOutput(const char* name, size_t inputSize, size_t size) {
  for (size_t at = 0; at < kChunkBytes; at += inputSize) {
    std::memcpy(chunk + at, input, kChunkBytes - at < inputSize ? kChunkBytes - at : inputSize);
  }
  char sibling[4096];
  if (std::snprintf(sibling, sizeof sibling, "%s.floor-%ld", name, static_cast<long>(getpid())) >=
      static_cast<int>(sizeof sibling)) {
    return fail("name too long:", name);
  }
  const int fd = open(sibling, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create", sibling);
  const bool written = writeChunks(fd, size) && fsync(fd) == 0;
  if (close(fd) != 0 || !written) return fail("cannot write", sibling);
  if (rename(sibling, name) != 0) return fail("cannot rename", sibling);
  const int folder = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0 || fsync(folder) != 0) return fail("cannot sync the folder of", name);
  close(folder);
  return true;
}

bool writeReport(const char* name, size_t size) {
  std::memset(chunk, ' ', kChunkBytes);
  for (size_t at = 71; at < kChunkBytes; at += 72) chunk[at] = '\n';
  const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("cannot create", name);
  const bool written = writeChunks(fd, size);
  if (close(fd) != 0 || !written) return fail("cannot write", name);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (const int status = kav::testing::checkProgramWords(argc, argv, kUsage, 5, 5); status >= 0) {
    return status;
  }
  const long outputSize = sizeArgument(argv[3]);
  const long reportSize = sizeArgument(argv[5]);
  if (outputSize < 0 || reportSize < 0) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  size_t inputSize = 0;
  if (!readInput(argv[1], inputSize)) return 1;
  const bool hasOutput = std::strcmp(argv[2], "-") != 0;
  if (hasOutput && !saveOutput(argv[2], inputSize, static_cast<size_t>(outputSize))) return 1;
  return writeReport(argv[4], static_cast<size_t>(reportSize)) ? 0 : 1;
}
