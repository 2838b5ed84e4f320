#include "EssaiCandidat.h"

#include <algorithm>
#include <cassert>

#include "Entourage.h"
#include "Plateau.h"

using namespace Masques;

namespace {

// How many steps between two readings of the clock: far below one tick of work.
constexpr uint64_t PasEntreLectures = 512;
// The first run may take this many steps; each restart doubles it.
constexpr uint64_t PremiereLimite = 128;
// Restarts pay off where a completion is to be found in a huge tree (many empty cells): an
// unlucky early move there costs more than starting again. With fewer empty cells the answer
// is most often a proof that there is none, which is exhaustive work: a restart would throw
// away everything the interrupted run had not yet written to the memory. One run then.
constexpr int VidesSansRelance = 60;
// The cut-cell analysis costs a pass over the empty cells at every step; on small remainders
// the dead-end cuts and the memory do nearly as well, many times faster.
constexpr int VidesSansStructure = 30;
// Small remainders are cheaper to walk again than to look up in the memory (a cache miss).
constexpr int VidesSansMemoire = 10;
// 2^16 remembered hopeless positions (16 bytes each), replaced on collision.
constexpr int BitsMemoire = 16;

size_t Place(uint64_t bas, uint64_t haut) {
    return Masques::Melange(bas ^ Masques::Melange(haut)) >> (64 - BitsMemoire);
}

} // namespace

// The board as cells 0 to n - 1, row by row. Src[k]: the cells whose target in direction k
// is on the board, that target being the cell + Delta[k]; Cible: the target of each
// direction, -1 off the board.
template <class M> struct EssaiCandidat::Tables {
    M Src[8] = {};
    int Delta[8] = {};
    M Vois[100] = {};
    int8_t Cible[100][8] = {};
    uint8_t Couleur[100] = {};
    M Blancs = 0; // the cells of colour 1
    // Every move changes the colour of the square (knight moves): the colour cuts apply.
    bool Bicolore = false;
};

EssaiCandidat::EssaiCandidat() : Memoire(size_t{1} << BitsMemoire) {}

EssaiCandidat::~EssaiCandidat() = default;

bool EssaiCandidat::SansIssue(uint64_t bas, uint64_t haut) const {
    const Cle& c = Memoire[Place(bas, haut)];
    return c.Bas == bas && c.Haut == haut;
}

void EssaiCandidat::NoteSansIssue(uint64_t bas, uint64_t haut) {
    Cle& c = Memoire[Place(bas, haut)];
    c.Bas = bas;
    c.Haut = haut;
}

IssueMarche EssaiCandidat::Juge(const Plateau& p, Entourage& e, int16_t L, int16_t C,
                                JetonArret arret) {
    assert(p.Nombre() >= 1 && p.Carre(L, C) == 0);
    E = &e;
    Stop = std::move(arret);
    SuiviPas = nullptr;
    Echeance = e.Ticks() + static_cast<int64_t>(e.TpsCalcul());
    Pas = 0;
    std::fill(Memoire.begin(), Memoire.end(), Cle{});
    const int cand = L * (p.MaxLC() + 1) + C;
    return p.MaxLC() <= 7 ? Lance<uint64_t>(p, p.Nombre(), cand, 0xFF)
                          : Lance<Grand>(p, p.Nombre(), cand, 0xFF);
}

IssueMarche EssaiCandidat::Complete(const Plateau& p, int16_t jusqua, uint8_t permises,
                                    Suivi& suivi) {
    assert(jusqua >= 1 && jusqua <= p.Nombre() && jusqua < p.NbCases());
    E = nullptr;
    Stop = {};
    SuiviPas = &suivi;
    Pas = 0;
    return p.MaxLC() <= 7 ? Lance<uint64_t>(p, jusqua, -1, permises)
                          : Lance<Grand>(p, jusqua, -1, permises);
}

// The walk from the cell of jusqua (cand = -1) or from cand, which then takes the number
// jusqua + 1; every cell holding a number above jusqua counts as empty.
template <class M>
IssueMarche EssaiCandidat::Lance(const Plateau& p, int jusqua, int cand, uint8_t permises) {
    const int cote = p.MaxLC() + 1;
    Cote = cote;
    Tables<M> t;
    t.Bicolore = true;
    for (int k = 0; k < 8; ++k) {
        t.Delta[k] = static_cast<int>(p.DL(k) * cote + p.DC(k));
        if ((p.DL(k) + p.DC(k)) % 2 == 0) t.Bicolore = false;
    }
    M vides = 0;
    int cur = cand;
    for (int i = 0; i < cote * cote; ++i) {
        const int L = i / cote, C = i % cote;
        t.Couleur[i] = static_cast<uint8_t>((L + C) & 1);
        if (t.Couleur[i] != 0) t.Blancs |= M{1} << i;
        for (int k = 0; k < 8; ++k) {
            const int64_t l = L + p.DL(k), c = C + p.DC(k);
            const bool dedans = l >= 0 && l < cote && c >= 0 && c < cote;
            t.Cible[i][k] = static_cast<int8_t>(dedans ? l * cote + c : -1);
            if (dedans) {
                t.Src[k] |= M{1} << i;
                t.Vois[i] |= M{1} << (l * cote + c);
            }
        }
        const int16_t v = p.Carre(L, C);
        if ((v == 0 || v > jusqua) && i != cand) vides |= M{1} << i;
        if (cand < 0 && v == jusqua) cur = i;
    }
    Degres<M> d;
    for (int k = 0; k < 8; ++k)
        d.Ajoute(Decale(vides, -t.Delta[k]) & t.Src[k]);
    const int numero = cand >= 0 ? jusqua + 1 : jusqua;
    const int r = p.NbCases() - numero;
    Sol[numero] = static_cast<int8_t>(cur);
    NumeroRacine = permises == 0xFF ? -1 : numero;
    M permis = 0;
    for (int k = 0; k < 8; ++k) {
        if (((permises >> k) & 1) != 0 && t.Cible[cur][k] >= 0) permis |= M{1} << t.Cible[cur][k];
    }
    PermisBas = Bas(permis);
    PermisHaut = Haut(permis);

    for (Variante = 0;; ++Variante) {
        Limite =
            r <= VidesSansRelance ? UINT64_MAX : Pas + (PremiereLimite << std::min(Variante, 40));
        Etat = Arret::Aucun;
        if (Cherche(t, vides, d, cur, r, -1, numero)) return IssueMarche::Solution;
        if (Etat == Arret::Aucun) return IssueMarche::Epuisee;
        if (Etat == Arret::Fin) return IssueMarche::Interrompue;
    }
}

// cur holds the last number, numero; the r cells of vides are empty; d counts the empty
// targets of every cell; fin, when not -1, is the cell the path must end on. True: a
// completion was found, written into Sol. False: none, or the walk was stopped (Etat).
template <class M>
bool EssaiCandidat::Cherche(const Tables<M>& t, M vides, const Degres<M>& d, int cur, int r,
                            int fin, int numero) {
    if (r == 0) return true;
    // Where the first move is restricted, the verdict is about that restriction alone: it
    // must not go into the memory of hopeless positions, which holds whole positions.
    const bool contrainte = numero == NumeroRacine;
    M suivantes = t.Vois[cur] & vides;
    if (contrainte) {
        M permis = static_cast<M>(PermisBas);
        if constexpr (sizeof(M) > 8) permis |= static_cast<M>(PermisHaut) << 64;
        suivantes &= permis;
    }
    if (suivantes == 0) return false;
    if (r == 1) {
        Sol[numero + 1] = static_cast<int8_t>(Premier(vides));
        return true;
    }

    // Dead ends: an empty cell with no empty target cannot be both entered and left; one with
    // a single empty target (an end) comes next or last.
    if ((vides & ~d.AuMoinsUn()) != 0) return false;
    const M bouts = vides & ~d.AuMoinsDeux();
    M derniers = bouts & ~suivantes; // ends that cannot come next
    if (fin >= 0) derniers |= M{1} << fin;
    // On a knight board the last cell has the colour of cur when r is even; the ends next to
    // cur have the other colour.
    const int couleurFin = t.Couleur[cur] ^ (r & 1);
    const bool procheDernierPossible = !t.Bicolore || couleurFin != t.Couleur[cur];
    if (derniers != 0) {
        if ((derniers & (derniers - 1)) != 0) return false;
        if (t.Bicolore && t.Couleur[Premier(derniers)] != couleurFin) return false;
    }
    M candidats = suivantes & ~derniers;
    const M proches = bouts & ~derniers; // ends next to cur: next, or else last
    if (proches != 0) {
        const bool deux = (proches & (proches - 1)) != 0;
        if (deux && (derniers != 0 || !procheDernierPossible)) return false;
        if (deux || derniers != 0 || !procheDernierPossible) candidats &= proches;
    }
    if (candidats == 0) return false;

    // An end that must come last with a single empty target: the cell before it is known.
    // Take the end off and make that cell the end, so that the cuts see the shorter path.
    if (derniers != 0 && r >= 3) {
        const int f = Premier(derniers);
        const M avant = t.Vois[f] & vides;
        if ((avant & (avant - 1)) == 0) {
            Sol[numero + r] = static_cast<int8_t>(f);
            return Cherche(t, vides & ~derniers, d.Moins(t.Vois[f]), cur, r - 1, Premier(avant),
                           numero);
        }
    }

    const uint64_t haut =
        Haut(vides) | (static_cast<uint64_t>(fin + 1) << 40) | (static_cast<uint64_t>(cur) << 56);
    if (r > VidesSansMemoire && SansIssue(Bas(vides), haut)) return false;
    if (!Forcees(t, vides, d, suivantes, bouts, fin, derniers, couleurFin, candidats)) {
        if (!contrainte && r > VidesSansMemoire) NoteSansIssue(Bas(vides), haut);
        return false;
    }
    if (r > VidesSansStructure && !Structure(t, vides, cur, r, derniers, candidats)) {
        if (!contrainte) NoteSansIssue(Bas(vides), haut);
        return false;
    }

    // Fewest onward moves first, ties in direction order; after a restart the ties go in an
    // order drawn from the restart number and the cell, so that each run tries other paths.
    int liste[8], cles[8], n = 0;
    for (int k = 0; k < 8; ++k) {
        const int x = t.Cible[cur][k];
        if (x < 0 || !Contient(candidats, x)) continue;
        const uint64_t tirage =
            Masques::Melange(static_cast<uint64_t>(Variante) << 16 |
                             static_cast<uint64_t>(cur) << 3 | static_cast<uint64_t>(k));
        const int cle = d.De(x) * 64 + (Variante == 0 ? k : static_cast<int>(tirage & 63));
        int i = n++;
        for (; i > 0 && cles[i - 1] > cle; --i) {
            cles[i] = cles[i - 1];
            liste[i] = liste[i - 1];
        }
        cles[i] = cle;
        liste[i] = x;
    }
    for (int i = 0; i < n; ++i) {
        ++Pas;
        const int x = liste[i];
        Sol[numero + 1] = static_cast<int8_t>(x);
        if (SuiviPas != nullptr) {
            if (!SuiviPas->Pas(numero + 1)) {
                Etat = Arret::Fin;
                return false;
            }
        } else if (Stop.stop_requested() ||
                   (Pas % PasEntreLectures == 0 && Echeance < E->Ticks())) {
            Etat = Arret::Fin;
            return false;
        }
        if (Pas >= Limite) {
            Etat = Arret::Limite;
            return false;
        }
        if (Cherche(t, vides & ~(M{1} << x), d.Moins(t.Vois[x]), x, r - 1, fin, numero + 1))
            return true;
        if (Etat != Arret::Aucun) return false;
    }
    if (!contrainte && r > VidesSansMemoire) NoteSansIssue(Bas(vides), haut);
    return false;
}

// The moves forced by the cells with two possible neighbours on the path (cur counted when the
// cell may come next): unless such a cell is the last, the path enters it from one and leaves
// it to the other. A cell with a single possible neighbour is the last, and its move is on the
// path too. A cell lies on two moves of the path, the last cell on one: so a cell met by three
// forced moves needs one of them to come from the last cell, one met by two is not the last,
// and one met by four cannot be. The moves are their own reverse on both boards, so the
// neighbours of a cell are the cells it reaches. False: no completion is possible; otherwise
// candidats loses the last cell when it is known.
template <class M>
bool EssaiCandidat::Forcees(const Tables<M>& t, M vides, const Degres<M>& d, M suivantes, M bouts,
                            int fin, M derniers, int couleurFin, M& candidats) {
    const M deux = vides & d.B1 & ~(d.B0 | d.B2 | d.B3);
    M paires = (deux & ~suivantes) | (bouts & suivantes);
    // The last cell's moves are not forced: where it is known, it forces none.
    if (fin >= 0) paires &= ~(M{1} << fin);
    const M forcantes = (bouts & ~suivantes) | paires;
    M un = 0, deuxFois = 0, trois = 0, quatre = 0;
    for (int k = 0; k < 8; ++k) {
        const M s = Decale(forcantes & t.Src[k], t.Delta[k]);
        quatre |= trois & s;
        trois |= deuxFois & s;
        deuxFois |= un & s;
        un |= s;
    }
    if ((quatre & vides) != 0) return false;
    M fins = derniers != 0 ? derniers : vides;
    if (t.Bicolore) fins &= couleurFin != 0 ? t.Blancs : ~t.Blancs;
    fins &= ~deuxFois;
    for (M c = trois & vides; c != 0 && fins != 0; c &= c - 1)
        fins &= t.Vois[Premier(c)] & paires;
    if (fins == 0) return false;
    if ((fins & (fins - 1)) == 0) candidats &= ~fins;
    return candidats != 0;
}

// The shape of the empty cells seen from cur, by a depth-first search rooted at cur (Tarjan's
// cut cells). False: no completion is possible. Otherwise candidats loses the cells that
// cannot come next.
template <class M>
bool EssaiCandidat::Structure(const Tables<M>& t, M vides, int cur, int r, M derniers,
                              M& candidats) {
    ++Epoque;
    Temps = 0;
    Noirs = 0;
    NbSep = 0;
    Echec = false;
    Marque[cur] = Epoque;
    Disc[cur] = Low[cur] = Temps++;
    int enfants = 0;
    for (int k = 0; k < 8 && !Echec; ++k) {
        const int w = t.Cible[cur][k];
        if (w < 0 || !Contient(vides, w) || Marque[w] == Epoque) continue;
        // A second subtree below cur: the empty cells fall apart.
        if (++enfants > 1) return false;
        Profondeur(t, vides, cur, w, cur);
    }
    if (Echec || Temps - 1 != r) return false;
    if (NbSep == 0) return true;

    // Far parts are nested or disjoint; the last number lies in all of them, so they must be
    // nested: the smallest lies in every other.
    const Separation* petite = &Seps[0];
    const Separation* grande = &Seps[0];
    for (int i = 1; i < NbSep; ++i) {
        if (Seps[i].Fin - Seps[i].Debut < petite->Fin - petite->Debut) petite = &Seps[i];
        if (Seps[i].Fin - Seps[i].Debut > grande->Fin - grande->Debut) grande = &Seps[i];
    }
    for (int i = 0; i < NbSep; ++i) {
        if (petite->Debut < Seps[i].Debut || petite->Fin > Seps[i].Fin) return false;
    }
    // The cell that must come last lies in the smallest far part.
    if (derniers != 0) {
        const int x = Premier(derniers);
        if (Disc[x] < petite->Debut || Disc[x] >= petite->Fin) return false;
    }
    // The next number lies in no far part.
    for (M c = candidats; c != 0; c &= c - 1) {
        const int x = Premier(c);
        if (Disc[x] >= grande->Debut && Disc[x] < grande->Fin) candidats &= ~(M{1} << x);
    }
    return candidats != 0;
}

template <class M>
void EssaiCandidat::Profondeur(const Tables<M>& t, M vides, int cur, int u, int parent) {
    Marque[u] = Epoque;
    Disc[u] = Low[u] = Temps++;
    Noirs += t.Couleur[u];
    for (int k = 0; k < 8 && !Echec; ++k) {
        const int w = t.Cible[u][k];
        if (w < 0 || w == parent || (w != cur && !Contient(vides, w))) continue;
        if (Marque[w] == Epoque) {
            Low[u] = std::min(Low[u], Disc[w]);
            continue;
        }
        const int debut = Temps, noirs = Noirs;
        Profondeur(t, vides, cur, w, u);
        Low[u] = std::min(Low[u], Low[w]);
        if (Low[w] < Disc[u]) continue;
        // u cuts w's subtree off from cur: the path reaches u, then runs through that subtree
        // and ends there. A second such subtree at u would need a second way out.
        if (MarqueSep[u] == Epoque) {
            Echec = true;
            return;
        }
        MarqueSep[u] = Epoque;
        const int taille = Temps - debut;
        if (t.Bicolore) {
            const int autre = t.Couleur[u] == 1 ? taille - (Noirs - noirs) : Noirs - noirs;
            if (autre != (taille + 1) / 2) {
                Echec = true;
                return;
            }
        }
        Seps[NbSep++] = Separation{debut, Temps};
    }
}
