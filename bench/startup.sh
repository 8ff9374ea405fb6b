#!/usr/bin/env bash
# Start-up benchmark: what one whole run of the release bubble-demo costs, next to the floor, a
# static C program that makes the same eight writes and nothing else (bench/floor.c).
#
#   bench/startup.sh           20 rounds of 100 timed runs of each program
#   bench/startup.sh --quick   2 rounds of 10: enough to show that it works, not to quote
#
# Prints the callgrind instruction count of a whole run, the median wall time, the peak resident
# memory and the ratios to the floor. It fails when a run costs more than three times the floor's
# instructions: callgrind counts them exactly for a given binary and environment, so that is a
# measurement, not a timing. The other figures are reported and never judged.
#
# It builds both programs in the bench build, so it needs what that build needs (GoogleTest and
# Google Benchmark) as well as valgrind, hyperfine and GNU time; on Debian: apt-get install
# libgtest-dev libbenchmark-dev valgrind hyperfine time.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

rounds=20
runs=100
if [[ ${1:-} == --quick ]]; then
  rounds=2
  runs=10
fi

missing=()
command -v valgrind >/dev/null || missing+=(valgrind)
command -v hyperfine >/dev/null || missing+=(hyperfine)
[[ -x /usr/bin/time ]] || missing+=(time)
if ((${#missing[@]} > 0)); then
  echo "startup.sh: missing tools; on Debian: apt-get install ${missing[*]}" >&2
  exit 1
fi

cmake --preset bench >/dev/null
cmake --build --preset bench --target bubble-demo startup-floor >/dev/null
program=build/bench/app/bubble-demo
floor=build/bench/bench/startup-floor
if ! cmp -s <("$program") <("$floor"); then
  echo "startup.sh: the floor no longer writes bubble-demo's report" >&2
  exit 1
fi

instructions() {
  { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" >/dev/null; } 2>&1 |
    awk '/Collected/ { print $NF }'
}

peak_kib() { { /usr/bin/time -f %M "$1" >/dev/null; } 2>&1; }

median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The rounds alternate which program goes first, so that a drift in the machine's load falls on
# both alike; each round yields one median per program, and the figure is the median of those.
csv=$(mktemp)
trap 'rm -f "$csv"' EXIT
floor_medians=()
program_medians=()
for ((round = 0; round < rounds; round++)); do
  if ((round % 2 == 0)); then order=("$floor" "$program"); else order=("$program" "$floor"); fi
  hyperfine --shell=none --warmup 5 --runs "$runs" --export-csv "$csv" "${order[@]}" >/dev/null 2>&1
  floor_medians+=("$(awk -F, -v c="$floor" '$1 == c { print $4 }' "$csv")")
  program_medians+=("$(awk -F, -v c="$program" '$1 == c { print $4 }' "$csv")")
done

floor_instructions=$(instructions "$floor")
program_instructions=$(instructions "$program")
awk -v fi="$floor_instructions" -v pi="$program_instructions" \
    -v fw="$(median "${floor_medians[@]}")" -v pw="$(median "${program_medians[@]}")" \
    -v fm="$(peak_kib "$floor")" -v pm="$(peak_kib "$program")" \
    -v rounds="$rounds" -v runs="$runs" 'BEGIN {
  printf "%-22s %12s %12s %8s %8s\n", "", "floor", "bubble-demo", "ratio", "target"
  printf "%-22s %12d %12d %8.2f %8s\n", "instructions", fi, pi, pi / fi, "<= 3"
  printf "%-22s %12.3f %12.3f %8.2f %8s\n", "median wall time (ms)", fw * 1000, pw * 1000, pw / fw, "<= 1.3"
  printf "%-22s %12d %12d %8.2f\n", "peak resident (KiB)", fm, pm, pm / fm
  printf "(wall time: median of %d alternating rounds of %d runs each)\n", rounds, runs
}'
if ((program_instructions > 3 * floor_instructions)); then
  echo "startup.sh: a run costs more than three times the floor's instructions" >&2
  exit 1
fi
