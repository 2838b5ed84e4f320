#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Arret.h"
#include "Defi.h"

// The rules a player of number-path puzzles reasons with, from the simplest up. Their order is
// their strength: a rule is only tried when every rule before it is stuck.
enum class RegleDeduction : uint8_t { UneCase, UneValeur, Impasse, Couleur, Essai };

// Solves a défi position (the givens and whatever numbers are known so far) the way a player
// does, by named rules, and grades the défi by the strongest rule it needs. Built once per mode.
//
// The rules work on candidate sets: the cells each missing number may still take, and so the
// numbers each free cell may still hold. The two first rules place numbers; the others only
// strike candidates, after which the two first are tried again.
//
// Windows. A missing number n lies between the nearest known numbers below it (a, on cell A) and
// above it (b, on cell B). Its cells are the free cells within n - a moves of A and within b - n
// moves of B, every move through free cells (the numbers between are missing too, so their cells
// are free). Above the highest known number only the lower window holds. A candidate struck by a
// later rule stays struck.
//
// 1. une-case (one cell for a number): a missing number with a single candidate cell goes there.
// 2. une-valeur (one number for a cell): a free cell that a single missing number can take
//    holds it.
// 3. impasse (dead end): a free cell x with at most one free neighbour. A number m on x needs its
//    path neighbours m - 1 and m + 1 (those between 1 and the last number) around x: a known one
//    on a neighbouring cell, each missing one on a free neighbour of its own that has it among its
//    candidates. With one free neighbour, at most one of them may be missing: x holds the
//    number right after or right before a known neighbour, or the last number; with none,
//    both must be known. Every other candidate of x is struck.
// 4. couleur (the knight's colours, knight games only): every knight's move changes the colour of
//    the square, so n and m stand on the same colour exactly when m - n is even. Each missing
//    number keeps only the cells of its colour relative to a known number.
// 5. essai (a short trial): a candidate placement is tried, and followed by rules 1 to 4 for at
//    most BorneEssai deductions; if that reaches a contradiction (a missing number with no cell
//    left, a free cell with no number left, or two consecutive known numbers not a move apart),
//    the candidate is struck. Only the numbers left with CasesEssai cells at most are tried, those
//    with the fewest first, and the first contradiction ends the round; one trial is never nested
//    in another.
//
// Every rule is sound: whatever it places belongs to every solution of the position, so on a défi
// with one solution the solver only ever places that solution's numbers.
class Deductions {
  public:
    using Masque = unsigned __int128;
    static constexpr int NbRegles = 5;
    // The deductions a trial follows before giving up on finding a contradiction.
    static constexpr int BorneEssai = 20;
    // Trials are made only for the numbers left with this many cells at most: a choice a player
    // can hold in mind.
    static constexpr int CasesEssai = 3;

    // The word for each rule, fixed: what the command-line tool prints and the texts are keyed by.
    static const char* Code(RegleDeduction r);
    // The rule of a word, or nothing.
    static std::optional<RegleDeduction> DeCode(std::string_view code);

    // One number placed, with the rule that gave it: the strongest rule used since the previous
    // placement (the rule that struck the candidates which made it possible), else rule 1 or 2.
    struct Etape {
        RegleDeduction Regle;
        int Nombre;
        int Case; // L * side + C
        bool operator==(const Etape&) const = default;
    };

    struct Parcours {
        std::vector<Etape> Etapes;  // in the order they were found
        bool Resolu = false;        // every cell filled
        bool Contradiction = false; // the rules proved the position has no solution
        // Placements made by each rule (Etape::Regle).
        int NbParRegle[NbRegles] = {};
        bool Utilise(RegleDeduction r) const { return NbParRegle[static_cast<int>(r)] > 0; }
    };

    explicit Deductions(ModeDeJeu mode);
    ModeDeJeu Mode() const { return ModeJeu; }

    // Deduces from the position (numbers on their cells, CaseDe; the 1 need not be among them)
    // with the rules up to plusForte, until the board is full, the rules are stuck, or maxEtapes
    // numbers are placed. A stop request ends the walk as being stuck does.
    Parcours Resout(const Defi& position, RegleDeduction plusForte = RegleDeduction::Essai,
                    int maxEtapes = 1000, JetonArret arret = {}) const;

    // The first deduction from the position, as a hint gives it: nothing when the rules are stuck
    // or the position is already contradictory.
    std::optional<Etape> Premiere(const Defi& position) const;

    // "Difficile" also for a path whose rules 3 and 4 placed at least this many numbers, a long
    // chain of them: as many as the board's side (6 or 10).
    static int ChaineLongue(ModeDeJeu mode) { return Defi::Cote(mode); }
    // The level of a path that solved the défi: "Facile" with rules 1 and 2 alone, "Moyen" when
    // it needed rule 3 or 4 but no trial and no long chain, "Difficile" otherwise. Nothing for a
    // path that did not solve it.
    static std::optional<NiveauDefi> Niveau(const Parcours& p, ModeDeJeu mode);

  private:
    struct Etat;
    enum class Issue : uint8_t { Resolu, Contradiction, Bloque, Borne };

    Masque Autour(Masque m) const;
    bool Calcule(Etat& e) const;
    void Place(Etat& e, int n, int x) const;
    bool Impasses(Etat& e) const;
    bool Couleurs(Etat& e) const;
    bool Essais(Etat& e) const;
    Issue Deroule(Etat& e, RegleDeduction plusForte, int maxEtapes, Parcours* p,
                  JetonArret arret) const;

    ModeDeJeu ModeJeu;
    int Cote, N;
    bool Cavalier;
    int Delta[8];
    Masque ValideDir[8]; // the cells whose target in that direction is on the board
    Masque Voisins[100];
    Masque Tout;
    Masque Blanches; // cells with L + C even
};
