#!/usr/bin/env bash
# Plays a short session of the real game built with ThreadSanitizer, on a virtual screen (Xvfb),
# as a player would: numbers clicked onto the board, "<", take-backs, a full search started
# with Ctrl+F, stopped with Escape, resumed, the magic key held during the search, a new game,
# then quitting; twice, once with Ctrl+Q and once with the window's close button during a search.
# Fails when ThreadSanitizer reports anything whose accesses pass through our own code; the
# uninstrumented libraries are suppressed (tools/suppressions-tsan.txt) and the reports on Qt's own
# threads listed but not held against us (tools/rapports-tsan.sh).
# SESSION_GARDE=<folder> keeps the logs there.
#
# Usage: tools/session-tsan.sh <game binary built with -DTESSORINE_SANITIZE=thread>
set -euo pipefail

if [ $# -ne 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 <game binary built with ThreadSanitizer>" >&2
  exit 2
fi
jeu=$(realpath "$1")
racine=$(cd "$(dirname "$0")/.." && pwd)
travail=$(mktemp -d)
pid_xvfb=""
pid_jeu=""

fin() {
  [ -n "$pid_jeu" ] && kill -KILL "$pid_jeu" 2>/dev/null || true
  [ -n "$pid_xvfb" ] && kill "$pid_xvfb" 2>/dev/null || true
  if [ -n "${SESSION_GARDE:-}" ]; then cp -r "$travail" "$SESSION_GARDE"; fi
  rm -rf "$travail"
}
trap fin EXIT

# A free display number, chosen by Xvfb itself.
exec 3>"$travail/affichage"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$travail/xvfb.log" 2>&1 &
pid_xvfb=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$travail/affichage" ] && break
  sleep 0.1
done
[ -s "$travail/affichage" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$travail/affichage")"
export QT_QPA_PLATFORM=xcb
# The game follows the desktop's language; the windows are found by their French titles.
export LANGUAGE=fr

pause() { sleep "${1:-0.7}"; }
termine() { # seconds: true once the game has ended by itself
  local i
  for ((i = 0; i < $1 * 2; i++)); do
    kill -0 "$pid_jeu" 2>/dev/null || return 0
    sleep 0.5
  done
  return 1
}

# One session from a first start; $1 says how it ends: "ctrl-q" (the Exit item's shortcut, the
# game idle) or "fermeture" (the window's close button, twice, while a full search runs).
session() {
  local fin=$1
  # A home of its own, nothing of the player's read or written, and the unsaved-game question
  # off: the keys below then always reach the game window.
  export HOME="$travail/home-$fin"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
  export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$travail/run-$fin"
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$XDG_DATA_HOME/fr.tessorine.Tessorine Datas"
  chmod 700 "$XDG_RUNTIME_DIR"
  printf 'DiagAlert :@: False\r\n' >"$XDG_DATA_HOME/fr.tessorine.Tessorine Datas/Tessorine Prefs.txt"
  export TSAN_OPTIONS="halt_on_error=0 second_deadlock_stack=1 suppressions=$racine/tools/suppressions-tsan.txt log_path=$travail/tsan-$fin"
  "$jeu" >"$travail/jeu-$fin.log" 2>&1 &
  pid_jeu=$!

  fenetre=$(timeout 120 xdotool search --sync --onlyvisible --name '^Jeu Cavalier 6x6 cases$' | head -n1) || {
    echo "the game window did not appear" >&2
    cat "$travail/jeu-$fin.log" >&2
    exit 1
  }
  pause 2

  # Start-up greets the player with the about window or the donation prompt: its default button
  # closes it.
  if boite=$(xdotool search --onlyvisible --name '^À propos de Tessorine$' 2>/dev/null | head -n1) &&
     [ -n "$boite" ]; then
    xdotool windowfocus --sync "$boite" key Return || true
    pause 1
  fi
  xdotool windowfocus --sync "$fenetre" || true

  # The canvas stands at (20, 14) of the content, which starts under the menu bar: the window is
  # 410 pixels high without it. Cells are 55 pixels on the 6 x 6 board.
  eval "$(xdotool getwindowgeometry --shell "$fenetre")"
  barre=$((HEIGHT - 410))
  case_() { # row column [button]
    xdotool mousemove --window "$fenetre" $((20 + 55 * $2 + 27)) $((barre + 14 + 55 * $1 + 27)) \
      click "${3:-1}"
    pause
  }
  touche() { xdotool key --clearmodifiers "$@"; pause; }

  # Play: a knight's path from the corner, hints, take-backs.
  case_ 0 0; case_ 1 2; case_ 0 4; case_ 2 5; case_ 4 4
  touche less
  touche BackSpace
  touche ctrl+z
  case_ 4 4; case_ 5 2
  case_ 5 2 3 # a right click on the current number: the magic key, level-3 hints
  touche greater

  # A full search on an empty board: started, stopped, resumed, watched with the magic key held.
  touche ctrl+n
  pause 2
  touche ctrl+f
  pause 1
  touche Escape
  pause 1
  touche ctrl+f
  pause 2
  xdotool keydown Control_L
  pause 2
  xdotool keyup Control_L
  pause 2
  touche Escape
  pause 1

  if [ "$fin" = ctrl-q ]; then
    # A new game, a few numbers, then quit.
    touche ctrl+n
    pause 1
    case_ 2 2; case_ 0 1
    touche ctrl+q
  else
    # The suspended search resumed, and the window closed in the middle of it: the search stops
    # as with Escape, then the game closes.
    touche ctrl+f
    pause 2
    python3 "$racine/tools/ferme-fenetre.py" "$fenetre"
    pause 1
    python3 "$racine/tools/ferme-fenetre.py" "$fenetre" 2>/dev/null || true
  fi
  if ! termine 30; then
    echo "the game did not end after its quit ($fin)" >&2
    kill -TERM "$pid_jeu" 2>/dev/null || true
    termine 10 || true
    exit 1
  fi
  wait "$pid_jeu" 2>/dev/null || true
  pid_jeu=""
}

session ctrl-q
session fermeture

# Only ThreadSanitizer's reports are judged, and only those that pass through our code.
shopt -s nullglob
"$racine/tools/rapports-tsan.sh" "$travail"/tsan-*
