#include "shell.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <gtest/gtest.h>

// POSIX leaves it to the program to declare; glibc also does so in <unistd.h>, macOS does not.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

// The harness's own descriptors sit at 10 and above, apart from the child's 0 to 3, and close on
// exec, so that the child gets exactly the ends that the file actions hand it.
constexpr int kFirstHarnessFd = 10;

struct Pipe {
  int read_end = -1;
  int write_end = -1;
};

Pipe make_pipe() {
  std::array<int, 2> fds{-1, -1};
  EXPECT_EQ(pipe(fds.data()), 0) << "pipe: " << std::strerror(errno);
  for (int& fd : fds) {
    const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kFirstHarnessFd);
    close(fd);
    fd = moved;
  }
  return {fds[0], fds[1]};
}

// Reads both pipes together, so that a line that fills one while the test waits on the other
// cannot stall. A pipe is done when its last writer has closed it.
void collect(int out_fd, int err_fd, Outcome& outcome) {
  std::array<pollfd, 2> fds = {pollfd{out_fd, POLLIN, 0}, pollfd{err_fd, POLLIN, 0}};
  const std::array<std::string*, 2> sinks = {&outcome.out, &outcome.err};
  while (fds[0].fd >= 0 || fds[1].fd >= 0) {
    const int ready = poll(fds.data(), fds.size(), -1);
    if (ready < 0 && errno != EINTR) {
      ADD_FAILURE() << "poll: " << std::strerror(errno);
      return;
    }
    for (std::size_t i = 0; ready > 0 && i < fds.size(); ++i) {
      pollfd& p = fds.at(i);
      if (p.fd >= 0 && p.revents != 0) {
        std::array<char, 4096> buffer{};
        const ssize_t got = read(p.fd, buffer.data(), buffer.size());
        if (got > 0) {
          sinks.at(i)->append(buffer.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
          close(p.fd);
          p.fd = -1;
        }
      }
    }
  }
}

}  // namespace

Outcome sh(const std::string& line) {
  const Pipe out = make_pipe();
  const Pipe err = make_pipe();
  const Pipe dead = make_pipe();
  close(dead.read_end);

  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out.write_end, STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err.write_end, STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, dead.write_end, 3);

  posix_spawnattr_t attributes{};
  posix_spawnattr_init(&attributes);
  sigset_t defaults{};
  sigfillset(&defaults);
  sigset_t mask{};
  sigemptyset(&mask);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::string arg0 = "sh";
  std::string arg1 = "-c";
  std::string arg2 = line;
  std::array<char*, 4> argv = {arg0.data(), arg1.data(), arg2.data(), nullptr};
  pid_t pid = -1;
  const int spawn_error = posix_spawn(&pid, "/bin/sh", &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  for (const int fd : {out.write_end, err.write_end, dead.write_end}) {
    close(fd);
  }

  Outcome outcome;
  if (spawn_error != 0) {
    ADD_FAILURE() << "could not start /bin/sh: " << std::strerror(spawn_error);
    close(out.read_end);
    close(err.read_end);
    return outcome;
  }
  collect(out.read_end, err.read_end, outcome);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    outcome.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  return outcome;
}

std::string describe(const std::string& line, const Outcome& outcome) {
  const std::string ending = outcome.signal != 0
                                 ? "ended by signal " + std::to_string(outcome.signal)
                                 : "exit status " + std::to_string(outcome.exit_code);
  return "`" + line + "`: " + ending + ", standard error \"" + outcome.err + "\"";
}
