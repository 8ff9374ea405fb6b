#!/bin/sh
# The real bubble-demo, started as a user starts it: each case is one line of shell, run by
# `sh -c` in a fresh folder, and the case checks what the program wrote, its exit status and its
# standard error.
#
#   report_test.sh CASE                runs one case
#   report_test.sh --list [NEED]       names every case, or every case that needs NEED
#   report_test.sh --skipped-on KIND   names the cases that a target of KIND cannot hold, and why
#   report_test.sh --error-names       names the errors that the cases expect, such as ENOSPC
#
# Each case is a function `case_NAME`, and --list finds them all: CTest runs each as a test of its
# own, `report.NAME` (tests/CMakeLists.txt), with this environment:
#   BUBBLE_DEMO      the program; for a cross build, a script that starts it under its emulator
#   EXPECTED_REPORT  the file that holds the report, tests/expected_report.txt
#   ERROR_TEXTS      the target C library's text for each error a case provokes, a line each:
#                    the error's name, a space and the text (tests/error_texts.cpp writes it)
#   STRACE           strace, where it is installed; empty where it is not
#   TARGET_KIND      native, qemu (another Linux architecture), wine (Windows) or node
#                    (WebAssembly)
#
# A case exits 0 when it passes, 1 when it fails, and 77 (which CTest counts as skipped) with
# the reason when this system or target cannot give it the condition it needs.

# shellcheck disable=SC2016 # a case's line is expanded by the shell that runs it, not by this one
set -u

skip() {
  printf 'SKIPPED: %s\n' "$*"
  exit 77
}

# fail WHAT [DETAIL...]: one failed check, with what went wrong and a line for each detail.
failures=0
fail() {
  printf 'FAILED: %s\n' "$1"
  shift
  printf '  %s\n' "$@"
  failures=$((failures + 1))
}

# run LINE: runs the line as `sh -c LINE`, with standard input from /dev/null, standard output
# and standard error into the files `stdout` and `stderr`, and descriptor 3 a pipe whose reader
# has gone before the line starts, so that a write there (`>&3`) meets a dead pipe every time,
# where `PROGRAM | true` would race against the reader. Sets $line and $status. The line runs in
# the background and is waited for, because a shell reports a foreground command's end by a
# signal on its own standard error, which here is the line's.
run() {
  if [ "$mode" != run ]; then
    echo "report_test.sh: case $case_name runs the program before it says what it needs" >&2
    exit 2
  fi
  line=$1
  rm -f fifo
  mkfifo fifo
  : <fifo &
  exec 3>fifo
  wait $!
  sh -c "$line" </dev/null >stdout 2>stderr &
  wait $!
  status=$?
  exec 3>&-
}

# How the line ended, and what it wrote to standard error, for a failure message.
outcome() {
  if [ "$status" -gt 128 ]; then
    ending="ended by signal $(kill -l "$status") (status $status)"
  else
    ending="exit status $status"
  fi
  printf 'ran `%s`: %s, standard error "%s"' "$line" "$ending" "$(cat stderr)"
}

# Where FILE first differs from the file EXPECTED, a line of each, with the line ends shown.
first_difference() {
  awk -v expected="$2" '
    function shown(text) { gsub(/\r/, "\\r", text); return "\"" text "\"" }
    {
      if ((getline want <expected) <= 0) {
        printf "line %d: expected the end, got %s\n", NR, shown($0); differs = 1; exit
      }
      if ($0 != want) {
        printf "line %d: expected %s, got %s\n", NR, shown(want), shown($0); differs = 1; exit
      }
    }
    END {
      if (differs) exit
      if ((getline want <expected) > 0) {
        printf "line %d: expected %s, got the end\n", NR + 1, shown(want)
      } else {
        print "the lines are the same, but the last one ends otherwise"
      }
    }' "$1"
}

# expect_file FILE EXPECTED WHAT: FILE holds exactly what the file EXPECTED holds; WHAT says
# what FILE is to be, for the failure message.
expect_file() {
  cmp -s "$2" "$1" || fail "$3" "$(first_difference "$1" "$2")" "$(outcome)"
}

expect_status() {
  [ "$status" -eq "$1" ] || fail "the exit status is not $1" "$(outcome)"
}

expect_no_error_output() {
  [ -s stderr ] && fail "standard error is not empty" "$(outcome)"
}

# expect_write_error ERROR: the status is 1, and standard error is the one line that gives the
# target C library's text for ERROR, such as ENOSPC (or no line at all, where ERROR is
# "nothing", as when standard error cannot take it).
expect_write_error() {
  expect_status 1
  if [ "$1" = nothing ]; then
    expect_no_error_output
  elif ! grep -q "^$1 " "$ERROR_TEXTS"; then
    fail "$ERROR_TEXTS has no text for the error $1" \
      "report_test.sh --error-names must name it, and tests/error_texts.cpp know it"
  else
    printf "bubble-demo: write error: %s$eol" "$(sed -n "s/^$1 //p" "$ERROR_TEXTS" | tr -d '\r')" \
      >want-stderr
    expect_file stderr want-stderr "standard error is not the one line that gives the reason"
  fi
}

expect_report() {
  expect_status 0
  expect_file stdout expected "standard output is not the report in tests/expected_report.txt"
  expect_no_error_output
}

# expect_signal NAME: the program was ended by the signal, silently.
expect_signal() {
  if [ "$status" -le 128 ] || [ "$(kill -l "$status")" != "$1" ]; then
    fail "the program was not ended by SIG$1" "$(outcome)"
  fi
  expect_no_error_output
}

# needs WHAT...: the first line of every case, naming what the case needs beyond a POSIX system
# and the program: strace, dev_full, SIGPIPE, SIGXFSZ, death_by_signal (the signal's default
# action ends the program), closed_output (the program sees a descriptor closed) or
# env_block_signal. Where the target or this system lacks one, the case is skipped with the
# reason.
needs() {
  for need in "$@"; do
    case $need in
      strace | dev_full | SIGPIPE | SIGXFSZ | death_by_signal | closed_output | env_block_signal) ;;
      *)
        echo "report_test.sh: case $case_name needs $need, which is none of those known" >&2
        exit 2 ;;
    esac
    why=$(target_lacks "$need")
    case $mode in
      list) [ "$need" != "$listed_need" ] || echo "$case_name" ;;
      skipped-on) [ -z "$why" ] || { printf '%s\t%s\n' "$case_name" "$why" && exit 0; } ;;
      *)
        [ -n "$why" ] || why=$(system_lacks "$need")
        [ -z "$why" ] || skip "$why" ;;
    esac
  done
  [ "$mode" = run ] || exit 0
}

# Why a target of kind TARGET_KIND can never give a case NEED: the skips that are by design.
target_lacks() {
  case $1:$TARGET_KIND in
    strace:qemu | strace:wine) echo "strace cannot trace a program that runs under an emulator" ;;
    strace:node) echo "strace would trace node, not the program that node runs" ;;
    SIG*:wine) echo "Windows has no $1" ;;
    death_by_signal:node) echo "node ignores SIGPIPE and SIGXFSZ, so the write fails instead" ;;
    closed_output:node) echo "node opens /dev/null in place of a closed descriptor" ;;
  esac
}

# Why this system cannot give NEED, where the target could.
system_lacks() {
  case $1 in
    strace)
      if [ -z "$STRACE" ]; then
        echo "strace is not installed"
      elif ! "$STRACE" -o /dev/null true 2>strace-error; then
        echo "strace cannot trace here (ptrace denied?): $(cat strace-error)"
      fi ;;
    dev_full) [ -w /dev/full ] || echo "this system has no /dev/full" ;;
    # The line must start with the signal at its default action, which a shell cannot restore
    # once its parent has ignored it.
    SIG*)
      sh -c "kill -s ${1#SIG} \$\$; exit 0" &
      wait $! || return 0
      echo "$1 is ignored or blocked where the tests were started" ;;
    env_block_signal)
      env --block-signal=PIPE true 2>/dev/null || echo "env cannot block a signal (GNU env can)" ;;
  esac
}

# strace, quiet, in front of the program: LeakSanitizer cannot run under ptrace, so leaks are
# checked by every run without it.
traced='ASAN_OPTIONS=detect_leaks=0 "$STRACE" -qq'
# The program's write calls to descriptor FD, as strace wrote them to `trace`, with the padding
# that strace puts before a call's result taken out.
writes_to() {
  grep "^write($1," trace | sed 's/)  *= /) = /'
}
# How strace shows a complete write of each line of the file to descriptor FD.
whole_writes() {
  awk -v fd="$1" '{ n = length($0) + 1; printf "write(%d, \"%s\\n\", %d) = %d\n", fd, $0, n, n }' "$2"
}

# ulimit counts in blocks of 512 bytes, so `out` starts with 462 bytes and leaves the program 50:
# its fifth write is cut short inside line 5, and the next one fails.
limited_file='ulimit -f 1; printf "%462s" "" >out; '
limited_out() {
  printf '%462s' ''
  dd if=expected bs=50 count=1 2>/dev/null
}

# The report is the same eight lines whatever the program is given.
case_PlainRun() {
  needs
  run '"$BUBBLE_DEMO"'
  expect_report
}
case_ArgumentsAreIgnored() {
  needs
  run '"$BUBBLE_DEMO" --help -v "" "9 8 7" "*"'
  expect_report
}
case_EmptyEnvironment() {
  needs
  run 'env -i "$BUBBLE_DEMO"'
  expect_report
}
case_OddEnvironment() {
  needs
  run 'LC_ALL=de_DE.UTF-8 LANG=tr_TR.UTF-8 POSIXLY_CORRECT=1 COLUMNS=3 TERM=dumb "$BUBBLE_DEMO"'
  expect_report
}
case_StandardInputClosed() {
  needs
  run '"$BUBBLE_DEMO" <&-'
  expect_report
}
case_StandardInputNoisy() {
  needs
  run 'printf "7\n3\n--help\nq\n\004\033[A\377\n" | "$BUBBLE_DEMO"'
  expect_report
}

# A reader of a pipe gets each line as soon as it is complete: every line leaves the program in
# exactly one write of its own.
case_EachReportLineIsOneWriteToAPipe() {
  needs strace
  run "$traced"' -e trace=write -e signal=none -s 100 -o trace "$BUBBLE_DEMO"'
  expect_report
  whole_writes 1 expected >want-writes
  writes_to 1 >writes
  expect_file writes want-writes "the writes to standard output are not one a line of the report"
}
# Several programs may share one standard error; a message in pieces could be torn apart.
case_WriteErrorIsOneWriteToStandardError() {
  needs strace dev_full
  run "$traced"' -e trace=write -e signal=none -s 100 -o trace "$BUBBLE_DEMO" >/dev/full'
  expect_write_error ENOSPC
  whole_writes 2 want-stderr >want-writes
  writes_to 2 >writes
  expect_file writes want-writes "the write error is not one write to standard error"
}

# A report that standard output cannot take is never passed off as a success.
case_DeviceFull() {
  needs dev_full
  run '"$BUBBLE_DEMO" >/dev/full'
  expect_write_error ENOSPC
}
case_StandardOutputClosed() {
  needs closed_output
  run '"$BUBBLE_DEMO" >&-'
  expect_write_error EBADF
}
case_PipeWithoutReaderSigpipeIgnored() {
  needs SIGPIPE
  run 'trap "" PIPE; "$BUBBLE_DEMO" >&3'
  expect_write_error EPIPE
}
# A shell can ignore a signal but not block it; GNU env can.
case_PipeWithoutReaderSigpipeBlocked() {
  needs SIGPIPE env_block_signal
  run 'env --block-signal=PIPE "$BUBBLE_DEMO" >&3'
  expect_write_error EPIPE
}
# `exec`, so that the status is the program's own end and not the shell's report of it.
case_PipeWithoutReaderEndsBySigpipe() {
  needs SIGPIPE death_by_signal
  run 'exec "$BUBBLE_DEMO" >&3'
  expect_signal PIPE
}
case_FileSizeLimitSigxfszIgnored() {
  needs SIGXFSZ
  run 'trap "" XFSZ; '"$limited_file"'"$BUBBLE_DEMO" >>out'
  expect_write_error EFBIG
  limited_out >want-out
  expect_file out want-out "out is not its 462 spaces and the report's first 50 bytes"
}
case_FileSizeLimitEndsBySigxfsz() {
  needs SIGXFSZ death_by_signal
  run "$limited_file"'exec "$BUBBLE_DEMO" >>out'
  expect_signal XFSZ
  limited_out >want-out
  expect_file out want-out "out is not its 462 spaces and the report's first 50 bytes"
}
# Some file systems (NFS, many FUSE ones) report a lost write only when the file is closed.
# -P keeps the injected failure to the calls on the output file, so that the loader's own
# closes of the libraries it maps still succeed.
case_CloseFails() {
  needs strace
  run "$traced"' -o trace -P "$PWD/out" -e trace=close -e inject=close:error=EIO "$BUBBLE_DEMO" >out'
  # strace matches the descriptor to its path through /proc: without it, nothing is injected.
  grep -q 'INJECTED' trace || skip "strace could not make close fail here (is /proc mounted?)"
  expect_write_error EIO
  expect_file out expected "out is not the report in tests/expected_report.txt"
}
# Nothing can report the failure then, but the status still says so.
case_StandardErrorClosedToo() {
  needs dev_full
  run '"$BUBBLE_DEMO" >/dev/full 2>&-'
  expect_write_error nothing
}
case_StandardErrorFullToo() {
  needs dev_full
  run '"$BUBBLE_DEMO" >/dev/full 2>/dev/full'
  expect_write_error nothing
}

# Every case: each function whose name begins with case_, however it is indented or spaced.
all_cases() {
  sed -n 's/^[[:space:]]*case_\([^[:space:](]*\)[[:space:]]*().*/\1/p' "$0"
}

# Each case states what it needs before anything else; in these modes it stops there.
each_case() {
  for case_name in $(all_cases); do
    (case_"$case_name") || exit 2
  done
}

mode=run
case ${1:?usage: report_test.sh CASE | --list [NEED] | --skipped-on KIND | --error-names} in
  --error-names)
    sed -n 's/^[[:space:]]*expect_write_error \(E[A-Z0-9]*\)$/\1/p' "$0" | sort -u
    exit ;;
  --list)
    mode=list
    listed_need=${2:-}
    if [ -z "$listed_need" ]; then
      all_cases
    else
      TARGET_KIND=native each_case
    fi
    exit ;;
  --skipped-on)
    mode=skipped-on
    TARGET_KIND=${2:?usage: report_test.sh --skipped-on KIND}
    each_case
    exit ;;
esac

case_name=$1
if ! all_cases | grep -qx "$case_name"; then
  echo "report_test.sh: no case named $case_name" >&2
  exit 2
fi
work=$(mktemp -d)
trap 'exec 3>&-; rm -rf "$work"' EXIT
cd "$work" || exit 1
export BUBBLE_DEMO STRACE

# A Windows program's C runtime writes text mode, which ends every line with CR LF.
eol='\n'
if [ "$TARGET_KIND" = wine ]; then
  eol='\r\n'
fi
awk -v eol="$eol" '{ printf "%s" eol, $0 }' "$EXPECTED_REPORT" >expected

case_"$case_name"
[ "$failures" -eq 0 ]
