#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

// POSIX leaves it to the program to declare; glibc also does so in <unistd.h>, macOS does not.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

void expect_success(int error, const char* call) {
  EXPECT_EQ(error, 0) << call << ": " << std::strerror(error);
}

struct Pipe {
  int read_end = -1;
  int write_end = -1;
};

Pipe make_pipe() {
  std::array<int, 2> fds{-1, -1};
  expect_success(pipe(fds.data()) == 0 ? 0 : errno, "pipe");
  // Neither end may leak into the child beyond the one it is handed; the test process has one
  // thread, so nothing can spawn between the pipe's creation and these flags.
  for (const int fd : fds) {
    fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
  return {fds[0], fds[1]};
}

// The child's standard streams, as posix_spawn's file actions, and the descriptors that the
// parent opened for the child and must close once it has started.
class Streams {
 public:
  Streams() { expect_success(posix_spawn_file_actions_init(&actions_), "file actions"); }
  ~Streams() {
    posix_spawn_file_actions_destroy(&actions_);
    close_child_ends();
  }
  Streams(const Streams&) = delete;
  Streams& operator=(const Streams&) = delete;
  Streams(Streams&&) = delete;
  Streams& operator=(Streams&&) = delete;

  void input(Input mode) {
    switch (mode) {
      case Input::kDevNull:
        open_file(STDIN_FILENO, "/dev/null", O_RDONLY);
        return;
      case Input::kNoisyPipe: {
        // Less than a pipe's capacity, so the write completes although nobody reads it.
        const Pipe p = make_pipe();
        const std::string noise = "7\n3\n--help\nq\n\x04\x1b[A\xff\n";
        EXPECT_EQ(write(p.write_end, noise.data(), noise.size()),
                  static_cast<ssize_t>(noise.size()));
        close(p.write_end);
        hand_over(p.read_end, STDIN_FILENO);
        return;
      }
      case Input::kClosed:
        expect_success(posix_spawn_file_actions_addclose(&actions_, STDIN_FILENO), "addclose");
        return;
    }
  }

  // Returns the end of a pipe that the parent reads the output from, or -1.
  int output(int fd, Output mode, const std::string& path) {
    switch (mode) {
      case Output::kPipe: {
        const Pipe p = make_pipe();
        hand_over(p.write_end, fd);
        return p.read_end;
      }
      case Output::kPipeWithoutReader: {
        // The reader is gone before the program starts, so its first write meets a dead pipe
        // every time, with no race against a reader that exits.
        const Pipe p = make_pipe();
        close(p.read_end);
        hand_over(p.write_end, fd);
        return -1;
      }
      case Output::kFile:
        open_file(fd, path.c_str(), O_WRONLY | O_CREAT | O_TRUNC);
        return -1;
      case Output::kDevFull:
        open_file(fd, "/dev/full", O_WRONLY);
        return -1;
      case Output::kClosed:
        expect_success(posix_spawn_file_actions_addclose(&actions_, fd), "addclose");
        return -1;
    }
    return -1;
  }

  [[nodiscard]] const posix_spawn_file_actions_t* actions() const { return &actions_; }

  void close_child_ends() {
    for (const int fd : child_ends_) {
      close(fd);
    }
    child_ends_.clear();
  }

 private:
  void open_file(int fd, const char* path, int flags) {
    expect_success(posix_spawn_file_actions_addopen(&actions_, fd, path, flags, 0600), "addopen");
  }

  void hand_over(int parent_fd, int child_fd) {
    child_ends_.push_back(parent_fd);
    expect_success(posix_spawn_file_actions_adddup2(&actions_, parent_fd, child_fd), "adddup2");
  }

  posix_spawn_file_actions_t actions_{};
  std::vector<int> child_ends_;
};

// posix_spawn can reset signals to their default actions but cannot ignore one, and it sets no
// resource limits; both are inherited across exec, so the parent holds them for the moment of
// the spawn and then takes its own back.
class HeldForTheSpawn {
 public:
  explicit HeldForTheSpawn(const Launch& launch) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    for (const int signal : launch.ignored_signals) {
      saved_actions_.push_back({signal, {}});
      sigaction(signal, &ignore, &saved_actions_.back().second);
    }
    if (launch.file_size_limit) {
      getrlimit(RLIMIT_FSIZE, &saved_limit_);
      const rlimit lowered{*launch.file_size_limit, saved_limit_.rlim_max};
      limited_ = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
      EXPECT_TRUE(limited_) << "setrlimit: " << std::strerror(errno);
    }
  }
  ~HeldForTheSpawn() {
    if (limited_) {
      setrlimit(RLIMIT_FSIZE, &saved_limit_);
    }
    for (const auto& [signal, action] : saved_actions_) {
      sigaction(signal, &action, nullptr);
    }
  }
  HeldForTheSpawn(const HeldForTheSpawn&) = delete;
  HeldForTheSpawn& operator=(const HeldForTheSpawn&) = delete;
  HeldForTheSpawn(HeldForTheSpawn&&) = delete;
  HeldForTheSpawn& operator=(HeldForTheSpawn&&) = delete;

 private:
  std::vector<std::pair<int, struct sigaction>> saved_actions_;
  rlimit saved_limit_{};
  bool limited_ = false;
};

std::vector<std::string> environment_of(const Launch& launch) {
  std::vector<std::string> entries;
  if (launch.inherit_environment) {
    for (char** entry = environ; *entry != nullptr; ++entry) {
      entries.emplace_back(*entry);
    }
  }
  for (const std::string& entry : launch.environment) {
    const std::string name = entry.substr(0, entry.find('=') + 1);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&name](const std::string& e) { return e.rfind(name, 0) == 0; }),
                  entries.end());
    entries.push_back(entry);
  }
  return entries;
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
  // Were one of the test's own standard descriptors closed, a pipe made for the child could
  // take its number, and a file action for that number would then clobber the pipe.
  for (int fd = 0; fd < 3; ++fd) {
    if (fcntl(fd, F_GETFD) < 0) {
      open("/dev/null", O_RDWR);
    }
  }

  Streams streams;
  streams.input(launch.stdin_mode);
  const int out_fd = streams.output(STDOUT_FILENO, launch.stdout_mode, launch.stdout_path);
  const int err_fd = streams.output(STDERR_FILENO, launch.stderr_mode, "");

  posix_spawnattr_t attributes{};
  expect_success(posix_spawnattr_init(&attributes), "posix_spawnattr_init");
  sigset_t defaults{};
  sigfillset(&defaults);
  for (const int signal : launch.ignored_signals) {
    sigdelset(&defaults, signal);
  }
  sigset_t mask{};
  sigemptyset(&mask);
  for (const int signal : launch.blocked_signals) {
    sigaddset(&mask, signal);
  }
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &mask);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

  std::vector<std::string> argv_strings = launch.argv;
  std::vector<std::string> env_strings = environment_of(launch);
  const std::vector<char*> argv = pointers_to(argv_strings);
  const std::vector<char*> envp = pointers_to(env_strings);

  pid_t pid = -1;
  int spawn_error = 0;
  {
    const HeldForTheSpawn held(launch);
    spawn_error =
        posix_spawn(&pid, argv[0], streams.actions(), &attributes, argv.data(), envp.data());
  }
  posix_spawnattr_destroy(&attributes);
  streams.close_child_ends();

  Outcome outcome;
  if (spawn_error != 0) {
    ADD_FAILURE() << "could not start " << launch.argv.at(0) << ": " << std::strerror(spawn_error);
    for (const int fd : {out_fd, err_fd}) {
      if (fd >= 0) {
        close(fd);
      }
    }
    return outcome;
  }

  collect(out_fd, err_fd, outcome);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) {
    outcome.exit_code = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  if (launch.stdout_mode == Output::kFile) {
    const std::ifstream file(launch.stdout_path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    outcome.out = content.str();
  }
  return outcome;
}

std::string describe(const Outcome& outcome) {
  std::string text = outcome.signal != 0 ? "ended by signal " + std::to_string(outcome.signal)
                                         : "exit status " + std::to_string(outcome.exit_code);
  return text + ", standard error \"" + outcome.err + "\"";
}
