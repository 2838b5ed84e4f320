#include <QLabel>
#include <QtTest>

#include "Fncts.h"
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
        // A heading for each game, a name for each row and twenty figures.
        QCOMPARE(etiquettes.size(), 4 + 5 + 20);
        for (const QLabel* e : etiquettes)
            QVERIFY2(e->toolTip().size() > 20, qPrintable(e->text()));
        // The row of the games won without help says, on its name and its four figures, what
        // "without help" means.
        const QString sansAide = Localisation::WinStats_SansAide_HT();
        int nbSansAide = 0;
        int hautEntetes = -1;
        for (const QLabel* e : etiquettes) {
            if (e->toolTip() == sansAide) ++nbSansAide;
            // The headings: one line each, level with one another.
            if (e->font().bold()) {
                QVERIFY(!e->wordWrap());
                if (hautEntetes < 0) hautEntetes = e->geometry().bottom();
                QCOMPARE(e->geometry().bottom(), hautEntetes);
                QVERIFY(e->toolTip().contains(u"10") || e->toolTip().contains(u"6"));
            }
        }
        QCOMPARE(nbSansAide, 1 + 4);
        QVERIFY(hautEntetes >= 0);
    }
};

QTEST_MAIN(TestWinStats)
#include "TestWinStats.moc"
