#!/usr/bin/env bash
# Checks that the project's own packages are reproducible and lintian-clean, as a distribution
# checks them: `cmake --workflow --preset package` runs in three fresh clones of HEAD, at different
# paths and different times, the first two under umask 022 and the third under umask 002 (many
# distributions' default for users). All three must give byte-identical packages (.deb, .rpm and
# tarball), and the third a .deb with no lintian tag at all.
#
#   packaging/reproducible.sh
#
# Needs lintian and what the package preset needs (dpkg-dev); on Debian: apt-get install lintian
# dpkg-dev. Shows what differs with diffoscope where it is installed, with cmp where it is not.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if ! command -v lintian >/dev/null; then
  echo "reproducible.sh: lintian is missing; on Debian: apt-get install lintian" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build_in FOLDER UMASK: the packages of a fresh clone at FOLDER, built under UMASK.
build_in() {
  git clone -q . "$1"
  (cd "$1" && umask "$2" && cmake --workflow --preset package >/dev/null)
}

# same FILE FILE: whether the two are byte-identical; shows how they differ if not.
same() {
  cmp -s "$1" "$2" && return 0
  echo "reproducible.sh: $1 and $2 differ" >&2
  if command -v diffoscope >/dev/null; then
    diffoscope "$1" "$2" >&2 || true
  else
    cmp -l "$1" "$2" | head -n 20 >&2 || true
  fi
  return 1
}

build_in "$work/first" 022
sleep 1
build_in "$work/second/at/another/path" 022
build_in "$work/umask-002" 002

first=$work/first/build/package/packages
second=$work/second/at/another/path/build/package/packages
loose=$work/umask-002/build/package/packages
failures=0
for package in "$first"/*.deb "$first"/*.rpm "$first"/*.tar.gz; do
  for other in "$second" "$loose"; do
    same "$package" "$other/${package##*/}" || failures=$((failures + 1))
  done
done
lintian -I --pedantic --fail-on error,warning,info,pedantic "$loose"/bubble-demo_*.deb ||
  failures=$((failures + 1))

if ((failures > 0)); then
  echo "reproducible.sh: $failures checks failed" >&2
  exit 1
fi
echo "reproducible.sh: the packages are the same bytes from all three clones, and lintian-clean under umask 002"
