#!/usr/bin/env bash
# Runs a program built with ThreadSanitizer and holds against it, besides its own exit code,
# only the reports that pass through our code (tools/rapports-tsan.sh says which): Qt's own
# threads share memory with the UI thread under locks ThreadSanitizer cannot see.
# Usage: tools/sous-tsan.sh PROGRAM [ARGUMENT…]
set -uo pipefail
outils=$(dirname "$(realpath "$0")")
journaux=$(mktemp -d)
trap 'rm -rf "$journaux"' EXIT
TSAN_OPTIONS="halt_on_error=0 exitcode=0 second_deadlock_stack=1 suppressions=$outils/suppressions-tsan.txt log_path=$journaux/tsan" "$@"
rc=$?
shopt -s nullglob
"$outils/rapports-tsan.sh" "$journaux"/tsan-* "$journaux"/tsan.* || exit 1
exit "$rc"
