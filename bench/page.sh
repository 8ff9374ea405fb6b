#!/usr/bin/env bash
# What the page costs a learner: its size in bytes, which fails past the budget in
# bench/README.md, and its time from opening to the first step drawn, in Chromium from disk,
# which is reported and never judged.
#
#   bench/page.sh           the median of 21 openings
#   bench/page.sh --quick   3 openings: enough to show that it works, not to quote
#
# Takes the page that PAGE names, or builds it in the wasm build; bench/README.md's table gives
# the packages that it needs. Without Chromium or the test packages (npm ci --prefix web) it
# leaves the time out and says so.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

runs=21
if [[ ${1:-} == --quick ]]; then
  runs=3
fi

page=${PAGE:-}
if [[ -z $page ]]; then
  cmake --preset wasm >/dev/null
  cmake --build --preset wasm --target page >/dev/null
  page=build/wasm/web/bubble-demo.html
fi

budget=$(sed -n 's/^\*\*Page budget:\*\* .* \([0-9][0-9,]*\) bytes.*/\1/p' bench/README.md | tr -d ,)
if [[ -z $budget ]]; then
  echo "page.sh: bench/README.md sets no **Page budget:** line" >&2
  exit 1
fi

size=$(stat -c %s "$page")
printf '%-40s %10d bytes   budget %d\n' "the page" "$size" "$budget"
printf '%-40s %10d bytes\n' "  gzip -9" "$(gzip -9nc "$page" | wc -c)"
# What the bytes are made of, where the module that the page was put together from lies beside it.
module=$(dirname "$page")/watch/watch-module.js
if [[ -f $module ]]; then
  module_size=$(stat -c %s "$module")
  printf '%-40s %10d bytes\n' "  the C++ module, watch-module.js" "$module_size"
  printf '%-40s %10d bytes\n' "    its WebAssembly, as base64" \
    "$(grep -o 'base64,[A-Za-z0-9+/=]*' "$module" | sed 's/^base64,//' | tr -d '\n' | wc -c)"
  printf '%-40s %10d bytes\n' "  the page's HTML, CSS, script and loop" $((size - module_size))
fi
if [[ -x ${CHROMIUM:-/usr/bin/chromium} && -d web/node_modules/puppeteer-core ]]; then
  printf '%-40s %10s ms   (median of %d openings)\n' "opening to the first step drawn" \
    "$(node bench/first_step.mjs "$page" "$runs")" "$runs"
else
  echo "opening to the first step drawn: not measured without Chromium and npm ci --prefix web"
fi

if ((size > budget)); then
  echo "page.sh: the page is $size bytes, over the budget of $budget in bench/README.md" >&2
  exit 1
fi
