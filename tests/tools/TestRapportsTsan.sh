#!/usr/bin/env bash
# The judge of ThreadSanitizer's reports on recorded reports: each FILE.excuse must pass, each
# FILE.echec must fail, and a file holding both must fail.
set -uo pipefail
ici=$(dirname "$(realpath "$0")")
juge="$ici/../../tools/rapports-tsan.sh"
rate=0
verifie() { # attendu fichier…
  local attendu=$1; shift
  "$juge" "$@" >/dev/null
  local rc=$?
  if [ "$rc" -ne "$attendu" ]; then
    echo "ÉCHEC : $* a donné $rc, attendu $attendu"
    rate=1
  fi
}
for f in "$ici"/rapports-tsan/*.excuse; do verifie 0 "$f"; done
for f in "$ici"/rapports-tsan/*.echec; do verifie 1 "$f"; done
verifie 1 "$ici"/rapports-tsan/*
exit "$rate"
