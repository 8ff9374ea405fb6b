// The real bubble-demo binary, run as a user runs it.
#include "case_name.h"
#include "child_process.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::string kProgram = BUBBLE_DEMO_PATH;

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

struct UserRun {
  const char* name;
  std::vector<std::string> arguments;
  bool inherit_environment;
  std::vector<std::string> environment;
  Input stdin_mode;
};

class Report : public testing::TestWithParam<UserRun> {};

TEST_P(Report, IsTheSameEightLinesWhateverTheInput) {
  const UserRun& r = GetParam();
  Launch launch;
  launch.argv = {kProgram};
  launch.argv.insert(launch.argv.end(), r.arguments.begin(), r.arguments.end());
  launch.inherit_environment = r.inherit_environment;
  launch.environment = r.environment;
  launch.stdin_mode = r.stdin_mode;

  const Outcome outcome = run(launch);
  EXPECT_EQ(outcome.out, whole_report()) << "standard output differs from the report";
  EXPECT_EQ(outcome.err, "") << "a successful run writes nothing to standard error";
  EXPECT_EQ(outcome.exit_code, 0) << describe(outcome);
}

const std::vector<std::string> kOddArguments = {"--help", "-v", "", "9 8 7", "*"};
const std::vector<std::string> kOddEnvironment = {"LC_ALL=de_DE.UTF-8", "LANG=tr_TR.UTF-8",
                                                  "POSIXLY_CORRECT=1", "COLUMNS=3", "TERM=dumb"};
constexpr bool kInherit = true;

INSTANTIATE_TEST_SUITE_P(
    Binary, Report,
    testing::Values(UserRun{"PlainRun", {}, kInherit, {}, Input::kDevNull},
                    UserRun{"ArgumentsAreIgnored", kOddArguments, kInherit, {}, Input::kDevNull},
                    UserRun{"EmptyEnvironment", {}, !kInherit, {}, Input::kDevNull},
                    UserRun{"OddEnvironment", {}, kInherit, kOddEnvironment, Input::kDevNull},
                    UserRun{"StandardInputClosed", {}, kInherit, {}, Input::kClosed},
                    UserRun{"StandardInputNoisy", {}, kInherit, {}, Input::kNoisyPipe}),
    CaseName());

// A run of the program, and its write calls to one descriptor as strace shows them.
struct TracedRun {
  Outcome outcome;
  std::vector<std::string> calls;
};

// The program run under strace, which records every write call it makes.
class WriteCalls : public testing::Test {
 protected:
  void SetUp() override {
    if (strace_.empty()) {
      GTEST_SKIP() << "strace is not installed";
    }
  }

  // Runs the program with standard output set up as given, and returns its write calls to `fd`
  // as strace shows them.
  TracedRun writes_to(int fd, Output stdout_mode) {
    const std::string trace_path = testing::TempDir() + "bubble-demo-" +
                                   testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   ".trace";
    Launch launch;
    launch.argv = {strace_, "-qq", "-e", "trace=write", "-e",    "signal=none",
                   "-s",    "100", "-o", trace_path,    kProgram};
    // LeakSanitizer cannot run under ptrace; leaks are checked by every other run.
    launch.environment = {"ASAN_OPTIONS=detect_leaks=0"};
    launch.stdout_mode = stdout_mode;
    TracedRun traced{run(launch), {}};

    const std::string prefix = "write(" + std::to_string(fd) + ",";
    std::ifstream trace(trace_path);
    for (std::string call; std::getline(trace, call);) {
      if (call.rfind(prefix, 0) == 0) {
        // strace pads the result into a column; the padding says nothing about the program.
        traced.calls.push_back(std::regex_replace(call, std::regex(R"(\)\s+= )"), ") = "));
      }
    }
    EXPECT_EQ(std::remove(trace_path.c_str()), 0) << "no trace at " << trace_path;
    return traced;
  }

  // How strace shows a complete write to `fd` of one line of plain text.
  static std::string whole_write(int fd, std::string line) {
    const std::string length = std::to_string(line.size());
    line.replace(line.size() - 1, 1, "\\n");
    return "write(" + std::to_string(fd) + ", \"" + line + "\", " + length + ") = " + length;
  }

 private:
  std::string strace_ = STRACE_PATH;
};

// A reader of a pipe must get each line as soon as it is complete, so every line leaves the
// program in exactly one write of its own.
TEST_F(WriteCalls, EachReportLineIsOneWriteToAPipe) {
  const TracedRun traced = writes_to(1, Output::kPipe);
  ASSERT_EQ(traced.outcome.exit_code, 0) << describe(traced.outcome);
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
  const TracedRun traced = writes_to(2, Output::kDevFull);
  EXPECT_EQ(traced.outcome.exit_code, 1) << describe(traced.outcome);
  EXPECT_EQ(traced.calls, std::vector<std::string>{whole_write(
                              2, "bubble-demo: write error: No space left on device\n")})
      << "the program's writes to standard error, as strace shows them";
}

struct FailedWrite {
  const char* name;
  Output stdout_mode;
  Output stderr_mode;
  bool ignore_sigpipe;
  int exit_code;                     // -1 when the program is to be killed
  int signal;                        // the signal that is to kill it, or 0
  std::optional<std::string> error;  // standard error, where the test can read it
};

class WriteFailure : public testing::TestWithParam<FailedWrite> {};

TEST_P(WriteFailure, IsReportedAndNeverPassesForSuccess) {
  const FailedWrite& f = GetParam();
  Launch launch;
  launch.argv = {kProgram};
  launch.stdout_mode = f.stdout_mode;
  launch.stderr_mode = f.stderr_mode;
  launch.ignore_sigpipe = f.ignore_sigpipe;

  const Outcome outcome = run(launch);
  EXPECT_EQ(outcome.exit_code, f.exit_code) << describe(outcome);
  EXPECT_EQ(outcome.signal, f.signal) << describe(outcome);
  if (f.error) {
    EXPECT_EQ(outcome.err, *f.error) << "standard error";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Binary, WriteFailure,
    testing::Values(FailedWrite{"DeviceFull", Output::kDevFull, Output::kPipe, false, 1, 0,
                                "bubble-demo: write error: No space left on device\n"},
                    FailedWrite{"StandardOutputClosed", Output::kClosed, Output::kPipe, false, 1, 0,
                                "bubble-demo: write error: Bad file descriptor\n"},
                    FailedWrite{"PipeWithoutReaderSigpipeIgnored", Output::kPipeWithoutReader,
                                Output::kPipe, true, 1, 0,
                                "bubble-demo: write error: Broken pipe\n"},
                    FailedWrite{"PipeWithoutReaderEndsBySigpipe", Output::kPipeWithoutReader,
                                Output::kPipe, false, -1, SIGPIPE, ""},
                    FailedWrite{"StandardErrorClosedToo", Output::kDevFull, Output::kClosed, false,
                                1, 0, std::nullopt},
                    FailedWrite{"StandardErrorFullToo", Output::kDevFull, Output::kDevFull, false,
                                1, 0, std::nullopt}),
    CaseName());

}  // namespace
