#include <QLabel>
#include <QtTest>

#include "Fncts.h"
#include "InfoBulles.h"
#include "Localisation.h"
#include "Reglages.h"
#include "WinStats.h"

// The records window: what each figure counts, the figures grouped the language's way, the
// columns' headings on one line.
class TestWinStats : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { Localisation::DefinitLangue(QStringLiteral("fr")); }

    void chiffresEtBulles_data() {
        QTest::addColumn<QString>("langue");
        QTest::addColumn<QString>("commencees");
        QTest::newRow("fr") << "fr"
                            << "1\u202F205\u202F015";
        QTest::newRow("en") << "en"
                            << "1,205,015";
    }
    void chiffresEtBulles() {
        QFETCH(QString, langue);
        QFETCH(QString, commencees);
        Localisation::DefinitLangue(langue);
        Reglages r;
        r.Stats.Jeux[0] = {1205015, 12, 100, 3723000, 3};
        WinStats w(r);
        w.show();
        QCOMPARE(w.Figure(0, 0), commencees);
        QCOMPARE(w.Figure(3, 0), QStringLiteral("1:02:03"));
        QCOMPARE(w.Figure(3, 1), QStringLiteral("\u2014"));
        const QList<QLabel*> etiquettes = w.findChildren<QLabel*>();
        // A heading for each game and for the défis' two sections, a name for each row and four
        // figures on each.
        QCOMPARE(etiquettes.size(), 4 + 2 + WinStats::NbLignes * 5);
        for (const QLabel* e : etiquettes)
            QVERIFY2(e->toolTip().size() > 20, qPrintable(e->text()));
        // The row of the games won without help says, on its name and its four figures, what
        // "without help" means.
        const QString sansAide = Localisation::WinStats_SansAide_HT();
        int nbSansAide = 0;
        int hautEntetes = -1;
        for (const QLabel* e : etiquettes) {
            if (e->toolTip() == sansAide) ++nbSansAide;
            // The games' headings: one line each, level with one another.
            const bool section = e->text() == Localisation::WinStats_Defis() ||
                                 e->text() == Localisation::WinStats_DefiDuJour();
            if (e->font().bold() && !section) {
                QVERIFY(!e->wordWrap());
                if (hautEntetes < 0) hautEntetes = e->geometry().bottom();
                QCOMPARE(e->geometry().bottom(), hautEntetes);
                // The game named as its heading names it.
                QVERIFY2(e->toolTip().contains(e->text()), qPrintable(e->toolTip()));
            }
        }
        QCOMPARE(nbSansAide, 1 + 4);
        QVERIFY(hautEntetes >= 0);
        // Last: a tooltip shown is a label of the window for a while.
        Fncts::InstalleInfoBulles();
        QCOMPARE(InfoBullesTropLarges(w), QStringList());
    }

    // The défis' figures of each game; the daily défi's run and time as they stand on the day
    // the window is shown: a run broken since shows 0, a time of another day none.
    void defis_data() {
        QTest::addColumn<int>("jour"); // the window's day, after the last daily défi won
        QTest::addColumn<QString>("serie");
        QTest::addColumn<QString>("temps");
        QTest::newRow("le jour même") << 0 << "2"
                                      << "1:01";
        QTest::newRow("le lendemain") << 1 << "2"
                                      << "\u2014";
        QTest::newRow("un jour manqué") << 2 << "0"
                                        << "\u2014";
    }
    void defis() {
        QFETCH(int, jour);
        const QDate dernier(2026, 12, 31);
        Reglages r;
        RecordsDefi& d = r.Stats.Defis[3];
        // Three days in a row, a day missed, then two days.
        for (int j : {26, 27, 28, 30})
            d.NoteVictoire(NiveauDefi::Moyen, JourDefi{2026, 12, j}, 50'000 + j, true);
        d.NoteVictoire(NiveauDefi::Moyen, JourDefi{2026, 12, 31}, 80'000, true);
        d.NoteVictoire(NiveauDefi::Moyen, JourDefi{2026, 12, 31}, 61'000, true);
        d.NoteVictoire(NiveauDefi::Difficile, std::nullopt, 3'723'000, true);
        WinStats w(r, nullptr, dernier.addDays(jour));
        QCOMPARE(w.Figure(WinStats::DefisFaciles, 3), QStringLiteral("0"));
        QCOMPARE(w.Figure(WinStats::TempsFacile, 3), QStringLiteral("\u2014"));
        QCOMPARE(w.Figure(WinStats::DefisMoyens, 3), QStringLiteral("5"));
        QCOMPARE(w.Figure(WinStats::TempsMoyen, 3), QStringLiteral("0:50"));
        QCOMPARE(w.Figure(WinStats::DefisDifficiles, 3), QStringLiteral("1"));
        QCOMPARE(w.Figure(WinStats::TempsDifficile, 3), QStringLiteral("1:02:03"));
        QCOMPARE(w.Figure(WinStats::JoursGagnes, 3), QStringLiteral("5"));
        QCOMPARE(w.Figure(WinStats::PlusLongueSerie, 3), QStringLiteral("3"));
        QTEST(w.Figure(WinStats::SerieEnCours, 3), "serie");
        QTEST(w.Figure(WinStats::TempsDuJour, 3), "temps");
        // Another game's column has none of them.
        QCOMPARE(w.Figure(WinStats::DefisMoyens, 2), QStringLiteral("0"));
        QCOMPARE(w.Figure(WinStats::SerieEnCours, 2), QStringLiteral("0"));
        QCOMPARE(w.Figure(WinStats::TempsDuJour, 2), QStringLiteral("\u2014"));
    }
};

QTEST_MAIN(TestWinStats)
#include "TestWinStats.moc"
