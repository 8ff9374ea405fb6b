#pragma once

#include <string>

// Runs a line of POSIX shell as a user would type it, with `/bin/sh -c LINE`, in the working
// folder of the test, and collects what it wrote and how it ended. The line says how the program
// is started (`>/dev/full`, `>&-`, `2>&-`, `trap '' PIPE`, `ulimit -f`, `env -i`, ...); the
// harness sets up only what a shell line cannot:
// - standard input is /dev/null, and standard output and standard error are pipes it reads;
// - descriptor 3 is a pipe whose reader has gone before the line starts, so that a write to it
//   (`>&3`) meets a dead pipe every time, where `PROGRAM | true` would race against the reader;
// - every signal has its default action, and only the signals given are blocked, since a shell
//   can ignore a signal but not block it.
// A line that is to show how the program itself ended, by a signal say, starts it with `exec`;
// otherwise the shell's own exit status is what the outcome holds.

struct Outcome {
  std::string out;     // what the line wrote to standard output
  std::string err;     // what the line wrote to standard error
  int exit_code = -1;  // -1 unless the shell or the program it became exited
  int signal = 0;      // the signal that ended it, if one did
};

// Fails the current test if the shell cannot be started.
Outcome sh(const std::string& line);

// One line for a failure message: the shell line, how it ended and what it wrote to standard
// error.
std::string describe(const std::string& line, const Outcome& outcome);
