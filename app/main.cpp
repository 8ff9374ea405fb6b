#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "name_table.h"
#include "report.h"

namespace {

// The routines take a signed 32-bit count; each data set gives its own, so that one list can
// grow or shrink without changing the other.
template <typename Element, std::size_t size>
constexpr std::int32_t count_of(const Element (&/*data*/)[size]) {
  static_assert(size <= INT32_MAX, "the routines count in 32 bits");
  return static_cast<std::int32_t>(size);
}

int finish_report();

}  // namespace

int main() {
  std::int32_t numbers[] = {7, 3, 9, 4, 2};
  NameSlot names[] = {"joe", "mary", "frank", "martha", "bill"};

  write_report(std::cout, numbers, count_of(numbers), names, count_of(names));
  return finish_report();
}

namespace {

// One line on standard error, in one write, so that it stays whole when other programs share
// standard error.
void complain(int error_number) {
  std::string line = "bubble-demo: write error";
  if (error_number != 0) {
    line += ": ";
    // The program is single-threaded, so strerror's shared buffer is safe here.
    line += std::strerror(error_number);
  }
  line += '\n';
  std::cerr.write(line.data(), static_cast<std::streamsize>(line.size()));
}

// Whoever runs the program, a shell script or a person, must be able to tell a lost report from
// a good one: the exit status says so, and standard error says why.
//
// A failed write leaves std::cout bad, and a bad stream skips every later insertion without a
// system call, so errno still holds the reason for that failure when the report is done.
//
// Some file systems (NFS, many FUSE ones) accept every write and report a lost one only when the
// descriptor is closed, so standard output is closed here and the result checked. std::cout
// writes through C's stdout, and both would otherwise be flushed once more at exit: detaching
// std::cout's buffer makes that flush a no-op, and fclose takes stdout off the list that exit
// flushes.
int finish_report() {
  if (!std::cout) {
    complain(errno);
    return EXIT_FAILURE;
  }
  std::cout.rdbuf(nullptr);
  errno = 0;
  if (std::fclose(stdout) != 0) {
    complain(errno);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}

}  // namespace
