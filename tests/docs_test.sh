#!/bin/sh
# The report as the docs show it: the README's "What it prints" is tests/expected_report.txt, and
# every example of the manual page, run with the program built here, prints what the page shows.
#
#   docs_test.sh FOLDER   FOLDER holds the bubble-demo to run the manual page's examples with
set -u
source_dir=$(cd "$(dirname "$0")/.." && pwd)
PATH=${1:?usage: docs_test.sh FOLDER}:$PATH
export PATH
[ -w /dev/full ] || { echo "SKIPPED: an example writes to /dev/full, which this system lacks"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

awk '/^## What it prints/ { section = 1 } section && /^```$/ { exit }
     section && shown { print } section && /^```text$/ { shown = 1 }' \
  "$source_dir/README.md" >"$work/readme"
if ! cmp -s "$source_dir/tests/expected_report.txt" "$work/readme"; then
  echo "FAILED: README.md's \"What it prints\" is not tests/expected_report.txt:"
  diff "$source_dir/tests/expected_report.txt" "$work/readme"
  failures=$((failures + 1))
fi

# Each example of the manual page: its command, after "$ ", and what it shows, as files
# example-N.command and example-N.shown, with roff's escapes read as the page shows them.
awk -v work="$work" '
  function shown(line) { gsub(/\\-/, "-", line); gsub(/\\ /, " ", line); gsub(/\\e/, "\\", line); return line }
  /^\.EX$/ { n++; inside = 1; next }
  /^\.EE$/ { inside = 0; next }
  inside && /^\$ / { print shown(substr($0, 3)) >(work "/example-" n ".command"); next }
  inside { print shown($0) >(work "/example-" n ".shown") }
' "$source_dir/app/bubble-demo.1"

examples=0
for command_file in "$work"/example-*.command; do
  [ -e "$command_file" ] || break
  examples=$((examples + 1))
  example=${command_file%.command}
  (cd "$work" && sh -c "$(cat "$command_file")" >"$example.printed" 2>&1 </dev/null)
  if ! cmp -s "$example.shown" "$example.printed"; then
    echo "FAILED: the manual page's example \`$(cat "$command_file")\` prints otherwise than the page shows:"
    diff "$example.shown" "$example.printed"
    failures=$((failures + 1))
  fi
done
if [ "$examples" -eq 0 ]; then
  echo "FAILED: no example found in app/bubble-demo.1"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
