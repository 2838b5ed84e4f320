// The worker service without the window: a défi drawn on a worker arrives once, by value, the
// same as the engine draws it, and a shared défi's solutions are counted; the hints, the next
// move and the search on a défi being played answer as the engine does; a stop ends a drawing
// or a search with nothing; an answer abandoned or replaced by a newer request is never told.

#include <QRegularExpression>
#include <QtTest>
#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "GenerateurDefi.h"
#include "Horloge.h"
#include "JeuDefi.h"
#include "OutilsModes.h"
#include "PartieDefi.h"
#include "Reglages.h"
#include "ServiceTravaux.h"
#include "SolveurDefi.h"
#include "Tour6.h"

#include "TsanQtTest.h"

Q_DECLARE_METATYPE(IssueDefi)
Q_DECLARE_METATYPE(Defi)
Q_DECLARE_METATYPE(PartieDefi)

namespace {
// A 10 x 10 "Difficile" takes long enough to be stopped while it runs.
constexpr int AttenteMs = 60'000;

// The cell (L * 6 + C) of each number of the 6 x 6 knight's tour.
std::array<int8_t, 37> CasesDuTour() {
    std::array<int8_t, 37> cases{};
    std::istringstream in(Tour6);
    int n = 0;
    for (int8_t i = 0; in >> n; ++i)
        cases[n] = i;
    return cases;
}

// The 6 x 6 knight's défi whose givens are these numbers of the tour.
Defi DuTour(std::initializer_list<int> donnes) {
    const auto cases = CasesDuTour();
    Defi d(Cavalier6);
    for (const int n : donnes)
        d.CaseDe[n] = cases[n];
    return d;
}

// Every fifth number given: two solutions; from the 2 the tour's 3, at (2,4), and (2,0) lead
// through, (0,4) leaves the 5 out of reach, and only the search sees that (3,3) leads nowhere.
Defi ParCinq() {
    return DuTour({1, 5, 10, 15, 20, 25, 30, 35});
}

// d played along the tour up to n, and then on the cells given (L, C).
PartieDefi Jouee(const Defi& d, int n,
                 std::initializer_list<std::pair<int16_t, int16_t>> puis = {}) {
    const auto cases = CasesDuTour();
    PartieDefi p(d);
    while (p.Nombre() < n) {
        const int8_t x = cases[p.Nombre() + 1];
        if (p.Joue(static_cast<int16_t>(x / 6), static_cast<int16_t>(x % 6)) == IssueCoup::Refuse)
            break;
    }
    for (const auto& [L, C] : puis)
        p.Joue(L, C);
    return p;
}

// A défi whose search finds nothing for a long while: the 10 x 10 knight's, the 1 alone given
// in a corner (the solver takes hundreds of millions of steps without finding a tour).
Defi LongueRecherche() {
    Defi d(Cavalier10);
    d.CaseDe[1] = 0;
    return d;
}

struct FinRechercheDefi {
    std::optional<SolveurDefi::Solution> Solution;
    bool Interrompue = false;
    QString TexteDuree;
};
} // namespace

class TestServiceTravaux : public QObject {
    Q_OBJECT

    Reglages R;
    Horloge H;
    std::optional<ServiceTravaux> Service;
    std::vector<ReponseDefi> Reponses;
    std::map<std::pair<int16_t, int16_t>, uint32_t> Couleurs;
    int NbCouleurs = 0;
    int NbIndicesFinis = 0;
    std::vector<CoupSuivant> Coups;
    std::vector<FinRechercheDefi> FinsRecherche;

    // Every run ended, its thread joined, and no request of it left on the way.
    bool ToutFini() {
        if (!QTest::qWaitFor([this] { return Service->NbFilsVivants() == 0; }, AttenteMs))
            return false;
        QCoreApplication::processEvents();
        return !Service->Occupe();
    }

  private slots:
    void init() {
        Reponses.clear();
        Couleurs.clear();
        NbCouleurs = NbIndicesFinis = 0;
        Coups.clear();
        FinsRecherche.clear();
        Service.emplace(R, H, [] { return false; });
        connect(&*Service, &ServiceTravaux::DefiRepondu, this,
                [this](ReponseDefi r) { Reponses.push_back(r); });
        connect(&*Service, &ServiceTravaux::CouleurJugee, this,
                [this](int16_t L, int16_t C, uint32_t c) {
                    Couleurs[{L, C}] = c;
                    ++NbCouleurs;
                });
        connect(&*Service, &ServiceTravaux::IndicesFinis, this, [this] { ++NbIndicesFinis; });
        connect(&*Service, &ServiceTravaux::CoupSuivantRepondu, this,
                [this](CoupSuivant c) { Coups.push_back(c); });
        connect(&*Service, &ServiceTravaux::RechercheFinie, this,
                [this](std::shared_ptr<const JeuRegles> j, bool interrompue, QString duree) {
                    // A défi's search hands back its position: solved when full.
                    std::optional<SolveurDefi::Solution> s;
                    if (j->Nombre() == j->NbCases()) {
                        s.emplace();
                        s->fill(Defi::PasDonne);
                        for (int16_t n = 1; n <= j->NbCases(); ++n) {
                            const Historique::Case k = j->CaseDe(n);
                            (*s)[n] = static_cast<int8_t>(k.L * (j->MaxLC() + 1) + k.C);
                        }
                    }
                    FinsRecherche.push_back({s, interrompue, duree});
                });
    }
    void cleanup() { Service.reset(); }

    // A défi drawn from a seed or for a day, and requests that name no défi.
    void unDefiArrive_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("niveau");
        QTest::addColumn<qulonglong>("graine");
        QTest::addColumn<QString>("jour"); // the daily défi's, AAAA-MM-JJ; empty: none
        QTest::addColumn<IssueDefi>("issue");
        QTest::newRow("graine") << int(Cavalier6) << 3 << 12345ULL << QString()
                                << IssueDefi::Genere;
        QTest::newRow("du jour") << int(Cavalier6) << 1 << 0ULL << QStringLiteral("2026-12-15")
                                 << IssueDefi::Genere;
        QTest::newRow("pas un niveau")
            << int(Cavalier6) << 0 << 1ULL << QString() << IssueDefi::Echec;
        QTest::newRow("pas un jour")
            << int(Cavalier6) << 2 << 1ULL << QStringLiteral("2026-02-30") << IssueDefi::Echec;
    }
    void unDefiArrive() {
        QFETCH(int, mode);
        QFETCH(int, niveau);
        QFETCH(qulonglong, graine);
        QFETCH(QString, jour);
        QFETCH(IssueDefi, issue);
        DemandeDefi d;
        d.Mode = *Modes::DeNumero(mode);
        d.Niveau = static_cast<NiveauDefi>(niveau);
        d.Graine = graine;
        if (!jour.isEmpty()) {
            const QStringList amj = jour.split(u'-');
            d.DuJour = JourDefi{amj[0].toInt(), amj[1].toInt(), amj[2].toInt()};
        }
        Service->LanceDefi(d);
        QVERIFY(Service->DefiActif());
        QVERIFY(Service->Occupe());
        QTRY_COMPARE_WITH_TIMEOUT(Reponses.size(), size_t(1), AttenteMs);
        QVERIFY(!Service->Occupe());
        QTRY_COMPARE(Service->NbFilsVivants(), size_t(0));
        const ReponseDefi& r = Reponses[0];
        QCOMPARE(r.Issue, issue);
        QCOMPARE(r.Demande.Mode, d.Mode);
        QCOMPARE(r.Demande.Graine, d.Graine);
        QVERIFY(r.Demande.DuJour == d.DuJour);
        if (issue != IssueDefi::Genere) {
            QVERIFY(r.LeDefi == Defi{});
            return;
        }
        QCOMPARE(r.NbSolutions, int8_t(1));
        const std::optional<Defi> attendu =
            d.DuJour
                ? GenerateurDefi::DuJour(d.DuJour->Annee, d.DuJour->Mois, d.DuJour->Jour, d.Mode)
                : GenerateurDefi::Genere(d.Mode, d.Niveau, d.Graine);
        QVERIFY(attendu.has_value());
        QVERIFY(r.LeDefi == *attendu);
        QCOMPARE(r.LeDefi.Mode, d.Mode);
        QVERIFY(r.LeDefi.Donne(1));
    }

    // Escape: the drawing, or a code's proof, stops; its end is told once, with no défi, and
    // until then the service is still busy with it.
    void arretSansDefi_data() {
        QTest::addColumn<bool>("preuve");
        QTest::newRow("tirage") << false;
        QTest::newRow("preuve") << true;
    }
    void arretSansDefi() {
        QFETCH(bool, preuve);
        DemandeDefi d;
        d.Mode = Etoile10;
        d.Niveau = NiveauDefi::Difficile;
        d.Graine = 7;
        if (preuve) d.AProuver = LongueRecherche();
        Service->LanceDefi(d);
        QVERIFY(Service->ArreteDefi());
        QVERIFY(!Service->ArreteDefi());
        QVERIFY(Service->Occupe());
        QTRY_COMPARE_WITH_TIMEOUT(Reponses.size(), size_t(1), AttenteMs);
        QCOMPARE(Reponses[0].Issue, IssueDefi::Arrete);
        QVERIFY(Reponses[0].LeDefi == Defi{});
        QCOMPARE(Reponses[0].NbSolutions, int8_t(0));
        QVERIFY(!Service->Occupe());
        QVERIFY(!Service->ArreteDefi());
    }

    // A shared code's défi is counted, not drawn: it comes back as it went, with its solutions
    // up to 2.
    void unCodeProuve_data() {
        QTest::addColumn<Defi>("defi");
        QTest::addColumn<IssueDefi>("issue");
        QTest::addColumn<int>("nbSolutions");
        QTest::newRow("une") << DuTour({1, 6, 12, 18, 24, 30, 36}) << IssueDefi::Genere << 1;
        QTest::newRow("deux") << ParCinq() << IssueDefi::Genere << 2;
        // From a corner the knight ends on the other colour after 35 moves.
        QTest::newRow("aucune") << [] {
            Defi d(Cavalier6);
            d.CaseDe[1] = 0;
            d.CaseDe[36] = 35;
            return d;
        }() << IssueDefi::Genere << 0;
    }
    void unCodeProuve() {
        QFETCH(Defi, defi);
        QFETCH(IssueDefi, issue);
        QFETCH(int, nbSolutions);
        DemandeDefi d;
        d.AProuver = defi;
        Service->LanceDefi(d);
        QVERIFY(Service->DefiActif());
        QTRY_COMPARE_WITH_TIMEOUT(Reponses.size(), size_t(1), AttenteMs);
        QVERIFY(ToutFini());
        const ReponseDefi& r = Reponses[0];
        QCOMPARE(r.Issue, issue);
        QCOMPARE(int(r.NbSolutions), nbSolutions);
        QVERIFY(r.Demande.AProuver == defi);
        QVERIFY(r.LeDefi == (issue == IssueDefi::Genere ? defi : Defi{}));
        // Graded on the worker as the game grades a code.
        if (nbSolutions > 0) QVERIFY(r.InfosCode == Partie::InfosDuCode(defi));
    }

    // The hints, the next move and the search on a défi being played, all three at once: each
    // answers as the engine does for the same position and budget, once.
    void unDefiJoueJuge_data() {
        QTest::addColumn<PartieDefi>("partie");
        QTest::newRow("une seule candidate") << Jouee(DuTour({1, 6, 12, 18, 24, 30, 36}), 1);
        QTest::newRow("deux issues sur quatre") << Jouee(ParCinq(), 2);
        QTest::newRow("hors du chemin") << Jouee(ParCinq(), 2, {{3, 3}});
    }
    void unDefiJoueJuge() {
        QFETCH(PartieDefi, partie);
        Service->LanceIndices(JeuDefi(partie));
        Service->LanceCoupSuivant(JeuDefi(partie));
        Service->LanceRecherche(JeuDefi(partie));
        QVERIFY(Service->IndicesActifs() && Service->CoupSuivantActif() &&
                Service->RechercheActive());
        QTRY_COMPARE_WITH_TIMEOUT(NbIndicesFinis, 1, AttenteMs);
        QTRY_COMPARE_WITH_TIMEOUT(Coups.size(), size_t(1), AttenteMs);
        QTRY_COMPARE_WITH_TIMEOUT(FinsRecherche.size(), size_t(1), AttenteMs);
        QVERIFY(ToutFini());
        QCOMPARE(NbIndicesFinis, 1);
        QCOMPARE(Coups.size(), size_t(1));
        QCOMPARE(FinsRecherche.size(), size_t(1));

        const uint64_t budget = PartieDefi::BudgetDe(R.TpsCalcul.load());
        std::map<std::pair<int16_t, int16_t>, uint32_t> attendues;
        for (const PartieDefi::Case k : partie.Candidates())
            attendues[{k.L, k.C}] = partie.CouleurIndice(k.L, k.C, 3, budget);
        QCOMPARE(NbCouleurs, int(attendues.size()));
        QVERIFY(Couleurs == attendues);

        const CoupSuivant attendu = partie.Suivant(budget);
        QCOMPARE(Coups[0].Resultat, attendu.Resultat);
        QCOMPARE(Coups[0].L, attendu.L);
        QCOMPARE(Coups[0].C, attendu.C);

        SolveurDefi::Solution solution;
        const bool trouvee = partie.Recherche(solution) == PartieDefi::IssueRecherche::Trouvee;
        const FinRechercheDefi& fin = FinsRecherche[0];
        QCOMPARE(fin.Solution.has_value(), trouvee);
        if (trouvee) QVERIFY(*fin.Solution == solution);
        QVERIFY(!fin.Interrompue);
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}:\\d{2}:\\d{2}'\\d{2}$"))
                    .match(fin.TexteDuree)
                    .hasMatch());
    }

    // Escape: a défi's search stops and ends with no solution; until then it is the search
    // running, and a second one is not started.
    void rechercheDefiArretee() {
        const PartieDefi longue(LongueRecherche());
        Service->LanceRecherche(JeuDefi(longue));
        Service->LanceRecherche(JeuDefi(Jouee(ParCinq(), 2)));
        QVERIFY(Service->RechercheActive());
        QVERIFY(Service->ArreteRecherche());
        QVERIFY(!Service->ArreteRecherche());
        QVERIFY(Service->ArretRechercheDemande());
        QVERIFY(Service->Occupe());
        QTRY_COMPARE_WITH_TIMEOUT(FinsRecherche.size(), size_t(1), AttenteMs);
        QVERIFY(ToutFini());
        QCOMPARE(FinsRecherche.size(), size_t(1));
        QVERIFY(!FinsRecherche[0].Solution.has_value());
        QVERIFY(FinsRecherche[0].Interrompue);
    }

    // On a défi being played, hints replaced by newer ones and a next move abandoned say nothing
    // more, even once their threads have ended.
    void defiJouePerime() {
        const PartieDefi avant = Jouee(ParCinq(), 2);
        const PartieDefi apres = Jouee(DuTour({1, 6, 12, 18, 24, 30, 36}), 1);
        Service->LanceIndices(JeuDefi(avant));
        Service->LanceCoupSuivant(JeuDefi(avant));
        Service->LanceIndices(JeuDefi(apres));
        Service->AbandonneCoupSuivant();
        QVERIFY(!Service->CoupSuivantActif());
        QTRY_COMPARE_WITH_TIMEOUT(NbIndicesFinis, 1, AttenteMs);
        QVERIFY(ToutFini());
        QCOMPARE(NbIndicesFinis, 1);
        // The later position's one candidate, never the earlier one's four.
        QCOMPARE(NbCouleurs, 1);
        QVERIFY(Couleurs.count({1, 2}) == 1);
        QVERIFY(Coups.empty());
    }

    // A newer request replaces the one running, and a board changed abandons it: neither
    // abandoned drawing is ever told, even once its thread has ended.
    void reponsePerimeeLaissee() {
        DemandeDefi premier;
        premier.Mode = Etoile10;
        premier.Niveau = NiveauDefi::Difficile;
        premier.Graine = 1;
        DemandeDefi second = premier;
        second.Mode = Cavalier6;
        second.Niveau = NiveauDefi::Facile;
        second.Graine = 2;
        Service->LanceDefi(premier);
        Service->LanceDefi(second);
        QTRY_COMPARE_WITH_TIMEOUT(Reponses.size(), size_t(1), AttenteMs);
        QTRY_COMPARE_WITH_TIMEOUT(Service->NbFilsVivants(), size_t(0), AttenteMs);
        QCoreApplication::processEvents();
        QCOMPARE(Reponses.size(), size_t(1));
        QCOMPARE(Reponses[0].Issue, IssueDefi::Genere);
        QCOMPARE(Reponses[0].Demande.Graine, uint64_t(2));
        QVERIFY(Reponses[0].LeDefi == *GenerateurDefi::Genere(Cavalier6, NiveauDefi::Facile, 2));

        Reponses.clear();
        Service->LanceDefi(second);
        Service->AbandonneDefi();
        QVERIFY(!Service->DefiActif());
        QVERIFY(!Service->Occupe());
        QTRY_COMPARE_WITH_TIMEOUT(Service->NbFilsVivants(), size_t(0), AttenteMs);
        QCoreApplication::processEvents();
        QVERIFY(Reponses.empty());
    }

    // The service goes away with a drawing running: it is stopped and joined, nothing told.
    void finDuService() {
        DemandeDefi d;
        d.Mode = Etoile10;
        d.Niveau = NiveauDefi::Difficile;
        Service->LanceDefi(d);
        Service.reset();
        QCoreApplication::processEvents();
        QVERIFY(Reponses.empty());
    }
};

QTEST_GUILESS_MAIN(TestServiceTravaux)
#include "TestServiceTravaux.moc"
