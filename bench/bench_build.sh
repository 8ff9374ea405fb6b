# shellcheck shell=bash
# What the benchmark scripts share; each sources this file.
#
# bench_build TARGET...: prints the folder of a build that holds the targets, the release program
# with the benchmarks. That is BUBBLE_DEMO_BENCH_BUILD where it names one, already built, as the
# check build does for its own checks; otherwise the bench preset's, built here first.
bench_build() {
  if [[ -n ${BUBBLE_DEMO_BENCH_BUILD:-} ]]; then
    echo "$BUBBLE_DEMO_BENCH_BUILD"
    return
  fi
  cmake --preset bench >/dev/null
  cmake --build --preset bench --target "$@" >/dev/null
  echo build/bench
}

# median NUMBER...: the middle one, or the lower middle of an even count.
median() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# peak_kib PROGRAM: the peak resident memory of one run, in KiB, with an empty environment.
peak_kib() { { env -i /usr/bin/time -f %M "$1" >/dev/null; } 2>&1; }
