#!/usr/bin/env bash
# Start-up benchmark: what one whole run of the release bubble-demo costs, next to the floor, a
# static C program that makes the same eight writes and nothing else (bench/floor.c).
#
#   bench/startup.sh           20 rounds of 100 timed runs of each program
#   bench/startup.sh --quick   2 rounds of 10: enough to show that it works, not to quote
#
# Both programs run with an empty environment (env -i), whatever the caller's: a static glibc
# program reads every environment variable at start, at the same cost in both, so the caller's
# environment would move the ratio. Prints callgrind's instruction count of a whole run, the
# median wall time and the peak resident memory of each, their ratios, and the difference in
# instructions, split by callgrind's inclusive counts into the C++ runtime's stream start-up
# (std::ios_base::Init), the program's own work (main) and the rest (start and exit).
#
# It fails when the difference is over the budget that bench/README.md sets: callgrind counts
# instructions exactly for a given binary and environment, so that is a measurement, not a
# timing. The other figures are reported and never judged.
#
# It builds both programs in the bench build (or takes them from the build that
# BUBBLE_DEMO_BENCH_BUILD names), so it needs the packages that bench/README.md's table gives it:
# that build's, and valgrind, hyperfine and GNU time, which it names when they are missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=bench/bench_build.sh
source bench/bench_build.sh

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

build=$(bench_build bubble-demo startup-floor)
program=$build/app/bubble-demo
floor=$build/bench/startup-floor
if ! cmp -s <("$program") <("$floor"); then
  echo "startup.sh: the floor no longer writes bubble-demo's report" >&2
  exit 1
fi

budget=$(sed -n 's/^\*\*Budget:\*\* .* \([0-9][0-9,]*\) instructions.*/\1/p' bench/README.md | tr -d ,)
if [[ -z $budget ]]; then
  echo "startup.sh: bench/README.md sets no **Budget:** line" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# callgrind's profile of one run in the empty environment, and its total instructions.
profile() {
  env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file="$work/$2" "$1" \
    >/dev/null 2>"$work/$2.log"
  awk '/Collected/ { print $NF }' "$work/$2.log"
}
# The inclusive instructions of a function in a profile, by its name as callgrind_annotate
# shows it. awk reads to the end: a reader that left at the first match could end
# callgrind_annotate by SIGPIPE while it still writes, which pipefail makes this script's failure.
inclusive() {
  callgrind_annotate --inclusive=yes "$work/$1" |
    awk -v name="???:$2" '!found && ($3 == name || $2 == name) {
      gsub(/,/, "", $1); print $1; found = 1 }'
}

# The rounds alternate which program goes first, so that a drift in the machine's load falls on
# both alike; each round yields one median per program, and the figure is the median of those.
hyperfine_path=$(command -v hyperfine)
floor_medians=()
program_medians=()
for ((round = 0; round < rounds; round++)); do
  if ((round % 2 == 0)); then order=("$floor" "$program"); else order=("$program" "$floor"); fi
  env -i "$hyperfine_path" --shell=none --warmup 5 --runs "$runs" --export-csv "$work/times.csv" \
    "${order[@]}" >/dev/null 2>&1
  floor_medians+=("$(awk -F, -v c="$floor" '$1 == c { print $4 }' "$work/times.csv")")
  program_medians+=("$(awk -F, -v c="$program" '$1 == c { print $4 }' "$work/times.csv")")
done

floor_instructions=$(profile "$floor" floor.out)
program_instructions=$(profile "$program" program.out)
streams=$(inclusive program.out 'std::ios_base::Init::Init()')
own=$(inclusive program.out main)
difference=$((program_instructions - floor_instructions))
awk -v fi="$floor_instructions" -v pi="$program_instructions" \
    -v fw="$(median "${floor_medians[@]}")" -v pw="$(median "${program_medians[@]}")" \
    -v fm="$(peak_kib "$floor")" -v pm="$(peak_kib "$program")" \
    -v d="$difference" -v streams="$streams" -v own="$own" -v budget="$budget" \
    -v rounds="$rounds" -v runs="$runs" 'BEGIN {
  printf "%-26s %12s %12s %8s\n", "", "floor", "bubble-demo", "ratio"
  printf "%-26s %12d %12d %8.2f\n", "instructions", fi, pi, pi / fi
  printf "%-26s %12.3f %12.3f %8.2f\n", "median wall time (ms)", fw * 1000, pw * 1000, pw / fw
  printf "%-26s %12d %12d %8.2f\n", "peak resident (KiB)", fm, pm, pm / fm
  printf "\n"
  printf "%-40s %12d   budget %d\n", "instructions over the floor", d, budget
  printf "%-40s %12d\n", "  C++ stream start-up (ios_base::Init)", streams
  printf "%-40s %12d\n", "  the program'"'"'s own work (main)", own
  printf "%-40s %12d\n", "  the rest (start and exit)", d - streams - own
  printf "(both programs with an empty environment; wall time: median of %d alternating rounds of %d runs each)\n", rounds, runs
}'
if ((difference > budget)); then
  echo "startup.sh: a run costs $difference instructions more than the floor, over the budget of $budget" >&2
  exit 1
fi
