#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "AutoCherche.h"
#include "Comptage.h"
#include "EntourageCli.h"
#include "OutilsPlateau.h"
#include "Plateau.h"

namespace {

// Known counts from single starting cells: the two smallest of the knight table, one star cell.
struct CasCompte {
    ModeDeJeu Mode;
    CaseLC Depart;
    uint64_t Nb;
};
constexpr CasCompte CasRapides[] = {
    {Cavalier6, {ComptesCavalier6[4].L, ComptesCavalier6[4].C}, ComptesCavalier6[4].Nb},
    {Cavalier6, {ComptesCavalier6[5].L, ComptesCavalier6[5].C}, ComptesCavalier6[5].Nb},
    {Etoile6, {2, 2}, 101642},
};

std::vector<uint64_t> TableCavalier6() {
    std::vector<uint64_t> v;
    for (const CompteDepart& c : ComptesCavalier6)
        v.push_back(c.Nb);
    return v;
}

Comptage::Resultat Compte(ModeDeJeu mode, std::vector<CaseLC> departs, int fils) {
    Comptage c(mode, std::move(departs));
    return c.Execute(fils, std::chrono::milliseconds(50), [] { return true; });
}

// The whole walk from one starting cell, without any cutting: the 1 placed as the full
// search places it, then the walk with 1 as its floor.
uint64_t CompteSansDecoupe(ModeDeJeu mode, CaseLC depart) {
    Plateau p;
    Nouveau(p, mode);
    const int16_t d = p.PoseDepart(depart.L, depart.C);
    EntourageCli e;
    bool termine = false;
    const uint64_t n = CompteSousArbre(p, e, 1, d, termine);
    EXPECT_TRUE(termine);
    return n;
}

// The units must together cover the walk's tree exactly once: any slip in the order or the
// pruning of the first moves shows up as a different count.
TEST(Comptage, LesUnitesCouvrentLeParcoursUneFois) {
    for (const CasCompte& c : CasRapides) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.Mode << ", " << c.Depart.L << ',' << c.Depart.C);
        const Comptage::Resultat r = Compte(c.Mode, {c.Depart}, 1);
        ASSERT_TRUE(r.Complet());
        EXPECT_EQ(r.ParCase[0], c.Nb);
        EXPECT_EQ(CompteSansDecoupe(c.Mode, c.Depart), c.Nb);
        EXPECT_GT(r.NbPas, r.ParCase[0]);
    }
}

TEST(Comptage, PoidsDesClassesDeSymetrie) {
    // Every cell of the board falls in the class of exactly one cell of the table.
    for (const int16_t maxLC : {int16_t{5}, int16_t{9}}) {
        int couvertes = 0;
        for (const CaseLC c : AutoCherche::CasesDepart(maxLC))
            couvertes += Comptage::PoidsSymetrie(c);
        EXPECT_EQ(couvertes, (maxLC + 1) * (maxLC + 1));
    }
}

TEST(ComptageFils, MemesComptesQuelQueSoitLeNombreDeFils) {
    std::vector<CaseLC> departs;
    for (const CasCompte& c : CasRapides) {
        if (c.Mode == Cavalier6) departs.push_back(c.Depart);
    }
    for (const int fils : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << fils << " fils");
        const Comptage::Resultat r = Compte(Cavalier6, departs, fils);
        ASSERT_TRUE(r.Complet());
        EXPECT_EQ(r.ParCase, (std::vector<uint64_t>{CasRapides[0].Nb, CasRapides[1].Nb}));
    }
}

// A stop leaves partial counts; a cell reported complete must still hold its exact count.
TEST(ComptageFils, ArretDonneDesComptesPartielsExacts) {
    const auto table = AutoCherche::CasesDepart(5);
    Comptage c(Cavalier6, {table.begin(), table.end()});
    int veilles = 0;
    const Comptage::Resultat r =
        c.Execute(2, std::chrono::milliseconds(1), [&] { return ++veilles < 20; });
    EXPECT_FALSE(r.Complet());
    ASSERT_EQ(r.ParCase.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        if (r.CaseComplete[i]) {
            EXPECT_EQ(r.ParCase[i], ComptesCavalier6[i].Nb) << "case " << i;
        } else {
            EXPECT_LE(r.ParCase[i], ComptesCavalier6[i].Nb) << "case " << i;
        }
    }
}

TEST(ComptageLent, TableCavalier6) {
    const auto table = AutoCherche::CasesDepart(5);
    const Comptage::Resultat r = Compte(Cavalier6, {table.begin(), table.end()}, 2);
    ASSERT_TRUE(r.Complet());
    EXPECT_EQ(r.ParCase, TableCavalier6());
    EXPECT_EQ(r.Total(), TotalCavalier6);
}

} // namespace
