// The worker service without the window: a défi drawn on a worker arrives once, by value, the
// same as the engine draws it; a stop ends the drawing with no défi; an answer abandoned or
// replaced by a newer request is never told.

#include <QtTest>
#include <optional>
#include <vector>

#include "GenerateurDefi.h"
#include "Horloge.h"
#include "Reglages.h"
#include "ServiceTravaux.h"

#include "TsanQtTest.h"

Q_DECLARE_METATYPE(IssueDefi)

namespace {
// A 10 x 10 "Difficile" takes long enough to be stopped while it runs.
constexpr int16_t Etoile10 = 0;
constexpr int16_t Cavalier6 = 3;
constexpr int AttenteMs = 60'000;
} // namespace

class TestServiceTravaux : public QObject {
    Q_OBJECT

    Reglages R;
    Horloge H;
    std::optional<ServiceTravaux> Service;
    std::vector<ReponseDefi> Reponses;

  private slots:
    void init() {
        Reponses.clear();
        Service.emplace(R, H, [] { return false; });
        connect(&*Service, &ServiceTravaux::DefiRepondu, this,
                [this](ReponseDefi r) { Reponses.push_back(r); });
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
        QTest::newRow("pas un jeu") << 4 << 2 << 1ULL << QString() << IssueDefi::Echec;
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
        d.Mode = static_cast<int16_t>(mode);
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
        const std::optional<Defi> attendu =
            d.DuJour
                ? GenerateurDefi::DuJour(d.DuJour->Annee, d.DuJour->Mois, d.DuJour->Jour, d.Mode)
                : GenerateurDefi::Genere(d.Mode, d.Niveau, d.Graine);
        QVERIFY(attendu.has_value());
        QVERIFY(r.LeDefi == *attendu);
        QCOMPARE(r.LeDefi.Mode, d.Mode);
        QVERIFY(r.LeDefi.Donne(1));
    }

    // Escape: the drawing stops; its end is told once, with no défi, and until then the service
    // is still busy with it.
    void arretSansDefi() {
        DemandeDefi d;
        d.Mode = Etoile10;
        d.Niveau = NiveauDefi::Difficile;
        d.Graine = 7;
        Service->LanceDefi(d);
        QVERIFY(Service->ArreteDefi());
        QVERIFY(!Service->ArreteDefi());
        QVERIFY(Service->Occupe());
        QTRY_COMPARE_WITH_TIMEOUT(Reponses.size(), size_t(1), AttenteMs);
        QCOMPARE(Reponses[0].Issue, IssueDefi::Arrete);
        QVERIFY(Reponses[0].LeDefi == Defi{});
        QVERIFY(!Service->Occupe());
        QVERIFY(!Service->ArreteDefi());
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
