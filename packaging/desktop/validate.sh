#!/bin/sh
# Checks the page's desktop entry and AppStream metainfo as installed under ROOT (/ by default),
# as the desktop's menu and software centres read them: desktop-file-validate and appstreamcli
# validate must find nothing at all, no error, warning, hint or pedantic note.
#
#   packaging/desktop/validate.sh [ROOT]
#
# Needs desktop-file-utils and appstream (Debian: apt-get install desktop-file-utils appstream).
set -eu
root=${1:-}
failed=0
found=0
for entry in "$root"/usr/share/applications/*.desktop; do
  [ -e "$entry" ] || break
  found=$((found + 1))
  said=$(desktop-file-validate "$entry" 2>&1) || failed=1
  if [ -n "$said" ]; then
    echo "$said"
    failed=1
  fi
done
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  [ -e "$metainfo" ] || break
  found=$((found + 1))
  said=$(appstreamcli validate --no-net --pedantic --no-color "$metainfo" 2>&1) || failed=1
  # Each issue a line: its severity (error, warning, info or pedantic), its id and where.
  if printf '%s\n' "$said" | grep -E '^[EWIP]: ' >/dev/null; then
    echo "$said"
    failed=1
  fi
done
if [ "$found" -ne 2 ]; then
  echo "validate.sh: $found desktop entries and metainfo files under ${root:-/}, where there are two"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "validate.sh: the desktop entry and the metainfo under ${root:-/} are valid"
exit "$failed"
