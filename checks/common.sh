# shellcheck shell=bash
# What checks/check.sh and .ci/run share; each sources this file.

# prints_report COMMAND...: the command exits 0 having printed exactly tests/expected_report.txt.
prints_report() {
  local printed status=0
  printed=$(mktemp)
  "$@" >"$printed" && cmp "$(dirname "${BASH_SOURCE[0]}")/../tests/expected_report.txt" "$printed" ||
    status=$?
  rm -f "$printed"
  return "$status"
}

# preset_packages [PRESET...]: the Debian packages that the presets table of DEVELOPING.md, the
# one list of what each build needs, names for the presets given, or for every preset; one a line.
preset_packages() {
  local table rows preset
  table=$(awk '/^## / { presets = ($0 == "## Presets") } presets && /^\| `/' \
    "$(dirname "${BASH_SOURCE[0]}")/../DEVELOPING.md")
  rows=$table
  if (($# > 0)); then
    rows=
    for preset in "$@"; do
      rows+=$(grep -E "^\| \`$preset\` " <<<"$table")$'\n' ||
        { echo "DEVELOPING.md has no row for the preset $preset" >&2; return 1; }
    done
  fi
  awk -F'|' 'NF > 2 { print $(NF - 1) }' <<<"$rows" | tr -d '`' | tr -s ' ' '\n' | sed '/^$/d' |
    sort -u
}

# passed_every_test LOG: the CTest run that LOG holds passed every test and skipped none, since a
# skipped test shows nothing of what it guards; names those that did not run, if any.
passed_every_test() {
  if ! grep -E '^100% tests passed, 0 tests failed' "$1" >/dev/null; then
    tail -n 50 "$1"
    echo "the build's tests did not all pass"
    return 1
  fi
  if grep -Fx 'The following tests did not run:' "$1" >/dev/null; then
    grep -E '^[[:space:]]+[0-9]+ - .+ \([A-Za-z]+\)$' "$1" || true
    echo "the build's tests passed only because some did not run"
    return 1
  fi
}
