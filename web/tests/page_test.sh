#!/bin/sh
# The page's tests in one browser engine, as CTest runs them (web/tests/CMakeLists.txt), with the
# network cut off but for the loopback that the drivers talk over; a missing engine or test
# package skips them (exit 77) and says what to install.
#
#   page_test.sh ENGINE [SHARE]   ENGINE is chromium, firefox or webkit; SHARE, such as 1/2,
#                                 runs that share of the tests (page.test.mjs)
#
# The environment names the page (PAGE) and the engine's programs, empty where they were not
# found: CHROMIUM; FIREFOX; WEBKIT_DRIVER and WEBKIT_BROWSER, with XVFB_RUN for WebKit's display.
set -u
engine=${1:?usage: page_test.sh ENGINE [SHARE]}
share=${2:-1/1}
web=$(cd "$(dirname "$0")/.." && pwd)
skip() {
  echo "SKIPPED: $*"
  exit 77
}
for package in puppeteer-core selenium-webdriver axe-core; do
  [ -d "$web/node_modules/$package" ] ||
    skip "the test packages are not installed; run: npm ci --prefix $web"
done
command -v ip >/dev/null || skip "ip, which brings up the loopback without a network, is not installed; on Debian: apt-get install iproute2"
unshare -rn true 2>/dev/null || skip "the network cannot be cut off here: unshare -rn is not allowed"
# The command that runs the tests: in WebKit's case, in a display of its own.
set -- node --test "$web/tests/page.test.mjs"
case $engine in
  chromium) [ -n "${CHROMIUM:-}" ] || skip "Chromium is not installed; on Debian: apt-get install chromium" ;;
  firefox) [ -n "${FIREFOX:-}" ] || skip "Firefox is not installed; on Debian: apt-get install firefox-esr" ;;
  webkit)
    if [ -z "${WEBKIT_DRIVER:-}" ] || [ -z "${WEBKIT_BROWSER:-}" ]; then
      skip "WebKit's driver is not installed; on Debian: apt-get install webkit2gtk-driver"
    fi
    [ -n "${XVFB_RUN:-}" ] || skip "WebKit needs a display, and xvfb-run is not installed; on Debian: apt-get install xvfb xauth"
    set -- "$XVFB_RUN" -a "$@" ;;
  *) echo "page_test.sh: no engine named $engine" >&2; exit 2 ;;
esac
# shellcheck disable=SC2016 # expanded by the shell in the new namespace
ENGINE=$engine SHARE=$share exec unshare -rn sh -c 'ip link set lo up && exec "$@"' offline "$@"
