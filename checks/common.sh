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
