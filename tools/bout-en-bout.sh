#!/usr/bin/env bash
# The real game under X (Xvfb) as a player uses it: a first start with an empty home, numbers
# clicked onto the board, the window closed with its close button (two passes), the automatic
# save and the preferences file checked on disk; then a second start that must bring the game
# back; a third one that asks for updates from the Aide menu against a version server on the
# loopback interface and must show its answer; and a fourth one, saved as it is played and ended
# by SIGTERM. Usage: tools/bout-en-bout.sh path/to/tessorine   (DISPLAY set, e.g. under xvfb-run -a)
set -euo pipefail
jeu=$(realpath "$1")
outils=$(dirname "$(realpath "$0")")
maison=$(mktemp -d)
trap 'rm -rf "$maison"' EXIT
# A runtime folder of its own too: a game already open for this user elsewhere would otherwise
# take the launches over (one program per user and session).
mkdir -m 700 "$maison/run"
export HOME="$maison" XDG_DATA_HOME="$maison/.local/share" XDG_CONFIG_HOME="$maison/.config"
export XDG_RUNTIME_DIR="$maison/run"
export QT_QPA_PLATFORM=xcb
# The game follows the desktop's language; the windows are found by their French titles.
export LANGUAGE=fr
dossier="$XDG_DATA_HOME/fr.tessorine.Tessorine Datas"
sauve="$dossier/Tessorine SauveAuto.tessorine"
prefs="$dossier/Tessorine Prefs.txt"

# shellcheck source=tools/attentes.sh
. "$(dirname "$(realpath "$0")")/attentes.sh"

# Closes the about window or the donation prompt shown at the end of start-up (Ok is its
# default button).
ferme_apropos() {
    local id
    id=$(attend_fenetre "À propos de Tessorine" 10) || echec "pas de fenêtre « À propos » au démarrage"
    # No window manager under Xvfb: the focus is given by hand.
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key Return
    sleep 0.5
}

# Clicks the cell (row, column) of a 6 x 6 board: the canvas is 20 px from the content's left
# and 14 from its top, and its cells are 55 px; the menu bar stands above the 410 px content.
clique_case() {
    local id=$1 l=$2 c=$3
    eval "$(xdotool getwindowgeometry --shell "$id")"
    local barre=$((HEIGHT - 410))
    xdotool mousemove --window "$id" $((20 + c * 55 + 27)) $((barre + 14 + l * 55 + 27)) click 1
    sleep 0.3
}

"$jeu" >"$maison/sortie1.txt" 2>&1 &
pid=$!
ferme_apropos
fen=$(attend_fenetre "Jeu Cavalier 6x6 cases" 10) || echec "la fenêtre de jeu ne s'ouvre pas"
xdotool windowfocus --sync "$fen" 2>/dev/null || true
# A knight's path: 1 to 4.
clique_case "$fen" 0 0
clique_case "$fen" 1 2
clique_case "$fen" 2 4
clique_case "$fen" 4 5
python3 "$outils/ferme-fenetre.py" "$fen"
attend_fin "$pid" 10 || { kill "$pid"; echec "le jeu ne se ferme pas avec la case de fermeture"; }

[ -f "$sauve" ] || echec "pas de sauvegarde automatique"
[ -f "$prefs" ] || echec "pas de fichier de préférences"
[ "$(head -1 "$sauve" | tr -d '\r')" = 3 ] || echec "mode de jeu sauvegardé : $(head -1 "$sauve")"
ligne1=$(sed -n 2p "$sauve" | tr -d '\r')
ligne2=$(sed -n 3p "$sauve" | tr -d '\r')
[ "$ligne1" = $'1\t0\t0\t0\t0\t0\t0\t0\t0\t0\t@' ] || echec "ligne 1 de la grille : $ligne1"
[ "$ligne2" = $'0\t0\t2\t0\t0\t0\t0\t0\t0\t0\t@' ] || echec "ligne 2 de la grille : $ligne2"
[ "$(wc -l <"$prefs")" -eq 21 ] || echec "le fichier de préférences n'a pas 21 lignes"
grep -q '^Date Launch :@: ' "$prefs" || echec "pas de « Date Launch » dans les préférences"
cp "$sauve" "$maison/premiere.tessorine"

# Second start: the donation prompt, then the same game, which the next close saves again.
"$jeu" >"$maison/sortie2.txt" 2>&1 &
pid=$!
ferme_apropos
fen=$(attend_fenetre "Jeu Cavalier 6x6 cases" 10) || echec "la fenêtre de jeu ne se rouvre pas"
python3 "$outils/ferme-fenetre.py" "$fen"
attend_fin "$pid" 10 || true
if kill -0 "$pid" 2>/dev/null; then
    # The game came back modified: the unsaved-game question may be up. Not asked here: the
    # automatic save has already cleared the flag; anything else is a fault.
    kill "$pid"
    echec "le jeu ne se ferme pas au second lancement"
fi
cmp -s "$sauve" "$maison/premiere.tessorine" || echec "la partie n'est pas revenue au second lancement"

# Third start: "Vérifier les mises à jour…", the last item of the Aide menu, against a version
# file announcing a newer version.
printf 'Release Notes\r\nhttps://www.example.org/telechargement\r\nv.1.5.0\r\n-- Un point\r\n' \
    >"$maison/Tessorine_V.txt"
python3 "$outils/serveur-version.py" "$maison/Tessorine_V.txt" >"$maison/serveur.txt" 2>&1 &
serveur=$!
trap 'kill "$serveur" 2>/dev/null; rm -rf "$maison"' EXIT
for ((i = 0; i < 50; i++)); do [ -s "$maison/serveur.txt" ] && break; sleep 0.1; done
TESSORINE_URL_MAJ=$(head -1 "$maison/serveur.txt") "$jeu" >"$maison/sortie3.txt" 2>&1 &
pid=$!
ferme_apropos
fen=$(attend_fenetre "Jeu Cavalier 6x6 cases" 10) || echec "la fenêtre de jeu ne s'ouvre pas (3)"
avant=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
# "Aide" is the fifth title of the menu bar, after "Défis"; Up from no item chooses the last one.
xdotool mousemove --window "$fen" 242 8 click 1
sleep 0.5
xdotool key Up Return
for ((i = 0; i < 100; i++)); do
    [ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -gt "$avant" ] && break
    sleep 0.1
done
[ "$(xdotool search --onlyvisible --pid "$pid" | wc -l)" -gt "$avant" ] ||
    echec "pas de réponse à l'écran après « Vérifier les mises à jour… »"
grep -q '"GET /' "$maison/serveur.txt" || echec "le serveur de version n'a pas été interrogé"
[ -n "${CAPTURE_MAJ:-}" ] && import -window root "$CAPTURE_MAJ"
xdotool key Escape
sleep 0.5
python3 "$outils/ferme-fenetre.py" "$fen"
attend_fin "$pid" 10 || { kill "$pid"; echec "le jeu ne se ferme pas (3)"; }

# Fourth start: four more numbers on the game that came back, and the game is on disk while the
# program still runs; then SIGTERM, as a logout sends it, ends the program through its closing
# sequence.
"$jeu" >"$maison/sortie4.txt" 2>&1 &
pid=$!
ferme_apropos
fen=$(attend_fenetre "Jeu Cavalier 6x6 cases" 10) || echec "la fenêtre de jeu ne s'ouvre pas (4)"
xdotool windowfocus --sync "$fen" 2>/dev/null || true
clique_case "$fen" 5 3
clique_case "$fen" 3 2
clique_case "$fen" 1 1
clique_case "$fen" 0 3
attendue=$'0\t0\t0\t5\t0\t0\t0\t0\t0\t0\t@'
for ((i = 0; i < 150; i++)); do
    [ "$(sed -n 7p "$sauve" | tr -d '\r')" = "$attendue" ] && break
    sleep 0.1
done
[ "$(sed -n 7p "$sauve" | tr -d '\r')" = "$attendue" ] || echec "la partie n'est pas sur le disque en jouant"
kill -0 "$pid" 2>/dev/null || echec "le jeu s'est arrêté avant le signal"
rm -f "$prefs"
kill -TERM "$pid"
attend_fin "$pid" 10 || { kill -KILL "$pid"; echec "le jeu ne se ferme pas sur SIGTERM"; }
wait "$pid" || echec "code de sortie $? après SIGTERM"
[ -f "$prefs" ] || echec "pas de préférences écrites à la fermeture sur SIGTERM"
[ "$(sed -n 7p "$sauve" | tr -d '\r')" = "$attendue" ] || echec "partie perdue après SIGTERM"
echo "Bout-en-bout: 4 passed, 0 failed"
