#!/usr/bin/python3
"""The line under the board as a screen reader hears it.

Runs inside a private D-Bus session with the accessibility bus (tools/lecteur-ecran.sh): starts
the real game three times in a fresh home, and reads the line through AT-SPI, as Orca does,
after a move, after a win and after a search that finds nothing. The line's words must be its
accessible name, and each change must be announced (a name-change event from the line).
"""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

JEU = sys.argv[1]
DL = [1, 2, 2, 1, -1, -2, -2, -1]
DC = [2, 1, -1, -2, -2, -1, 1, 2]

# A knight's tour of the 6 x 6 board, as the game's search finds it from the corner.
TOUR = """1 20 9 36 3 22
10 27 2 21 30 35
19 8 31 28 23 4
26 11 24 15 34 29
7 18 13 32 5 16
12 25 6 17 14 33"""
# Ten knight moves from which no path covers the board.
SANS_ISSUE = """8 5 0 0 0 0
0 0 7 4 1 0
6 9 2 0 0 0
0 0 0 10 3 0
0 0 0 0 0 0
0 0 0 0 0 0"""


def echec(message):
    print("lecteur d'écran : " + message, file=sys.stderr)
    sys.exit(1)


def partie(grille, jusqua=None):
    """A Cavalier 6 x 6 saved game of the numbers of grille up to jusqua."""
    cases = {}
    for L, ligne in enumerate(grille.splitlines()):
        for C, v in enumerate(ligne.split()):
            if int(v) > 0 and (jusqua is None or int(v) <= jusqua):
                cases[int(v)] = (L, C)
    g = [[0] * 10 for _ in range(10)]
    d = [-1] * 101
    for v, (L, C) in cases.items():
        g[L][C] = v
    if cases:
        d[0] = 0
    for v in range(1, len(cases)):
        (l1, c1), (l2, c2) = cases[v], cases[v + 1]
        d[v] = next(k for k in range(8) if l1 + DL[k] == l2 and c1 + DC[k] == c2)
    lignes = ["3"] + ["\t".join(map(str, r)) + "\t@" for r in g]
    lignes += ["\t".join(map(str, d)) + "\t@", "15", "0", "@@@"]
    return "\r\n".join(lignes) + "\r\n", cases


noms = []


def sur_nom(evenement):
    try:
        if evenement.source.getRoleName() == "label":
            noms.append(evenement.source.name)
    except Exception:
        pass


pyatspi.Registry.registerEventListener(sur_nom, "object:property-change:accessible-name")


def pompe(secondes=0.05):
    fin = time.time() + secondes
    contexte = GLib.MainContext.default()
    while time.time() < fin:
        while contexte.iteration(False):
            pass
        time.sleep(0.01)


def attend(condition, secondes, quoi):
    fin = time.time() + secondes
    while time.time() < fin:
        pompe()
        try:
            r = condition()
        except Exception:
            r = None
        if r:
            return r
    echec("attendu en vain : " + quoi)


def cherche(racine, predicat, profondeur=0):
    if racine is None or profondeur > 12:
        return None
    try:
        if predicat(racine):
            return racine
        for i in range(racine.childCount):
            r = cherche(racine.getChildAtIndex(i), predicat, profondeur + 1)
            if r is not None:
                return r
    except Exception:
        return None
    return None


def application():
    bureau = pyatspi.Registry.getDesktop(0)
    for i in range(bureau.childCount):
        a = bureau.getChildAtIndex(i)
        if a is not None and (a.name or "").lower() == "tessorine":
            return a
    return None


def touches(*sequence):
    fenetre = subprocess.run(["xdotool", "search", "--name", "^Jeu Cavalier 6x6 cases$"],
                             capture_output=True, text=True).stdout.split()
    if not fenetre:
        echec("pas de fenêtre de jeu")
    subprocess.run(["xdotool", "windowactivate", "--sync", fenetre[0]], capture_output=True)
    subprocess.run(["xdotool", "windowfocus", "--sync", fenetre[0]], capture_output=True)
    for t in sequence:
        subprocess.run(["xdotool", "key", "--window", fenetre[0], t], check=True)
        time.sleep(0.15)


def lance(document=None):
    """The game in a fresh home (a first start: its about window is closed); returns the
    process and the line under the board."""
    maison = tempfile.mkdtemp()
    env = dict(os.environ, HOME=maison, XDG_CONFIG_HOME=maison + "/.config",
               XDG_DATA_HOME=maison + "/.local/share", LANGUAGE="fr", LC_ALL="C.UTF-8",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    args = [JEU]
    if document is not None:
        chemin = os.path.join(maison, "partie.tessorine")
        with open(chemin, "w", newline="") as f:
            f.write(document)
        args.append(chemin)
    processus = subprocess.Popen(args, env=env, cwd=maison, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
    appli = attend(application, 30, "le jeu sur le bus d'accessibilité")
    ok = attend(lambda: cherche(appli, lambda o: o.getRoleName() == "push button"
                                and o.name == "Ok"), 20, "le bouton Ok de la fenêtre À propos")
    ok.queryAction().doAction(0)
    ligne = attend(lambda: cherche(appli, lambda o: o.getRoleName() == "label"
                                   and o.description == "État de la partie"), 20,
                   "la ligne sous le plateau, décrite « État de la partie »")
    return processus, ligne


def entend(ligne, motif, secondes=20):
    """The line's accessible name reads motif (a regular expression, whole), and its change has
    been announced. The time played, which ticks, is on the screen and not in the name."""
    lu = lambda n: re.fullmatch(motif, n or "") is not None
    attend(lambda: lu(ligne.name), secondes, "« %s » (la ligne dit « %s »)" % (motif, ligne.name))
    attend(lambda: any(lu(n) for n in noms), 5, "l'annonce de « %s »" % motif)
    print("entendu : " + ligne.name)


def arrete(processus):
    processus.terminate()
    try:
        processus.wait(15)
    except subprocess.TimeoutExpired:
        processus.kill()
        echec("le jeu ne s'arrête pas")


# A move: the empty board says what to do, then the count.
processus, ligne = lance()
attend(lambda: ligne.name.startswith("Cliquez une case pour poser le 1"), 10,
       "la consigne du plateau vide (« %s »)" % ligne.name)
print("entendu : " + ligne.name)
touches("Return", "Return")
entend(ligne, "1 / 36")
arrete(processus)

# A win: the 36 is the one knight move up and two to the left of the 35.
texte, cases = partie(TOUR, 35)
processus, ligne = lance(texte)
entend(ligne, "35 / 36")
touches("Up", "Up", "Left", "Left", "Return")
# A game loaded half-way is no record, and the line says why; the time may be heard once the
# game has ended.
entend(ligne, "Gagné\u202f! 36 / 36( · \\d+:\\d\\d)?( · ne compte pas\u00a0: partie chargée)?")
arrete(processus)

# A search that finds nothing.
texte, cases = partie(SANS_ISSUE)
processus, ligne = lance(texte)
entend(ligne, "10 / 36")
touches("ctrl+f")
entend(ligne, "Aucune solution depuis cette position\u00a0: 10 / 36( · \\d+:\\d\\d)?", 60)
arrete(processus)
print("Lecteur d'écran : la ligne sous le plateau se lit et s'annonce.")
