#!/usr/bin/env bash
# What the page costs a learner: its size in bytes, which fails past the budget in
# bench/README.md, and its time from opening to the first step's picture painted, in Chromium from
# disk, beside that of a blank page (bench/blank.html) opened the same way, the two taking turns
# (bench/first_step.mjs); the time is reported and never judged.
#
#   bench/page.sh           the medians of 21 openings of each
#   bench/page.sh --quick   3 openings of each: enough to show that it works, not to quote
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
printf '%-44s %9d bytes   budget %d\n' "the page" "$size" "$budget"
printf '%-44s %9d bytes\n' "  gzip -9" "$(gzip -9nc "$page" | wc -c)"
# What the bytes are made of: the module's WebAssembly, read from the page's data block, and its
# JavaScript where the build that put the page together left it beside the page; a page from
# before the data block (bench/README.md measures one) shows its size alone.
block='<script id="watch-wasm" type="application\/gzip">'
packed=$(sed -n "s/.*$block\\([^<]*\\)<\\/script>.*/\\1/p" "$page")
module=$(dirname "$page")/watch-module.min.js
if [[ -z $packed ]]; then
  echo "  (no data block <script id=\"watch-wasm\"> with the module's WebAssembly in this page)"
else
  printf '%-44s %9d bytes   (%d unpacked)\n' "  the C++ module's WebAssembly, gzip, base64" \
    "${#packed}" "$(printf %s "$packed" | base64 -d | gzip -dc | wc -c)"
  if [[ -f $module ]]; then
    module_size=$(stat -c %s "$module")
    printf '%-44s %9d bytes\n' "  the C++ module's JavaScript" "$module_size"
    printf '%-44s %9d bytes\n' "  the page's HTML, CSS, script and loop" \
      $((size - ${#packed} - module_size))
  fi
fi
if [[ -x ${CHROMIUM:-/usr/bin/chromium} && -d web/node_modules/puppeteer-core ]]; then
  read -r page_ms blank_ms < <(node bench/first_step.mjs "$runs" "$page" bench/blank.html)
  printf '%-44s %9s ms   (median of %d openings)\n' "opening to the first step's picture painted" "$page_ms" "$runs"
  printf '%-44s %9s ms   (the same, alternating)\n' "  a blank page, opened the same way" "$blank_ms"
  printf '%-44s %9s      target at most 2\n' "  the page's time over the blank page's" \
    "$(awk -v page="$page_ms" -v blank="$blank_ms" 'BEGIN { printf "%.2f", page / blank }')"
else
  echo "opening to the first step's picture painted: not measured without Chromium and npm ci --prefix web"
fi

if ((size > budget)); then
  echo "page.sh: the page is $size bytes, over the budget of $budget in bench/README.md" >&2
  exit 1
fi
