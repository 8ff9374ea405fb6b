#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

// Runs a program the way a shell or another tool would, with each standard stream and the
// signals set up as the test asks, and collects what it wrote and how it ended.

enum class Input { kDevNull, kClosed, kNoisyPipe };
enum class Output { kPipe, kFile, kClosed, kDevFull, kPipeWithoutReader };

struct Launch {
  std::vector<std::string> argv;  // argv[0] is the program's path
  // NAME=value entries, each in place of the parent's entry of that name, or the whole of the
  // environment when inherit_environment is false.
  std::vector<std::string> environment;
  bool inherit_environment = true;
  Input stdin_mode = Input::kDevNull;
  Output stdout_mode = Output::kPipe;
  Output stderr_mode = Output::kPipe;
  std::string stdout_path;  // the file that Output::kFile creates afresh for standard output
  // Every other signal starts at its default action, and none is blocked unless listed here.
  std::vector<int> ignored_signals;
  std::vector<int> blocked_signals;
  std::optional<rlim_t> file_size_limit;  // RLIMIT_FSIZE, in bytes
};

struct Outcome {
  std::string out;     // what standard output received, when it is a pipe or a file
  std::string err;     // what standard error received, when it is a pipe
  int exit_code = -1;  // -1 unless the program exited
  int signal = 0;      // the signal that ended it, if one did
};

// Starts the program, waits for it to end and returns what it did. Fails the current test if
// the program cannot be started.
Outcome run(const Launch& launch);

// One line for a failure message: how the program ended and what it wrote to standard error.
std::string describe(const Outcome& outcome);
