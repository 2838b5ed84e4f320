#!/usr/bin/env python3
"""Makes the seven sound effects of Tessorine: 16-bit PCM, mono, 44.1 kHz.

Every sound is synthesised here from sines and seeded noise, so the files are reproduced
byte for byte by running this script again (python3, standard library only):
    python3 resources/genere_sons.py
"""
import math
import os
import random
import struct
import wave

TAUX = 44100
DOSSIER = os.path.dirname(os.path.abspath(__file__))


def enveloppe(n, attaque, decroissance):
    """Quick rise, exponential fall, and a 10 ms release so that no note stops with a click;
    times in seconds."""
    a = max(1, int(attaque * TAUX))
    r = max(1, min(int(0.01 * TAUX), n))
    env = []
    for i in range(n):
        t = i / TAUX
        montee = min(1.0, i / a)
        relache = min(1.0, (n - i) / r)
        env.append(montee * relache * math.exp(-t / decroissance))
    return env


def ton(freq, duree, attaque=0.004, decroissance=0.15, partiels=((1.0, 1.0),), glisse=1.0):
    """A tone made of partials (ratio, level); glisse > 1 raises the pitch over the note."""
    n = int(duree * TAUX)
    env = enveloppe(n, attaque, decroissance)
    sortie = []
    phases = [0.0] * len(partiels)
    for i in range(n):
        avance = i / max(1, n - 1)
        f = freq * (glisse ** avance)
        v = 0.0
        for k, (ratio, niveau) in enumerate(partiels):
            phases[k] += 2 * math.pi * f * ratio / TAUX
            v += niveau * math.sin(phases[k])
        sortie.append(v * env[i])
    return sortie


def bruit_filtre(duree, graine, coupure_debut, coupure_fin, attaque, decroissance):
    """Seeded white noise through a one-pole low-pass whose cut-off moves over the sound."""
    hasard = random.Random(graine)
    n = int(duree * TAUX)
    env = enveloppe(n, attaque, decroissance)
    y = 0.0
    sortie = []
    for i in range(n):
        avance = i / max(1, n - 1)
        fc = coupure_debut * ((coupure_fin / coupure_debut) ** avance)
        alpha = 1 - math.exp(-2 * math.pi * fc / TAUX)
        y += alpha * (hasard.uniform(-1, 1) - y)
        sortie.append(y * env[i])
    return sortie


def mixe(*pistes):
    """Sums (start in seconds, samples, gain) tracks."""
    fin = max(int(debut * TAUX) + len(p) for debut, p, _ in pistes)
    sortie = [0.0] * fin
    for debut, p, gain in pistes:
        d = int(debut * TAUX)
        for i, v in enumerate(p):
            sortie[d + i] += v * gain
    return sortie


def ecrit(nom, echantillons, crete=0.5):
    # A short fade at both ends keeps the speaker from clicking.
    n = len(echantillons)
    bord = min(int(0.003 * TAUX), n // 2)
    for i in range(bord):
        g = i / bord
        echantillons[i] *= g
        echantillons[n - 1 - i] *= g
    maxi = max(abs(v) for v in echantillons) or 1.0
    donnees = b"".join(
        struct.pack("<h", int(round(max(-1.0, min(1.0, v * crete / maxi)) * 32767)))
        for v in echantillons
    )
    with wave.open(os.path.join(DOSSIER, nom + ".wav"), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(TAUX)
        f.writeframes(donnees)


def beep3():
    # New game: three bright rising notes (C6, E6, G6).
    note = lambda f: ton(f, 0.16, decroissance=0.07, partiels=((1, 1.0), (2, 0.25), (3, 0.08)))
    return mixe((0.0, note(1046.5), 1.0), (0.12, note(1318.5), 1.0), (0.24, note(1568.0), 1.0))


def bop():
    # Refused click: a soft, short, falling "bop".
    return ton(330, 0.14, attaque=0.002, decroissance=0.04, partiels=((1, 1.0), (2, 0.2)), glisse=0.6)


def bris_de_verre():
    # Lost game: a crack of noise, then bright inharmonic shards falling at random moments.
    hasard = random.Random(7)
    pistes = [(0.0, bruit_filtre(0.35, 11, 9000, 2500, 0.001, 0.06), 1.0)]
    for k in range(14):
        f = hasard.uniform(2200, 6200)
        debut = 0.01 + hasard.random() * 0.45
        eclat = ton(f, 0.3, attaque=0.001, decroissance=hasard.uniform(0.03, 0.09),
                    partiels=((1, 1.0), (2.76, 0.5), (5.4, 0.25)))
        pistes.append((debut, eclat, hasard.uniform(0.15, 0.35)))
    return mixe(*pistes)


def carillon():
    # Won game or solution found: three bell strokes (G5, C6, E6) with bell-like partials.
    # Kept near one second: the search waits for it after each solution it counts.
    cloche = lambda f: ton(f, 0.75, attaque=0.002, decroissance=0.22,
                           partiels=((1, 1.0), (2.0, 0.45), (2.76, 0.3), (5.4, 0.12), (8.93, 0.05)))
    return mixe((0.0, cloche(783.99), 0.8), (0.12, cloche(1046.5), 0.8), (0.24, cloche(1318.5), 0.9))


def diapo():
    # Game loaded: the soft clack of a slide changer, then a gentle two-note answer.
    clac = bruit_filtre(0.05, 3, 3000, 800, 0.0005, 0.012)
    note = lambda f: ton(f, 0.3, decroissance=0.1, partiels=((1, 1.0), (2, 0.2)))
    return mixe((0.0, clac, 0.9), (0.06, clac, 0.6), (0.12, note(659.25), 0.6), (0.24, note(987.77), 0.6))


def son_carte2():
    # Number placed: a light card tap, short enough to follow quick play.
    tape = bruit_filtre(0.07, 5, 5000, 1200, 0.0005, 0.015)
    corps = ton(900, 0.07, attaque=0.0005, decroissance=0.02, glisse=0.8)
    return mixe((0.0, tape, 1.0), (0.0, corps, 0.35))


def zoum():
    # Numbers taken back: a quick whoosh sweeping down.
    souffle = bruit_filtre(0.32, 9, 6000, 400, 0.08, 0.12)
    sifflet = ton(1400, 0.3, attaque=0.06, decroissance=0.12, glisse=0.3)
    return mixe((0.0, souffle, 1.0), (0.0, sifflet, 0.12))


if __name__ == "__main__":
    for nom, fabrique in (("Beep3", beep3), ("Bop", bop), ("Bris_de_verre", bris_de_verre),
                          ("Carillon", carillon), ("Diapo", diapo), ("SonCarte2", son_carte2),
                          ("Zoum", zoum)):
        ecrit(nom, fabrique())
        print(nom + ".wav")
