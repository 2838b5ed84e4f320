// The deduction rules, each on a board where it is the first to apply; their agreement with the
// counting solver; and the levels they grade.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Aleatoire.h"
#include "CodeDefi.h"
#include "Deductions.h"
#include "GenerateurDefi.h"
#include "OutilsDefi.h"
#include "OutilsModes.h"
#include "SolveurDefi.h"

namespace {

// Every number the rules place is the one solution's.
void ToutDansLaSolution(const Defi& d, const Deductions::Parcours& p) {
    SolveurDefi::Solution solution;
    ASSERT_EQ(SolveurDefi(d.Mode).Compte(d, 2, UINT64_MAX, &solution).NbSolutions, 1);
    for (const Deductions::Etape& e : p.Etapes)
        ASSERT_EQ(e.Case, solution[e.Nombre]) << CodeDefi::Ecrit(d) << " " << e.Nombre;
}

} // namespace

TEST(Deductions, CodesDesRegles) {
    const char* codes[] = {"une-case", "une-valeur", "impasse", "couleur", "essai"};
    for (int i = 0; i < Deductions::NbRegles; ++i) {
        const auto r = static_cast<RegleDeduction>(i);
        EXPECT_STREQ(Deductions::Code(r), codes[i]);
        EXPECT_EQ(Deductions::DeCode(codes[i]), r);
    }
    EXPECT_FALSE(Deductions::DeCode("essais"));
}

// Each board has one solution, and the rule of its row is the first that places anything: the
// rules below it are stuck there.
TEST(Deductions, UneRegleParPosition) {
    struct Cas {
        RegleDeduction regle;
        ModeDeJeu mode;
        const char* grille;
        int nombre, L, C;
    } cas[] = {
        // The 2, on (4,5), has a single free neighbour left, (1,5): the 3 goes there.
        {RegleDeduction::UneCase, Etoile6, R"(
            17  0 32 16  0 33
            25  0  0  0  0  0
             0 28  0  1  0  0
             0  0  0  0  0  0
            24  0  5 27  0  2
             0 29  0  0  0  0)",
         3, 1, 5},
        // (0,0) is in the windows of 6 alone.
        {RegleDeduction::UneValeur, Etoile6, R"(
             0 32  0  0 31 20
             0 11  0  0  0  1
             0  0  0  0  0  8
             0  0  0 10 30  0
             0  0  3 26  0  2
            17  0  0  0  0  0)",
         6, 0, 0},
        // (1,0) has one free neighbour, (4,0): it holds 11 (next to the 12) or 17 (next to the
        // 18), and the windows of 17 do not reach it.
        {RegleDeduction::Impasse, Etoile6, R"(
            25  0 15  0  0 14
             0  0  0 12 19  0
             0  0  0  0  0 29
            26  0 18  0  0 13
             0  0  0  0 20  1
             0  0  0 36  0  0)",
         11, 1, 0},
        // Nothing is a dead end; once every missing number keeps only the squares of its colour,
        // the 33 has its place.
        {RegleDeduction::Couleur, Cavalier6, R"(
             0 29 16  0  0  0
             0  0  0  0  0  0
            28  1 30  0 32  0
             0  0  9  0  0 22
             0 27  0  0  0  0
             0  0  0 26  0  0)",
         33, 0, 5},
        // Only a trial gets out of this one.
        {RegleDeduction::Essai, Etoile6, R"(
             4 33  0  5 34  0
            16  0  0 15  0  0
            23  0  0  0  0  0
             0  0  0  0 35  0
             0  0 24  0  0 25
            22  0  0  0  0  1)",
         3, 3, 0},
    };
    for (const Cas& c : cas) {
        const char* code = Deductions::Code(c.regle);
        const Defi d = Grille(c.mode, c.grille);
        const Deductions ded(c.mode);
        const auto premiere = ded.Premiere(d);
        ASSERT_TRUE(premiere) << code;
        EXPECT_EQ(*premiere, (Deductions::Etape{c.regle, c.nombre, c.L * 6 + c.C})) << code;
        if (c.regle != RegleDeduction::UneCase) {
            const auto avant = static_cast<RegleDeduction>(static_cast<int>(c.regle) - 1);
            const Deductions::Parcours bloque = ded.Resout(d, avant);
            EXPECT_TRUE(bloque.Etapes.empty()) << code;
            EXPECT_FALSE(bloque.Contradiction) << code;
        }
        const Deductions::Parcours p = ded.Resout(d);
        EXPECT_TRUE(p.Resolu) << code;
        ToutDansLaSolution(d, p);
    }
}

TEST(Deductions, PositionsSansSolution) {
    const Deductions ded(Cavalier6);
    // 1 and 3 on neighbouring squares: no cell for the 2.
    const Defi sans2 = Grille(Cavalier6, R"(
         1 3 0 0 0 0
         0 0 0 0 0 0
         0 0 0 0 0 0
         0 0 0 0 0 0
         0 0 0 0 0 0
         0 0 0 0 0 0)");
    Defi deuxSurUne = sans2;
    deuxSurUne.CaseDe[3] = Defi::PasDonne;
    deuxSurUne.CaseDe[2] = deuxSurUne.CaseDe[1];
    Defi autreJeu = sans2;
    autreJeu.Mode = Etoile6;
    for (const Defi& d : {sans2, deuxSurUne, autreJeu}) {
        const Deductions::Parcours p = ded.Resout(d);
        EXPECT_TRUE(p.Contradiction);
        EXPECT_TRUE(p.Etapes.empty());
        EXPECT_FALSE(ded.Premiere(d));
    }
    // A full board is checked, not trusted: two neighbours swapped.
    Defi plein = Grille(Cavalier6, R"(
         1 34 17 32 23 36
        16 25  2 35 18 31
         7 12 33 24  3 22
        26 15  8 21 30 19
        11  6 13 28  9  4
        14 27 10  5 20 29)");
    EXPECT_TRUE(ded.Resout(plein).Resolu);
    std::swap(plein.CaseDe[17], plein.CaseDe[18]);
    EXPECT_TRUE(ded.Resout(plein).Contradiction);
}

// Sets of givens drawn at random from tours, kept when the count proves them unique: whatever the
// rules place there is the solution's, whether or not they get to the end.
TEST(Deductions, DAccordAvecLeComptage) {
    int nbResolus = 0, nbPositions = 0;
    for (ModeDeJeu mode : {Etoile6, Cavalier6}) {
        const Deductions ded(mode);
        const SolveurDefi solveur(mode);
        for (uint64_t graine = 0; graine < 400; ++graine) {
            const auto tour = *GenerateurDefi::Tour(mode, graine % 40);
            Aleatoire alea(graine);
            Defi d(mode);
            d.CaseDe[1] = tour[1];
            const int nbDonnes = 6 + static_cast<int>(alea.Tire(10));
            for (int k = 1; k < nbDonnes;) {
                const int m = 2 + static_cast<int>(alea.Tire(35));
                if (!d.Donne(m)) d.CaseDe[m] = tour[m], ++k;
            }
            if (!solveur.Compte(d, 2, 2'000'000).Unique()) continue;
            ++nbPositions;
            const Deductions::Parcours p = ded.Resout(d);
            EXPECT_FALSE(p.Contradiction) << CodeDefi::Ecrit(d);
            nbResolus += p.Resolu;
            for (const Deductions::Etape& e : p.Etapes)
                ASSERT_EQ(e.Case, tour[e.Nombre]) << CodeDefi::Ecrit(d) << " " << e.Nombre;
        }
    }
    // Enough of them, and most taken to the end, for the check to mean something.
    EXPECT_GT(nbPositions, 200);
    EXPECT_GT(nbResolus, nbPositions / 2);
}

namespace {

// Over many seeds, each level's défis need exactly its rules: "Facile" is solved by the two
// first rules, "Moyen" is not but is by the four first without a long chain, "Difficile" needs
// a trial or a long chain. And every deduction is the solution's.
void NiveauxParLesRegles(ModeDeJeu mode, int nbGraines) {
    const Deductions ded(mode);
    for (int niveau = 1; niveau <= 3; ++niveau) {
        for (int g = 0; g < nbGraines; ++g) {
            const Defi d = *GenerateurDefi::Genere(mode, NiveauDefi(niveau), 500 + g);
            const std::string code = CodeDefi::Ecrit(d);
            const Deductions::Parcours p = ded.Resout(d);
            ASSERT_TRUE(p.Resolu) << code;
            ToutDansLaSolution(d, p);
            EXPECT_EQ(Deductions::Niveau(p, mode), NiveauDefi(niveau)) << code;
            EXPECT_EQ(GenerateurDefi::NiveauDe(d), NiveauDefi(niveau)) << code;
            const bool simples = ded.Resout(d, RegleDeduction::UneValeur).Resolu;
            const Deductions::Parcours sansEssai = ded.Resout(d, RegleDeduction::Couleur);
            const int chaine = sansEssai.NbParRegle[int(RegleDeduction::Impasse)] +
                               sansEssai.NbParRegle[int(RegleDeduction::Couleur)];
            const bool moyen = sansEssai.Resolu && chaine < Deductions::ChaineLongue(mode);
            switch (NiveauDefi(niveau)) {
            case NiveauDefi::Facile:
                EXPECT_TRUE(simples) << code;
                break;
            case NiveauDefi::Moyen:
                EXPECT_FALSE(simples) << code;
                EXPECT_TRUE(moyen) << code;
                EXPECT_TRUE(p.Utilise(RegleDeduction::Impasse) ||
                            p.Utilise(RegleDeduction::Couleur))
                    << code;
                break;
            case NiveauDefi::Difficile:
                EXPECT_FALSE(moyen) << code;
                break;
            }
        }
    }
}

} // namespace

TEST(Deductions, NiveauxParLesRegles6x6) {
    NiveauxParLesRegles(Etoile6, 30);
    NiveauxParLesRegles(Cavalier6, 30);
}

TEST(DeductionsLent, NiveauxParLesRegles10x10) {
    NiveauxParLesRegles(Etoile10, 6);
    NiveauxParLesRegles(Cavalier10, 6);
}
