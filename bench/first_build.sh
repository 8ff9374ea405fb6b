#!/usr/bin/env bash
# First-build benchmark: the README's run command on a fresh clone, from nothing to the report,
# next to a bare one-line compile of the same sources that then runs the program.
#
#   bench/first_build.sh [ROUNDS]   ROUNDS fresh clones of HEAD for each (default 5)
#
# The rounds alternate which of the two goes first, so that a drift in the machine's load falls
# on both alike. Prints the median of each and their ratio; it never fails on the figures.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=bench/bench_build.sh
source bench/bench_build.sh

rounds=${1:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

preset() { cmake --workflow --preset release && build/release/app/bubble-demo; }
bare() {
  g++ -std=c++17 -O2 -I lists app/*.cpp lists/*.cpp -static -o bubble-demo && ./bubble-demo
}

# Wall seconds of one command run in a fresh clone; its output is dropped, its failure is not.
timed_in_fresh_clone() {
  local clone
  clone=$(mktemp -d "$work/clone.XXXX")
  git clone -q . "$clone"
  local TIMEFORMAT=%R
  { time (cd "$clone" && "$@" >/dev/null 2>&1); } 2>&1
}

preset_times=()
bare_times=()
for ((round = 0; round < rounds; round++)); do
  if ((round % 2 == 0)); then
    preset_times+=("$(timed_in_fresh_clone preset)")
    bare_times+=("$(timed_in_fresh_clone bare)")
  else
    bare_times+=("$(timed_in_fresh_clone bare)")
    preset_times+=("$(timed_in_fresh_clone preset)")
  fi
done

awk -v p="$(median "${preset_times[@]}")" -v b="$(median "${bare_times[@]}")" -v n="$rounds" 'BEGIN {
  printf "run command (cmake --workflow --preset release, then the program): %.2f s\n", p
  printf "bare compile (g++ -std=c++17 -O2 -static, then the program):       %.2f s\n", b
  printf "ratio %.2f (target <= 2); medians of %d fresh clones each\n", p / b, n
}'
