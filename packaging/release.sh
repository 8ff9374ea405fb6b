#!/usr/bin/env bash
# Makes the release of a commit in the current folder: the tarball bubble-demo-VERSION.tar.gz,
# the page bubble-demo-VERSION.html and screenshots/, the README's screenshots that the page's
# AppStream metainfo shows, with the version that the commit's CMakeLists.txt gives project().
# The tarball holds the commit's tracked files and nothing else, under bubble-demo-VERSION/, each
# with the commit's time and in git's fixed order, compressed without a name or time; the page and
# the metainfo are built from the tree in it, and screenshots/ holds exactly the files that the
# metainfo's images name. So the same commit gives the same bytes.
#
#   packaging/release.sh [--tarball-only] [COMMIT]   COMMIT defaults to HEAD; a release tag,
#                                                    such as v1.0.0
#
# Needs git and gzip, and for the page what the wasm preset needs (DEVELOPING.md): the tarball
# holds no node_modules, so the page is bundled with this tree's esbuild (npm ci --prefix web).
set -euo pipefail

with_page=true
if [[ ${1:-} == --tarball-only ]]; then
  with_page=false
  shift
fi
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

if [[ $with_page == true ]]; then
  esbuild=$source_dir/web/node_modules/.bin/esbuild
  [[ -x $esbuild ]] || esbuild=$(command -v esbuild) ||
    { echo "release.sh: no esbuild for the page; run npm ci --prefix web" >&2; exit 1; }
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  tar -xzf "$tarball" -C "$work"
  (cd "$work/bubble-demo-$version" &&
    cmake --preset wasm -DBUBBLE_DEMO_BUILD_TESTS=OFF -DBUBBLE_DEMO_ESBUILD="$esbuild" \
      --no-warn-unused-cli >/dev/null &&
    cmake --build --preset wasm --target page desktop-entries >/dev/null)
  tree=$work/bubble-demo-$version
  cp "$tree/build/wasm/web/bubble-demo.html" "bubble-demo-$version.html"
  echo "release.sh: wrote bubble-demo-$version.html"
  # Published at the addresses the metainfo gives, HOMEPAGE/screenshots/NAME (packaging/README.md).
  mkdir -p screenshots
  sed -n 's|^ *<image>.*/screenshots/\([^/<]*\)</image>$|\1|p' \
    "$tree"/build/wasm/packaging/desktop/*.metainfo.xml | while read -r file; do
    cp "$tree/web/screenshots/$file" screenshots/
    echo "release.sh: wrote screenshots/$file"
  done
fi
