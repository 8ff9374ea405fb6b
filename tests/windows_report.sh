#!/bin/sh
# The Windows bubble-demo.exe, run from a POSIX shell through an emulator (Wine): the report with
# the CR LF line ends of a Windows console in text mode, and the write errors that a closed
# standard output and a full device give.
#
#   windows_report.sh PROGRAM.exe EMULATOR
set -u
program=$1
emulator=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# The first start of a new Wine prefix sets it up and says so on standard error.
"$emulator" "$program" >/dev/null 2>&1

fail() {
  echo "FAILED: $*"
  failures=$((failures + 1))
}

# Runs the program with the given redirection of standard output; keeps the status, and what
# standard error received in $work/err.
run() {
  case $1 in
    closed) "$emulator" "$program" >&- 2>"$work/err" ;;
    *) "$emulator" "$program" >"$1" 2>"$work/err" ;;
  esac
  status=$?
}

printf '%s\r\n' 'Before sort' '7 3 9 4 2 ' 'After sort' '2 3 4 7 9 ' 'Now the names' \
  'joe mary frank martha bill ' 'Now the names sorted' 'bill frank joe martha mary ' \
  >"$work/expected"

run "$work/out"
[ "$status" -eq 0 ] || fail "a plain run exited with status $status"
cmp -s "$work/expected" "$work/out" || fail "the report differs: $(od -c "$work/out" | head -n 4)"
[ -s "$work/err" ] && fail "a plain run wrote to standard error: $(cat "$work/err")"

# expect_write_error REDIRECTION REASON: the run fails with status 1 and one line that gives the
# reason, which standard error, in text mode too, ends with CR LF.
expect_write_error() {
  run "$1"
  [ "$status" -eq 1 ] || fail "standard output $1: exit status $status, not 1"
  printf 'bubble-demo: write error: %s\r\n' "$2" | cmp -s - "$work/err" ||
    fail "standard output $1: standard error was \"$(cat "$work/err")\""
}
expect_write_error closed 'Bad file descriptor'
expect_write_error /dev/full 'No space left on device'

if [ "$failures" -eq 0 ]; then
  echo "windows_report: all passed"
fi
[ "$failures" -eq 0 ]
