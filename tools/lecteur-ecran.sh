#!/usr/bin/env bash
# The line under the board as a screen reader hears it (tools/lecteur-ecran.py): the real game
# under Xvfb, on a private D-Bus session that carries the accessibility bus.
#   tools/lecteur-ecran.sh BUILD/app/tessorine
set -euo pipefail
jeu=$(realpath "$1")
outils=$(dirname "$(realpath "$0")")
if [ "${2:-}" != --dedans ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$0" "$jeu" --dedans
fi
export XDG_RUNTIME_DIR
XDG_RUNTIME_DIR=$(mktemp -d)
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus=$!
trap 'kill "$bus" 2>/dev/null || true; rm -rf "$XDG_RUNTIME_DIR"' EXIT
# pyatspi is Debian's, for Debian's own Python.
/usr/bin/python3 "$outils/lecteur-ecran.py" "$jeu"
