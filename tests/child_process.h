#pragma once

#include <string>
#include <vector>

// Runs a program the way a shell or another tool would, with each standard stream set up as
// the test asks, and collects what it wrote and how it ended.

enum class Input { kDevNull, kClosed, kNoisyPipe };
enum class Output { kPipe, kClosed, kDevFull, kPipeWithoutReader };

struct Launch {
  std::vector<std::string> argv;  // argv[0] is the program's path
  bool inherit_environment = true;
  // NAME=value entries: added to the parent's environment, or the whole of it when
  // inherit_environment is false.
  std::vector<std::string> environment;
  Input stdin_mode = Input::kDevNull;
  Output stdout_mode = Output::kPipe;
  Output stderr_mode = Output::kPipe;
  bool ignore_sigpipe = false;
};

struct Outcome {
  std::string out;     // empty unless stdout_mode is kPipe
  std::string err;     // empty unless stderr_mode is kPipe
  int exit_code = -1;  // -1 when the program was killed
  int signal = 0;      // the signal that killed it, if one did
};

// Starts the program, waits for it to end and returns what it did. Fails the current test if
// the program cannot be started.
Outcome run(const Launch& launch);

// One line for a failure message: how the program ended and what it wrote to standard error.
std::string describe(const Outcome& outcome);
