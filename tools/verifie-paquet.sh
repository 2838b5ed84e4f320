#!/usr/bin/env bash
# The Debian package, built from an optimised build folder, judged (lintian, desktop-file-validate,
# appstreamcli), then installed with apt-get and used as a player would: the installed game
# started under Xvfb from an unrelated folder with an empty home must open its pictures and
# sounds where the package put them and draw the board's picture (a screenshot, compared with
# CanvasFond.png); the installed tool must count; saved games must open with the launcher; and a
# purge must leave none of the package's files behind. Whatever happens, the package does not
# stay installed.
# Usage: tools/verifie-paquet.sh [build folder]   (default: build; root, or sudo)
#        CAPTURE_PAQUET=file.png keeps the screenshot.
set -euo pipefail
outils=$(dirname "$(realpath "$0")")
sources=$(dirname "$outils")

# shellcheck source=tools/attentes.sh
. "$(dirname "$(realpath "$0")")/attentes.sh"

# Under Xvfb (the script calls itself there): the installed game, in a fresh home, started from
# a folder that holds nothing of it, its file openings recorded by strace.
# Arguments: the work folder (screenshot and trace go there).
sous_xvfb() {
    local travail=$1
    # Globals: the trap runs once the function has returned.
    maison=$(mktemp -d)
    mkdir -m 700 "$maison/run" "$maison/ailleurs"
    export HOME="$maison" XDG_DATA_HOME="$maison/.local/share" XDG_CONFIG_HOME="$maison/.config"
    # The window titles looked for are the French ones.
    export XDG_RUNTIME_DIR="$maison/run" QT_QPA_PLATFORM=xcb LANGUAGE=fr
    cd "$maison/ailleurs"
    # A machine that forbids tracing (a locked-down container) still gets every other check.
    local trace=()
    if strace -f -qq -o /dev/null true 2>/dev/null; then
        trace=(strace -f -qq -e trace=openat -o "$travail/ouvertures.txt")
    fi
    "${trace[@]}" /usr/games/tessorine >"$travail/sortie-jeu.txt" 2>&1 &
    pid=$!
    # The game is strace's child, and would outlive its tracer.
    trap 'pkill -KILL -P "$pid" 2>/dev/null || true; kill -KILL "$pid" 2>/dev/null || true; rm -rf "$maison"' EXIT

    # The first start shows the About window; Ok is its default button.
    local id fen
    id=$(attend_fenetre "À propos de Tessorine" 30) || echec "le jeu installé ne s'ouvre pas"
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key Return
    fen=$(attend_fenetre "Jeu Cavalier 6x6 cases" 10) || echec "pas de fenêtre de jeu"
    xdotool windowfocus --sync "$fen" 2>/dev/null || true
    sleep 0.5

    # The 1 on the bottom right cell, which plays a sound: its .wav is read then. The canvas is
    # 20 px from the content's left and 14 from its top, below the menu bar; cells are 55 px.
    eval "$(xdotool getwindowgeometry --shell "$fen")"
    local barre=$((HEIGHT - 410))
    xdotool mousemove --window "$fen" $((20 + 5 * 55 + 27)) $((barre + 14 + 5 * 55 + 27)) click 1
    sleep 1
    import -window "$fen" "$travail/capture.png"

    # The top left cell holds neither number nor hint: the picture shows through, drawn at its
    # natural size from the grid's corner. A patch of it is looked for, give or take a few
    # pixels, in the screenshot; the flat colour drawn when the picture is missing is as far
    # from it as 0.02.
    convert "$sources/resources/CanvasFond.png" -crop 40x40+8+8 +repage "$travail/motif.png"
    convert "$travail/capture.png" -crop "56x56+$((20 + 8 - 8))+$((barre + 14 + 8 - 8))" +repage \
        "$travail/zone.png"
    local ecart
    ecart=$(compare -metric RMSE -subimage-search "$travail/zone.png" "$travail/motif.png" null: 2>&1 |
        sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p' | head -1 || true)
    [ -n "$ecart" ] || echec "comparaison impossible de la capture"
    awk -v e="$ecart" 'BEGIN { exit !(e < 0.005) }' ||
        echec "le plateau n'a pas l'image CanvasFond.png (écart $ecart ; capture : $travail/capture.png)"
    echo "Plateau dessiné avec CanvasFond.png (écart $ecart)"

    python3 "$outils/ferme-fenetre.py" "$fen"
    attend_fin "$pid" 15 || echec "le jeu installé ne se ferme pas"
    wait "$pid" || echec "le jeu installé sort avec le code $?"

    # Its translations travel inside it: on a desktop that prefers English, the same game in
    # the same home opens in English.
    LANGUAGE=en /usr/games/tessorine >>"$travail/sortie-jeu.txt" 2>&1 &
    pid=$!
    fen=$(attend_fenetre "Knight Game, 6 × 6 Board" 30) || echec "le jeu installé ne parle pas anglais"
    echo "Le jeu installé parle anglais quand le bureau le préfère."
    # A start after the first may end on the donation prompt, in the about window: Ok puts it
    # away, and the game may then close.
    if id=$(attend_fenetre "About Tessorine" 5); then
        xdotool windowfocus --sync "$id" 2>/dev/null || true
        xdotool key Return
        sleep 0.5
    fi
    python3 "$outils/ferme-fenetre.py" "$fen"
    attend_fin "$pid" 15 || echec "le jeu installé ne se ferme pas"
    wait "$pid" || echec "le jeu installé sort avec le code $?"
}

if [ "${1:-}" = --sous-xvfb ]; then
    sous_xvfb "$2"
    exit 0
fi

construction=$(realpath "${1:-build}")
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
cache() { sed -n "s/^$1:[A-Z]*=//p" "$construction/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
identifiant=$(cache TESSORINE_IDENTIFIANT)
type_mime=$(cache TESSORINE_TYPE_MIME)
[ -n "$version" ] && [ -n "$identifiant" ] || echec "$construction n'est pas un dossier de construction"

travail=$(mktemp -d)
installe=""
nettoie() {
    if [ -n "$installe" ]; then
        echo "Le paquet est enlevé (apt-get purge)."
        $sudo_cmd apt-get purge -y -qq tessorine >/dev/null 2>&1 || true
    fi
    rm -rf "$travail"
}
trap nettoie EXIT

# A version gets its entry in the package's changelog and in the metainfo.
grep -q "^tessorine ($version) " "$sources/paquet/changelog.in" ||
    echec "paquet/changelog.in n'a pas d'entrée pour la version $version"
grep -q "<release version=\"$version\" date=\"" "$sources/app/bureau/Tessorine.metainfo.xml.in" ||
    echec "le metainfo n'a pas de <release> pour la version $version"

rm -f "$construction"/tessorine_*.deb
cmake --build "$construction" --target package >"$travail/cpack.txt" 2>&1 ||
    { cat "$travail/cpack.txt"; echec "CPack n'a pas fait le paquet"; }
deb="$construction/tessorine_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || echec "pas de $deb"
echo "Paquet : $deb"

# Judged from its contents.
contenu="$travail/contenu"
dpkg-deb -x "$deb" "$contenu"
desktop="$contenu/usr/share/applications/$identifiant.desktop"
metainfo="$contenu/usr/share/metainfo/$identifiant.metainfo.xml"
[ -f "$desktop" ] || echec "pas de lanceur $identifiant.desktop"
[ -f "$metainfo" ] || echec "pas de metainfo $identifiant.metainfo.xml"
desktop-file-validate "$desktop" || echec "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || echec "appstreamcli validate"
grep -q "^Icon=$identifiant\$" "$desktop" || echec "l'icône du lanceur n'est pas $identifiant"
grep -q "<id>$identifiant</id>" "$metainfo" || echec "l'id du metainfo n'est pas $identifiant"
grep -q "<launchable type=\"desktop-id\">$identifiant.desktop</launchable>" "$metainfo" ||
    echec "le metainfo ne mène pas au lanceur"
ls "$contenu"/usr/share/icons/hicolor/*/apps/"$identifiant.png" >/dev/null 2>&1 ||
    echec "pas d'icône $identifiant.png"
# Errors fail; warnings are shown. The one expected, a games package with a program in
# /usr/bin, is meant: tessorine-cli is a command for the shell, not a game to start from a menu.
lintian --fail-on error "$deb" || echec "lintian"

# Installed. A package left by an interrupted run is removed first: this run installs its own.
if dpkg-query -W -f='${Status}' tessorine 2>/dev/null | grep -q "install ok installed"; then
    echo "tessorine était installé : il est d'abord enlevé."
    $sudo_cmd apt-get purge -y -qq tessorine >/dev/null
fi
# The package's paths that exist before it comes (the shared folders) may stay after it goes.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | grep -v '^$' |
    while read -r chemin; do
        if [ -e "$chemin" ]; then echo "$chemin"; fi
    done >"$travail/deja-la.txt"
installe=oui
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "$deb" >"$travail/apt.txt" 2>&1 ||
    { cat "$travail/apt.txt"; echec "apt-get install"; }
dpkg -L tessorine >"$travail/fichiers.txt"
[ -x /usr/games/tessorine ] || echec "pas de /usr/games/tessorine"
[ -x /usr/bin/tessorine-cli ] || echec "pas de /usr/bin/tessorine-cli"

xvfb-run -a -s "-screen 0 1280x1024x24" "$outils/verifie-paquet.sh" --sous-xvfb "$travail"
[ -n "${CAPTURE_PAQUET:-}" ] && cp "$travail/capture.png" "$CAPTURE_PAQUET"
# What the game opened: its picture and a sound from the package's folder, nothing from the
# sources (its last resort, which would hide a wrong installed path on this machine).
if [ ! -f "$travail/ouvertures.txt" ]; then
    echo "strace ne peut pas suivre le jeu ici : les fichiers lus ne sont pas vérifiés."
    ouvert() { true; }
else
    ouvert() { grep -Eq "openat\(AT_FDCWD, \"$1\", [^)]*\) = [0-9]+" "$travail/ouvertures.txt"; }
fi
ouvert /usr/share/tessorine/resources/CanvasFond.png || echec "CanvasFond.png non lu depuis /usr/share"
ouvert '/usr/share/tessorine/resources/[A-Za-z_0-9]+\.wav' || echec "aucun son lu depuis /usr/share"
if [ -f "$travail/ouvertures.txt" ] && grep -F "$sources/resources" "$travail/ouvertures.txt"; then
    echec "le jeu installé lit les ressources des sources"
fi

# The tool, from elsewhere too.
total=$(cd / && tessorine-cli count 3 --threads 1 | sed -n 's/^total //p')
[ "$total" = 1205015 ] || echec "tessorine-cli count 3 : total « $total », attendu 1205015"
echo "tessorine-cli count 3 : $total solutions"

# The completion, found where bash-completion looks for the tool's.
completion=$(bash -c 'source /usr/share/bash-completion/bash_completion
    COMP_WORDS=(tessorine-cli count cav) COMP_CWORD=2 COMP_LINE="tessorine-cli count cav"
    COMP_POINT=${#COMP_LINE}
    _completion_loader tessorine-cli
    $(complete -p tessorine-cli | sed "s/.* -F \([^ ]*\) .*/\1/") tessorine-cli cav count
    echo "${COMPREPLY[*]}"')
[ "$completion" = "cavalier10 cavalier6" ] ||
    echec "complétion de « tessorine-cli count cav » : « $completion »"

# A saved game is of the package's type, opened by its launcher. The empty home keeps this
# user's own choices out of it.
printf '3\n' >"$travail/essai.tessorine"
(
    export HOME="$travail" XDG_CONFIG_HOME="$travail/.config" XDG_DATA_HOME="$travail/.local/share"
    unset XDG_CURRENT_DESKTOP
    type_fichier=$(xdg-mime query filetype "$travail/essai.tessorine")
    [ "$type_fichier" = "$type_mime" ] || echec "xdg-mime : type « $type_fichier », attendu $type_mime"
    lanceur=$(xdg-mime query default "$type_mime")
    [ "$lanceur" = "$identifiant.desktop" ] ||
        echec "xdg-mime : $type_mime ouvert par « $lanceur », attendu $identifiant.desktop"
    echo "xdg-mime : $type_fichier, ouvert par $lanceur"
)

# Gone without a trace: none of its files, nor the type its MIME file declared.
$sudo_cmd apt-get purge -y -qq tessorine >/dev/null
installe=""
restes=$(while read -r chemin; do
    grep -qxF "$chemin" "$travail/deja-la.txt" && continue
    if [ -e "$chemin" ] || [ -L "$chemin" ]; then echo "$chemin"; fi
done <"$travail/fichiers.txt")
[ -z "$restes" ] || echec "restent après apt-get purge : $restes"
[ ! -e "/usr/share/mime/${type_mime}.xml" ] || echec "le type $type_mime reste connu après la purge"
echo "Paquet : $(grep -c . "$travail/fichiers.txt") chemins installés, aucun reste après la purge"
