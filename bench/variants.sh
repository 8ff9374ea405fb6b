#!/usr/bin/env bash
# What linking and each hardening flag cost a run of bubble-demo: the program's sources
# compiled and linked in each way below with the release build's optimisation (g++ -O3), then one
# run each under callgrind (instructions, exact for a given binary and environment) and GNU time
# (peak resident memory), with the file's size. The floor, the static C program that makes the
# same eight writes (bench/floor.c), is the yardstick. It reports and never fails on the figures.
#
#   bench/variants.sh
#
# Takes the floor from the bench build (or the build that BUBBLE_DEMO_BENCH_BUILD names), so it
# needs the packages that bench/README.md's table gives it: that build's, and valgrind and GNU
# time, which it names when they are missing.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# shellcheck source=bench/bench_build.sh
source bench/bench_build.sh

missing=()
for tool in g++ valgrind; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
[[ -x /usr/bin/time ]] || missing+=(time)
if ((${#missing[@]} > 0)); then
  echo "variants.sh: missing tools; on Debian: apt-get install ${missing[*]}" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

hardening="-D_FORTIFY_SOURCE=2 -fstack-protector-strong -fstack-clash-protection -fcf-protection"
relro_now="-Wl,-z,relro,-z,now"
static="-static -Wl,--gc-sections"

# Each program runs with an empty environment, as in startup.sh, which a static program would
# otherwise pay for by the variable.
instructions() {
  { env -i "$(command -v valgrind)" --tool=callgrind --callgrind-out-file=/dev/null "$1" >/dev/null; } 2>&1 |
    awk '/Collected/ { print $NF }'
}
printf '%-44s %12s %10s %10s\n' "" instructions "size (B)" "peak (KiB)"
# row NAME COMPILE_FLAGS LINK_FLAGS
row() {
  local program=$work/program objects=()
  rm -f "$program" "$work"/*.o
  for source in app/*.cpp lists/*.cpp; do
    # shellcheck disable=SC2086 # each set of flags is a list of words
    g++ -std=c++17 -O3 -DNDEBUG -I lists $2 -c "$source" -o "$work/${source//\//-}.o"
    objects+=("$work/${source//\//-}.o")
  done
  # shellcheck disable=SC2086
  g++ $2 "${objects[@]}" $3 -o "$program"
  printf '%-44s %12d %10d %10d\n' "$1" "$(instructions "$program")" \
    "$(stat -c %s "$program")" "$(peak_kib "$program")"
}

floor=$(bench_build startup-floor)/bench/startup-floor
printf '%-44s %12d %10d %10d\n' "the floor (bench/floor.c, static)" \
  "$(instructions "$floor")" "$(stat -c %s "$floor")" "$(peak_kib "$floor")"
row "dynamic (g++'s defaults)" "" ""
row "-static-libstdc++ -static-libgcc" "" "-static-libstdc++ -static-libgcc"
row "-static" "" "-static"
row "-static -Wl,--gc-sections" "" "$static"
row "  + -D_FORTIFY_SOURCE=2" "-D_FORTIFY_SOURCE=2" "$static"
row "  + -fstack-protector-strong" "-fstack-protector-strong" "$static"
row "  + -fstack-clash-protection" "-fstack-clash-protection" "$static"
row "  + -fcf-protection" "-fcf-protection" "$static"
row "  + -Wl,-z,relro,-z,now" "" "$static $relro_now"
row "  + all five (the release program)" "$hardening" "$static $relro_now"
row "  + all five, as -static-pie" "$hardening -fPIE" "-static-pie -Wl,--gc-sections $relro_now"
row "dynamic PIE + all five (the package's)" "$hardening -fPIE" "-pie $relro_now"
