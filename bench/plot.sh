#!/usr/bin/env bash
# Draws how the sorts' time grows with the count: a log-log SVG of the time of one sort against
# the count, for sort_numbers and sort_names on sorted, reversed and random input, with guide
# lines that grow as N and as N², so that the linear best case and the quadratic worst case show
# at a glance.
#
#   bench/plot.sh [--quick] [SVG]   writes SVG, bench/sort_growth.svg unless another is named
#
# Builds sort_bench in the bench build first (or takes it from the build that
# BUBBLE_DEMO_BENCH_BUILD names), so it needs the packages that bench/README.md's table gives it:
# that build's, and gnuplot, which it names when it is missing. --quick measures each case for
# 0.01 s instead of Google Benchmark's 0.5 s: enough to show that the script still works, not to
# draw from.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=bench/bench_build.sh
source bench/bench_build.sh

min_time=()
if [[ ${1:-} == --quick ]]; then
  min_time=(--benchmark_min_time=0.01)
  shift
fi
svg=${1:-bench/sort_growth.svg}

if ! command -v gnuplot >/dev/null; then
  echo "plot.sh: gnuplot is missing; on Debian: apt-get install gnuplot-nox" >&2
  exit 1
fi

build=$(bench_build sort_bench)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build"/bench/sort_bench --benchmark_format=json "${min_time[@]}" >"$work/runs.json"

# One data file a series, "count seconds" a line, from the JSON's one-key-a-line layout: a
# benchmark named BM_SortNames/reversed/1024 goes to names-reversed.dat. The fitted complexity
# entries that follow each family are aggregates, not runs, and are left out.
awk -v dir="$work" '
  /"name":/      { split($2, part, "/"); sort = part[1]; order = part[2]; count = part[3] + 0
                   sub(/^"BM_Sort/, "", sort); sort = tolower(sort) }
  /"run_type":/  { is_run = ($2 ~ /iteration/) }
  /"real_time":/ { time = $2 + 0 }
  /"time_unit":/ { if (is_run) {
                     scale = ($2 ~ /"ns"/) ? 1e-9 : ($2 ~ /"us"/) ? 1e-6 : ($2 ~ /"ms"/) ? 1e-3 : 1
                     printf "%d %.6g\n", count, time * scale >> (dir "/" sort "-" order ".dat")
                   } }
' "$work/runs.json"

# The guide lines run parallel to the fastest and the slowest series, fitted at the largest count
# and set a little apart from them, below and above, so that neither hides the other.
last() { tail -n 1 "$work/$1.dat"; }
read -r n fast < <(last numbers-sorted)
read -r _ slow < <(last names-reversed)

gnuplot <<EOF
set terminal svg size 760,520 font "sans,12" background "white"
set output "$svg"
set title "Bubble sort: time of one sort against the number of elements"
set xlabel "elements (N)"
set ylabel "time of one sort (s)"
set logscale xy
set format y "10^{%T}"
set grid
set key top left
set xrange [4:5000]
plot "$work/numbers-sorted.dat"   with linespoints lw 2 pt 7 lc rgb "#1f77b4" title "sort\\\\_numbers, sorted", \
     "$work/names-sorted.dat"     with linespoints lw 2 pt 5 lc rgb "#ff7f0e" title "sort\\\\_names, sorted", \
     "$work/numbers-random.dat"   with linespoints lw 2 pt 7 lc rgb "#2ca02c" title "sort\\\\_numbers, random", \
     "$work/names-random.dat"     with linespoints lw 2 pt 5 lc rgb "#d62728" title "sort\\\\_names, random", \
     "$work/numbers-reversed.dat" with linespoints lw 2 pt 7 lc rgb "#9467bd" title "sort\\\\_numbers, reversed", \
     "$work/names-reversed.dat"   with linespoints lw 2 pt 5 lc rgb "#8c564b" title "sort\\\\_names, reversed", \
     0.3 * $fast / $n * x        with lines dt 2 lw 1.5 lc rgb "#555555" title "grows as N", \
     3 * $slow / $n**2 * x**2    with lines dt 3 lw 1.5 lc rgb "#000000" title "grows as N²"
EOF
echo "plot.sh: wrote $svg"
