// The real bubble-demo binary, run as a user runs it.
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "case_name.h"
#include "child_process.h"

namespace {

const std::string kProgram = BUBBLE_DEMO_PATH;
const std::string kStrace = STRACE_PATH;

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

// A file of the test's own in the test's temporary folder, named after the running test.
std::string temporary_file(const std::string& suffix) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  std::replace(name.begin(), name.end(), '/', '.');
  return testing::TempDir() + "bubble-demo-" + name + suffix;
}

// LeakSanitizer cannot run under ptrace; leaks are checked by every run without strace.
const std::string kNoLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

struct UserRun {
  const char* name;
  Launch launch;
};

class Report : public testing::TestWithParam<UserRun> {};

TEST_P(Report, IsTheSameEightLinesWhateverTheInput) {
  const Outcome outcome = run(GetParam().launch);
  EXPECT_EQ(outcome.out, whole_report()) << "standard output differs from the report";
  EXPECT_EQ(outcome.err, "") << "a successful run writes nothing to standard error";
  EXPECT_EQ(outcome.exit_code, 0) << describe(outcome);
}

INSTANTIATE_TEST_SUITE_P(
    Binary, Report,
    testing::Values(
        UserRun{"PlainRun", {.argv = {kProgram}}},
        UserRun{"ArgumentsAreIgnored", {.argv = {kProgram, "--help", "-v", "", "9 8 7", "*"}}},
        UserRun{"EmptyEnvironment", {.argv = {kProgram}, .inherit_environment = false}},
        UserRun{"OddEnvironment",
                {.argv = {kProgram},
                 .environment = {"LC_ALL=de_DE.UTF-8", "LANG=tr_TR.UTF-8", "POSIXLY_CORRECT=1",
                                 "COLUMNS=3", "TERM=dumb"}}},
        UserRun{"StandardInputClosed", {.argv = {kProgram}, .stdin_mode = Input::kClosed}},
        UserRun{"StandardInputNoisy", {.argv = {kProgram}, .stdin_mode = Input::kNoisyPipe}}),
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
    if (kStrace.empty()) {
      GTEST_SKIP() << "strace is not installed";
    }
  }

  // Runs the program with standard output set up as given, and returns its write calls to `fd`
  // as strace shows them.
  static TracedRun writes_to(int fd, Output stdout_mode) {
    const std::string trace_path = temporary_file(".trace");
    const Launch launch{.argv = {kStrace, "-qq", "-e", "trace=write", "-e", "signal=none", "-s",
                                 "100", "-o", trace_path, kProgram},
                        .environment = {kNoLeakCheck},
                        .stdout_mode = stdout_mode};
    TracedRun traced{run(launch), {}};

    // strace pads the result into a column; the padding says nothing about the program.
    static const std::regex kPadding(R"(\)\s+= )");
    const std::string prefix = "write(" + std::to_string(fd) + ",";
    std::ifstream trace(trace_path);
    for (std::string call; std::getline(trace, call);) {
      if (call.rfind(prefix, 0) == 0) {
        traced.calls.push_back(std::regex_replace(call, kPadding, ") = "));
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
  Launch launch;
  bool close_fails = false;        // strace makes the close of standard output, a file, fail
  int exit_code = -1;              // -1 unless the program is to exit
  int signal = 0;                  // the signal that is to end it, or 0
  std::optional<std::string> out;  // standard output, where the test can read it
  std::optional<std::string> err;  // standard error, where the test can read it
};

class WriteFailure : public testing::TestWithParam<FailedWrite> {};

TEST_P(WriteFailure, IsReportedAndNeverPassesForSuccess) {
  const FailedWrite& f = GetParam();
  Launch launch = f.launch;
  const bool needs_full_device =
      launch.stdout_mode == Output::kDevFull || launch.stderr_mode == Output::kDevFull;
  if (needs_full_device && access("/dev/full", W_OK) != 0) {
    GTEST_SKIP() << "this system has no /dev/full";
  }
  if (launch.stdout_mode == Output::kFile) {
    launch.stdout_path = temporary_file(".out");
  }
  if (f.close_fails) {
    if (kStrace.empty()) {
      GTEST_SKIP() << "strace is not installed";
    }
    // -P keeps the injection to the calls on the output file, so the loader's own closes of
    // the libraries it maps still succeed.
    const std::vector<std::string> strace = {kStrace, "-qq",
                                             "-o",    "/dev/null",
                                             "-P",    launch.stdout_path,
                                             "-e",    "trace=close",
                                             "-e",    "inject=close:error=EIO"};
    launch.argv.insert(launch.argv.begin(), strace.begin(), strace.end());
    launch.environment.push_back(kNoLeakCheck);
  }

  const Outcome outcome = run(launch);
  EXPECT_EQ(outcome.exit_code, f.exit_code) << describe(outcome);
  EXPECT_EQ(outcome.signal, f.signal) << describe(outcome);
  if (f.out) {
    EXPECT_EQ(outcome.out, *f.out) << "standard output is to hold this much of the report";
  }
  if (f.err) {
    EXPECT_EQ(outcome.err, *f.err) << "standard error";
  }
  if (!launch.stdout_path.empty()) {
    EXPECT_EQ(std::remove(launch.stdout_path.c_str()), 0) << "no output at " << launch.stdout_path;
  }
}

// Past 50 bytes the fifth line's write is cut short inside the line, and the next one fails.
constexpr rlim_t kFileSizeLimit = 50;
const std::string kReportPrefix = whole_report().substr(0, kFileSizeLimit);

std::string write_error(const std::string& reason) {
  return "bubble-demo: write error: " + reason + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Binary, WriteFailure,
    testing::Values(FailedWrite{.name = "DeviceFull",
                                .launch = {.argv = {kProgram}, .stdout_mode = Output::kDevFull},
                                .exit_code = 1,
                                .err = write_error("No space left on device")},
                    FailedWrite{.name = "StandardOutputClosed",
                                .launch = {.argv = {kProgram}, .stdout_mode = Output::kClosed},
                                .exit_code = 1,
                                .err = write_error("Bad file descriptor")},
                    FailedWrite{.name = "PipeWithoutReaderSigpipeIgnored",
                                .launch = {.argv = {kProgram},
                                           .stdout_mode = Output::kPipeWithoutReader,
                                           .ignored_signals = {SIGPIPE}},
                                .exit_code = 1,
                                .err = write_error("Broken pipe")},
                    FailedWrite{.name = "PipeWithoutReaderSigpipeBlocked",
                                .launch = {.argv = {kProgram},
                                           .stdout_mode = Output::kPipeWithoutReader,
                                           .blocked_signals = {SIGPIPE}},
                                .exit_code = 1,
                                .err = write_error("Broken pipe")},
                    FailedWrite{
                        .name = "PipeWithoutReaderEndsBySigpipe",
                        .launch = {.argv = {kProgram}, .stdout_mode = Output::kPipeWithoutReader},
                        .signal = SIGPIPE,
                        .err = ""},
                    FailedWrite{.name = "FileSizeLimitSigxfszIgnored",
                                .launch = {.argv = {kProgram},
                                           .stdout_mode = Output::kFile,
                                           .ignored_signals = {SIGXFSZ},
                                           .file_size_limit = kFileSizeLimit},
                                .exit_code = 1,
                                .out = kReportPrefix,
                                .err = write_error("File too large")},
                    FailedWrite{.name = "FileSizeLimitEndsBySigxfsz",
                                .launch = {.argv = {kProgram},
                                           .stdout_mode = Output::kFile,
                                           .file_size_limit = kFileSizeLimit},
                                .signal = SIGXFSZ,
                                .out = kReportPrefix,
                                .err = ""},
                    FailedWrite{.name = "CloseFails",
                                .launch = {.argv = {kProgram}, .stdout_mode = Output::kFile},
                                .close_fails = true,
                                .exit_code = 1,
                                .out = whole_report(),
                                .err = write_error("Input/output error")},
                    // Nothing can report the failure then, but the status still says so.
                    FailedWrite{.name = "StandardErrorClosedToo",
                                .launch = {.argv = {kProgram},
                                           .stdout_mode = Output::kDevFull,
                                           .stderr_mode = Output::kClosed},
                                .exit_code = 1},
                    FailedWrite{.name = "StandardErrorFullToo",
                                .launch = {.argv = {kProgram},
                                           .stdout_mode = Output::kDevFull,
                                           .stderr_mode = Output::kDevFull},
                                .exit_code = 1}),
    CaseName());

}  // namespace
