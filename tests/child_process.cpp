#include "child_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

struct Pipe {
  int read_end = -1;
  int write_end = -1;
};

Pipe make_pipe() {
  std::array<int, 2> fds{};
  if (pipe2(fds.data(), O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2: " << std::strerror(errno);
  }
  return {fds[0], fds[1]};
}

void close_if_open(int& fd) {
  if (fd >= 0) {
    close(fd);
    fd = -1;
  }
}

// The end of a standard stream that the child gets, and the end the parent keeps (or -1).
struct StreamEnds {
  int child = -1;
  int parent = -1;
};

StreamEnds output_ends(Output mode) {
  switch (mode) {
    case Output::kPipe: {
      const Pipe p = make_pipe();
      return {p.write_end, p.read_end};
    }
    case Output::kPipeWithoutReader: {
      // The reader is gone before the program starts, so its first write meets a dead pipe
      // every time, with no race against a reader that exits.
      Pipe p = make_pipe();
      close_if_open(p.read_end);
      return {p.write_end, -1};
    }
    case Output::kDevFull:
      return {open("/dev/full", O_WRONLY | O_CLOEXEC), -1};
    case Output::kClosed:
      return {};
  }
  return {};
}

StreamEnds input_ends(Input mode) {
  switch (mode) {
    case Input::kDevNull:
      return {open("/dev/null", O_RDONLY | O_CLOEXEC), -1};
    case Input::kNoisyPipe: {
      // Less than a pipe's capacity, so the write completes although nobody reads it.
      Pipe p = make_pipe();
      const std::string noise = "7\n3\n--help\nq\n\x04\x1b[A\xff\n";
      EXPECT_EQ(write(p.write_end, noise.data(), noise.size()), static_cast<ssize_t>(noise.size()));
      close_if_open(p.write_end);
      return {p.read_end, -1};
    }
    case Input::kClosed:
      return {};
  }
  return {};
}

// Runs in the forked child: only async-signal-safe calls until exec, except putenv, which is
// safe here because the test process is single-threaded.
[[noreturn]] void become_program(const Launch& launch, const std::array<StreamEnds, 3>& ends,
                                 char* const argv[], char* const envp[]) {
  for (int fd = 0; fd < 3; ++fd) {
    const int source = ends.at(static_cast<std::size_t>(fd)).child;
    if (source < 0) {
      close(fd);
    } else if (dup2(source, fd) < 0) {
      _exit(127);
    }
  }
  if (std::signal(SIGPIPE, launch.ignore_sigpipe ? SIG_IGN : SIG_DFL) == SIG_ERR) {
    _exit(127);
  }
  if (launch.inherit_environment) {
    for (char* const* entry = envp; *entry != nullptr; ++entry) {
      putenv(*entry);
    }
    execv(argv[0], argv);
  } else {
    execve(argv[0], argv, envp);
  }
  _exit(127);
}

std::vector<char*> pointers_to(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  pointers.reserve(strings.size() + 1);
  for (std::string& s : strings) {
    pointers.push_back(s.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Reads both pipes together, so a child that fills one while the test waits on the other
// cannot stall.
void collect(int out_fd, int err_fd, Outcome& outcome) {
  std::array<pollfd, 2> fds = {pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
  std::array<std::string*, 2> sinks = {&outcome.out, &outcome.err};
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    if (poll(fds.data(), fds.size(), -1) < 0) {
      if (errno == EINTR) {
        continue;
      }
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      return;
    }
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds.at(i).fd < 0 || fds.at(i).revents == 0) {
        continue;
      }
      std::array<char, 4096> buffer{};
      const ssize_t got = read(fds.at(i).fd, buffer.data(), buffer.size());
      if (got > 0) {
        sinks.at(i)->append(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fds.at(i).fd);
        fds.at(i).fd = -1;
      }
    }
  }
}

}  // namespace

Outcome run(const Launch& launch) {
  // A test run with a standard stream closed would hand that number to a new pipe, and the
  // child's dup2 onto it would then keep the close-on-exec flag; /dev/null keeps the number taken.
  for (int fd = 0; fd < 3; ++fd) {
    if (fcntl(fd, F_GETFD) < 0) {
      open("/dev/null", O_RDWR);
    }
  }
  std::vector<std::string> argv_strings = launch.argv;
  std::vector<std::string> env_strings = launch.environment;
  const std::vector<char*> argv = pointers_to(argv_strings);
  const std::vector<char*> envp = pointers_to(env_strings);

  std::array<StreamEnds, 3> ends = {input_ends(launch.stdin_mode), output_ends(launch.stdout_mode),
                                    output_ends(launch.stderr_mode)};
  Outcome outcome;
  const pid_t pid = fork();
  if (pid == 0) {
    become_program(launch, ends, argv.data(), envp.data());
  }
  for (StreamEnds& end : ends) {
    close_if_open(end.child);
  }
  if (pid < 0) {
    ADD_FAILURE() << "fork: " << std::strerror(errno);
    return outcome;
  }

  collect(ends[1].parent, ends[2].parent, outcome);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    outcome.exit_code = WEXITSTATUS(status);
    EXPECT_NE(outcome.exit_code, 127) << "could not start " << launch.argv.at(0);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  return outcome;
}

std::string describe(const Outcome& outcome) {
  std::string text = outcome.signal != 0 ? "killed by signal " + std::to_string(outcome.signal)
                                         : "exit status " + std::to_string(outcome.exit_code);
  return text + ", standard error \"" + outcome.err + "\"";
}
