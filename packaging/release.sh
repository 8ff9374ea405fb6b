#!/usr/bin/env bash
# Makes the release tarball of a commit: bubble-demo-VERSION.tar.gz in the current folder, with
# the version that the commit's CMakeLists.txt gives project(). It holds the commit's tracked
# files and nothing else, under bubble-demo-VERSION/, each with the commit's time and in git's
# fixed order, compressed without a name or time, so the same commit gives the same bytes.
#
#   packaging/release.sh [COMMIT]   COMMIT defaults to HEAD; a release tag, such as v1.0.0
#
# Needs git and gzip.
set -euo pipefail

commit=${1:-HEAD}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
version=$(git -C "$source_dir" show "$commit:CMakeLists.txt" |
  sed -n '/^project(/,/)/s/^ *VERSION \([0-9][0-9.]*\)$/\1/p')
if [[ -z $version ]]; then
  echo "release.sh: no version in project() of $commit's CMakeLists.txt" >&2
  exit 1
fi

tarball=bubble-demo-$version.tar.gz
git -C "$source_dir" -c tar.umask=0022 archive --format=tar --prefix="bubble-demo-$version/" "$commit" |
  gzip -9n >"$tarball"
echo "release.sh: wrote $tarball from $(git -C "$source_dir" rev-parse --short "$commit")"
