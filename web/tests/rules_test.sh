#!/bin/sh
# The page's rules (web/page/*.js), in node's test runner, as CTest runs them
# (web/tests/CMakeLists.txt); without node they are skipped (exit 77) with what to install.
#
#   rules_test.sh TEST.mjs...
#
# WATCH_JSON names the program that writes the C++'s runs, and WATCH_JSON_RUNNER, where set, the
# program that runs it (node, for a WebAssembly build).
command -v node >/dev/null ||
  { echo "SKIPPED: node is not installed; on Debian: apt-get install nodejs"; exit 77; }
exec node --test "$@"
