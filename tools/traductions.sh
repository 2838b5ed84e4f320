#!/usr/bin/env bash
# Brings the translation files up to date with the texts of the sources (lupdate), or, with
# --verifie, tells whether they already are and whether every text has a finished translation,
# changing nothing. Locations are left out of the files so that code moving between lines never
# makes them stale: only a text that changed does.
#   tools/traductions.sh [--verifie] [LUPDATE]
set -euo pipefail
cd "$(dirname "$0")/.."

verifie=false
if [ "${1:-}" = --verifie ]; then verifie=true; shift; fi
lupdate=${1:-$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
# The folders of the windows: whatever they translate belongs in the files.
sources=(app commun fichiers settings playwindow)
options=(-locations none -no-obsolete -extensions cpp,h -silent)

if ! $verifie; then
  for ts in traductions/*.ts; do
    "$lupdate" "${options[@]}" "${sources[@]}" -ts "$ts"
  done
  exit 0
fi

temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
echec=0
for ts in traductions/*.ts; do
  copie="$temp/$(basename "$ts")"
  cp "$ts" "$copie"
  "$lupdate" "${options[@]}" "${sources[@]}" -ts "$copie"
  if ! cmp -s "$ts" "$copie"; then
    echo "$ts is stale against the sources: run tools/traductions.sh and translate what it adds."
    diff -u "$ts" "$copie" | head -40 || true
    echec=1
  fi
  # A text without a finished translation (new, changed, or left unfinished by the translator).
  if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$copie"; then
    echo "$ts has texts without a finished translation (above)."
    echec=1
  fi
done
exit $echec
