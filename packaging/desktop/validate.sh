#!/bin/sh
# Checks the page's desktop entry and AppStream metainfo as installed under ROOT (/ by default),
# as the desktop's menu and software centres read them: desktop-file-validate on the entry,
# appstreamcli validate-tree on the whole tree, which also finds the metainfo's launchable among
# the installed desktop entries, and the entry's Icon among the installed hicolor icons, which
# appstreamcli leaves to the tools that compose a catalogue. None of them may say anything at all,
# no error, warning, hint or pedantic note, but for the one word below of an appstreamcli older
# than 1.0. Screenshot addresses are not fetched (--no-net): packaging/release.sh publishes the
# files they name.
#
#   packaging/desktop/validate.sh [ROOT]
#
# Needs desktop-file-utils and appstream (Debian: apt-get install desktop-file-utils appstream).
set -eu
root=${1:-}
failed=0
entries=0
for entry in "$root"/usr/share/applications/*.desktop; do
  [ -e "$entry" ] || break
  entries=$((entries + 1))
  said=$(desktop-file-validate "$entry" 2>&1) || failed=1
  if [ -n "$said" ]; then
    echo "$said"
    failed=1
  fi
  icon=$(sed -n 's/^Icon=//p' "$entry")
  icons=0
  for file in "$root"/usr/share/icons/hicolor/*/apps/"$icon".svg \
    "$root"/usr/share/icons/hicolor/*/apps/"$icon".png; do
    [ ! -e "$file" ] || icons=$((icons + 1))
  done
  if [ "$icons" -eq 0 ]; then
    echo "validate.sh: ${entry#"$root"} names the icon \"$icon\", which no installed hicolor icon is"
    failed=1
  fi
done
metainfos=0
for metainfo in "$root"/usr/share/metainfo/*.metainfo.xml; do
  [ -e "$metainfo" ] || break
  metainfos=$((metainfos + 1))
done
said=$(appstreamcli validate-tree --no-net --pedantic --no-color "${root:-/}" 2>&1) || failed=1
# The metainfo names its developer with <developer>, which AppStream 1.0 (Debian 13's appstreamcli)
# brought in place of <developer_name>, now deprecated; appstreamcli 0.16 (Debian 12's) does not
# know the tag yet, which is the one thing that an appstreamcli older than 1.0 may say.
case $(appstreamcli --version) in
  *"version: 0."*) said=$(printf '%s\n' "$said" | grep -v -E '^ *I: [^ ]+: unknown-tag developer$' || true) ;;
esac
# Each issue a line, under the file it is in: its severity (error, warning, info or pedantic),
# its id and where.
if printf '%s\n' "$said" | grep -E '^ *[EWIP]: ' >/dev/null; then
  echo "$said"
  failed=1
fi
if [ "$entries" -ne 1 ] || [ "$metainfos" -ne 1 ]; then
  echo "validate.sh: $entries desktop entries and $metainfos metainfo files under ${root:-/}, where there is one of each"
  failed=1
fi
[ "$failed" -eq 0 ] && echo "validate.sh: the desktop entry and the metainfo under ${root:-/} are valid"
exit "$failed"
