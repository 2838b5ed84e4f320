#!/usr/bin/env python3
"""Makes CanvasFond.png, the background under the Tessorine board: 331 x 331 pixels, a light
warm paper with a soft grain and a faint linen weave. It has to stay light and quiet: the
translucent hint fills (blue, orange, green) and the white numbers on dark blue are drawn on it.

Reproduced byte for byte by running this script again (python3, standard library only):
    python3 resources/genere_fond.py
"""
import math
import os
import random
import struct
import zlib

COTE = 331
BASE = (246, 242, 233)
DOSSIER = os.path.dirname(os.path.abspath(__file__))


def grille_bruit(graine, pas):
    """Random values on a coarse lattice, to be smoothly interpolated (value noise)."""
    hasard = random.Random(graine)
    n = COTE // pas + 3
    return [[hasard.uniform(-1, 1) for _ in range(n)] for _ in range(n)], pas


def bruit_lisse(grille, x, y):
    valeurs, pas = grille
    gx, gy = x / pas, y / pas
    x0, y0 = int(gx), int(gy)
    fx, fy = gx - x0, gy - y0
    # Smoothstep keeps the lattice from showing as straight seams.
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    haut = valeurs[y0][x0] * (1 - sx) + valeurs[y0][x0 + 1] * sx
    bas = valeurs[y0 + 1][x0] * (1 - sx) + valeurs[y0 + 1][x0 + 1] * sx
    return haut * (1 - sy) + bas * sy


def pixel(x, y, grain_large, grain_moyen, hasard):
    nuage = 6.0 * bruit_lisse(grain_large, x, y) + 3.0 * bruit_lisse(grain_moyen, x, y)
    trame = 2.2 * math.sin((x + y) * 2 * math.pi / 7) * math.sin((x - y) * 2 * math.pi / 7)
    grain = hasard.uniform(-1.2, 1.2)
    # A faint vignette draws the eye to the middle of the board.
    dx, dy = (x - COTE / 2) / COTE, (y - COTE / 2) / COTE
    bord = -14.0 * (dx * dx + dy * dy)
    d = nuage + trame + grain + bord
    chaud = (1.0, 0.95, 0.8)  # the shade leans towards warm, like old paper
    return bytes(max(0, min(255, int(round(c + d * k)))) for c, k in zip(BASE, chaud))


def bloc(type_bloc, donnees):
    return (struct.pack(">I", len(donnees)) + type_bloc + donnees +
            struct.pack(">I", zlib.crc32(type_bloc + donnees) & 0xFFFFFFFF))


def main():
    hasard = random.Random(2024)
    grain_large = grille_bruit(1, 64)
    grain_moyen = grille_bruit(2, 16)
    lignes = []
    for y in range(COTE):
        lignes.append(b"\x00" + b"".join(pixel(x, y, grain_large, grain_moyen, hasard)
                                         for x in range(COTE)))
    entete = struct.pack(">IIBBBBB", COTE, COTE, 8, 2, 0, 0, 0)
    png = (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", entete) +
           bloc(b"IDAT", zlib.compress(b"".join(lignes), 9)) + bloc(b"IEND", b""))
    with open(os.path.join(DOSSIER, "CanvasFond.png"), "wb") as f:
        f.write(png)
    print("CanvasFond.png")


if __name__ == "__main__":
    main()
