#!/bin/sh
# A cross-built bubble-demo, run from the host's POSIX shell through its emulator (Wine for
# Windows, qemu for another Linux architecture): the report byte for byte and exit status 0, then
# the write errors that a closed standard output and a full device give, each with status 1 and
# one line on standard error.
#
#   foreign_report.sh [--crlf] EMULATOR PROGRAM
#
# --crlf: the program is a Windows one, whose C runtime writes standard output and standard error
# in text mode, which ends every line with CR LF, on a console, a file or a pipe alike.
set -u
eol='\n'
if [ "$1" = --crlf ]; then
  eol='\r\n'
  shift
fi
emulator=$1
program=$2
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

printf "%s$eol" 'Before sort' '7 3 9 4 2 ' 'After sort' '2 3 4 7 9 ' 'Now the names' \
  'joe mary frank martha bill ' 'Now the names sorted' 'bill frank joe martha mary ' \
  >"$work/expected"

run "$work/out"
[ "$status" -eq 0 ] || fail "a plain run exited with status $status"
cmp -s "$work/expected" "$work/out" || fail "the report differs: $(od -c "$work/out" | head -n 4)"
[ -s "$work/err" ] && fail "a plain run wrote to standard error: $(cat "$work/err")"

# expect_write_error REDIRECTION REASON: the run fails with status 1 and one line that gives the
# reason.
expect_write_error() {
  run "$1"
  [ "$status" -eq 1 ] || fail "standard output $1: exit status $status, not 1"
  printf "bubble-demo: write error: %s$eol" "$2" | cmp -s - "$work/err" ||
    fail "standard output $1: standard error was \"$(cat "$work/err")\""
}
expect_write_error closed 'Bad file descriptor'
expect_write_error /dev/full 'No space left on device'

if [ "$failures" -eq 0 ]; then
  echo "foreign_report: all passed"
fi
[ "$failures" -eq 0 ]
