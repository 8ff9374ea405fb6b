# shellcheck shell=bash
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
