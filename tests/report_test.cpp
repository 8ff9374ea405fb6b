// The real bubble-demo binary, started from a shell line as a user starts it.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"
#include "shell.h"

namespace {

const std::vector<std::string> kReportLines = {
    "Before sort\n",          "7 3 9 4 2 \n",
    "After sort\n",           "2 3 4 7 9 \n",
    "Now the names\n",        "joe mary frank martha bill \n",
    "Now the names sorted\n", "bill frank joe martha mary \n",
};

std::string whole_report() {
  std::string report;
  for (const std::string& line : kReportLines) {
    report += line;
  }
  return report;
}

// The lines run in a fresh folder that the test program makes for itself (CTest starts it once
// for each test), where they may leave files such as `out`, and name the programs they start
// through the environment: $BUBBLE_DEMO, the program under test, and $STRACE, strace where it is
// installed (empty where it is not).
class ShellSetting : public testing::Environment {
 public:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "bubble-demo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "mkdtemp: " << std::strerror(errno);
    folder_ = pattern;
    ASSERT_EQ(chdir(folder_.c_str()), 0) << "chdir: " << std::strerror(errno);
    ASSERT_EQ(setenv("BUBBLE_DEMO", BUBBLE_DEMO_PATH, 1), 0);
    ASSERT_EQ(setenv("STRACE", STRACE_PATH, 1), 0);
  }
  void TearDown() override {
    EXPECT_EQ(chdir("/"), 0);
    std::filesystem::remove_all(folder_);
  }

 private:
  std::filesystem::path folder_;
};

testing::Environment* const kShellSetting = testing::AddGlobalTestEnvironment(new ShellSetting);

bool mentions(const std::string& line, const std::string& what) {
  return line.find(what) != std::string::npos;
}

// Whether the line needs what this system lacks: strace, /dev/full, or an env that can block a
// signal (GNU's, since coreutils 8.31; a shell can ignore a signal but not block it).
bool lacks_what_it_needs(const std::string& line) {
  return (mentions(line, "$STRACE") && std::string(STRACE_PATH).empty()) ||
         (mentions(line, "/dev/full") && access("/dev/full", W_OK) != 0) ||
         (mentions(line, "--block-signal") && sh("env --block-signal=PIPE true").exit_code != 0);
}

// The whole of a file that a line left in the working folder.
std::string contents_of(const std::string& file) {
  const std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// strace, quiet, in front of the program: LeakSanitizer cannot run under ptrace, so leaks are
// checked by every run without it.
const std::string kTraced = R"(ASAN_OPTIONS=detect_leaks=0 "$STRACE" -qq )";

struct UserRun {
  const char* name;
  std::string line;
};

class Report : public testing::TestWithParam<UserRun> {};

TEST_P(Report, IsTheSameEightLinesWhateverTheInput) {
  const std::string& line = GetParam().line;
  const Outcome outcome = sh(line);
  EXPECT_EQ(outcome.out, whole_report()) << "standard output differs from the report";
  EXPECT_EQ(outcome.err, "") << "a successful run writes nothing to standard error";
  EXPECT_EQ(outcome.exit_code, 0) << describe(line, outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Binary, Report,
    testing::Values(UserRun{"PlainRun", R"("$BUBBLE_DEMO")"},
                    UserRun{"ArgumentsAreIgnored", R"("$BUBBLE_DEMO" --help -v '' '9 8 7' '*')"},
                    UserRun{"EmptyEnvironment", R"(env -i "$BUBBLE_DEMO")"},
                    UserRun{
                        "OddEnvironment",
                        "LC_ALL=de_DE.UTF-8 LANG=tr_TR.UTF-8 POSIXLY_CORRECT=1 COLUMNS=3 TERM=dumb "
                        R"("$BUBBLE_DEMO")"},
                    UserRun{"StandardInputClosed", R"("$BUBBLE_DEMO" <&-)"},
                    UserRun{"StandardInputNoisy",
                            R"(printf '7\n3\n--help\nq\n\004\033[A\377\n' | "$BUBBLE_DEMO")"}),
    CaseName());

// A line that ran the program under strace, how it ended, and the program's write calls to one
// descriptor as strace shows them.
struct TracedRun {
  std::string line;
  Outcome outcome;
  std::vector<std::string> calls;
};

// The program run under strace, which records every write call it makes.
class WriteCalls : public testing::Test {
 protected:
  void SetUp() override {
    if (std::string(STRACE_PATH).empty()) {
      GTEST_SKIP() << "strace is not installed";
    }
  }

  // Runs the program under strace with standard output redirected as given (or left on the
  // harness's pipe), and returns its outcome and its write calls to `fd` as strace shows them.
  static TracedRun writes_to(int fd, const std::string& redirection) {
    TracedRun traced;
    traced.line =
        kTraced + R"(-e trace=write -e signal=none -s 100 -o trace "$BUBBLE_DEMO")" + redirection;
    traced.outcome = sh(traced.line);

    // strace pads the result into a column; the padding says nothing about the program.
    static const std::regex kPadding(R"(\)\s+= )");
    const std::string prefix = "write(" + std::to_string(fd) + ",";
    std::istringstream trace(contents_of("trace"));
    for (std::string call; std::getline(trace, call);) {
      if (call.rfind(prefix, 0) == 0) {
        traced.calls.push_back(std::regex_replace(call, kPadding, ") = "));
      }
    }
    return traced;
  }

  // How strace shows a complete write to `fd` of one line of plain text.
  static std::string whole_write(int fd, std::string line) {
    const std::string length = std::to_string(line.size());
    line.replace(line.size() - 1, 1, "\\n");
    return "write(" + std::to_string(fd) + ", \"" + line + "\", " + length + ") = " + length;
  }
};

// A reader of a pipe must get each line as soon as it is complete, so every line leaves the
// program in exactly one write of its own.
TEST_F(WriteCalls, EachReportLineIsOneWriteToAPipe) {
  const TracedRun traced = writes_to(1, "");
  ASSERT_EQ(traced.outcome.exit_code, 0) << describe(traced.line, traced.outcome);
  EXPECT_EQ(traced.outcome.out, whole_report());

  std::vector<std::string> expected;
  expected.reserve(kReportLines.size());
  for (const std::string& line : kReportLines) {
    expected.push_back(whole_write(1, line));
  }
  EXPECT_EQ(traced.calls, expected)
      << "the program's writes to standard output, as strace shows them";
}

// Several programs may share one standard error; a message in pieces could be torn apart.
TEST_F(WriteCalls, WriteErrorIsOneWriteToStandardError) {
  const TracedRun traced = writes_to(2, " >/dev/full");
  EXPECT_EQ(traced.outcome.exit_code, 1) << describe(traced.line, traced.outcome);
  EXPECT_EQ(traced.calls, std::vector<std::string>{whole_write(
                              2, "bubble-demo: write error: No space left on device\n")})
      << "the program's writes to standard error, as strace shows them";
}

struct FailedWrite {
  const char* name;
  std::string line;
  int exit_code = -1;              // -1 unless the program is to exit
  int signal = 0;                  // the signal that is to end it, or 0
  std::optional<std::string> out;  // what the file `out` is to hold, where the line writes it
  std::optional<std::string> err;  // standard error
};

class WriteFailure : public testing::TestWithParam<FailedWrite> {};

TEST_P(WriteFailure, IsReportedAndNeverPassesForSuccess) {
  const FailedWrite& f = GetParam();
  if (lacks_what_it_needs(f.line)) {
    GTEST_SKIP() << "this system lacks strace, /dev/full or GNU env";
  }
  const Outcome outcome = sh(f.line);
  EXPECT_EQ(outcome.exit_code, f.exit_code) << describe(f.line, outcome);
  EXPECT_EQ(outcome.signal, f.signal) << describe(f.line, outcome);
  if (f.out) {
    EXPECT_EQ(contents_of("out"), *f.out) << "the file `out` is to hold this much of the report";
  }
  if (f.err) {
    EXPECT_EQ(outcome.err, *f.err) << "standard error";
  }
}

// ulimit counts in blocks of 512 bytes, so `out` starts with 462 of them taken: the program's
// fifth write is cut short 50 bytes into the report, inside line 5, and the next one fails.
constexpr std::size_t kBlock = 512;
constexpr std::size_t kRoomLeft = 50;
const std::string kFullFileAfterLimit =
    std::string(kBlock - kRoomLeft, ' ') + whole_report().substr(0, kRoomLeft);
const std::string kLimitedFile =
    "ulimit -f 1; printf '%" + std::to_string(kBlock - kRoomLeft) + "s' '' >out; ";

std::string write_error(const std::string& reason) {
  return "bubble-demo: write error: " + reason + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Binary, WriteFailure,
    testing::Values(FailedWrite{.name = "DeviceFull",
                                .line = R"("$BUBBLE_DEMO" >/dev/full)",
                                .exit_code = 1,
                                .err = write_error("No space left on device")},
                    FailedWrite{.name = "StandardOutputClosed",
                                .line = R"("$BUBBLE_DEMO" >&-)",
                                .exit_code = 1,
                                .err = write_error("Bad file descriptor")},
                    FailedWrite{.name = "PipeWithoutReaderSigpipeIgnored",
                                .line = R"(trap '' PIPE; "$BUBBLE_DEMO" >&3)",
                                .exit_code = 1,
                                .err = write_error("Broken pipe")},
                    FailedWrite{.name = "PipeWithoutReaderSigpipeBlocked",
                                .line = R"(env --block-signal=PIPE "$BUBBLE_DEMO" >&3)",
                                .exit_code = 1,
                                .err = write_error("Broken pipe")},
                    FailedWrite{.name = "PipeWithoutReaderEndsBySigpipe",
                                .line = R"(exec "$BUBBLE_DEMO" >&3)",
                                .signal = SIGPIPE,
                                .err = ""},
                    FailedWrite{.name = "FileSizeLimitSigxfszIgnored",
                                .line = "trap '' XFSZ; " + kLimitedFile + R"("$BUBBLE_DEMO" >>out)",
                                .exit_code = 1,
                                .out = kFullFileAfterLimit,
                                .err = write_error("File too large")},
                    FailedWrite{.name = "FileSizeLimitEndsBySigxfsz",
                                .line = kLimitedFile + R"(exec "$BUBBLE_DEMO" >>out)",
                                .signal = SIGXFSZ,
                                .out = kFullFileAfterLimit,
                                .err = ""},
                    // -P keeps the injection to the calls on the output file, so the loader's own
                    // closes of the libraries it maps still succeed.
                    FailedWrite{.name = "CloseFails",
                                .line = kTraced + R"(-o /dev/null -P "$PWD/out" -e trace=close )" +
                                        R"(-e inject=close:error=EIO "$BUBBLE_DEMO" >out)",
                                .exit_code = 1,
                                .out = whole_report(),
                                .err = write_error("Input/output error")},
                    // Nothing can report the failure then, but the status still says so.
                    FailedWrite{.name = "StandardErrorClosedToo",
                                .line = R"("$BUBBLE_DEMO" >/dev/full 2>&-)",
                                .exit_code = 1},
                    FailedWrite{.name = "StandardErrorFullToo",
                                .line = R"("$BUBBLE_DEMO" >/dev/full 2>/dev/full)",
                                .exit_code = 1}),
    CaseName());

}  // namespace
