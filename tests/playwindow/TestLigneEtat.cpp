// The line under the board and the count beside it, driven without a window: the line's font
// fitted to the width it has, and the search's count shown at the screen's pace.

#include <QLabel>
#include <QtTest>

#include "AccesLigne.h"
#include "Doublures.h"
#include "LigneEtat.h"
#include "Partie.h"

class TestLigneEtat : public QObject {
    Q_OBJECT

  private slots:
    void policeAjustee();
    void compteAuRythmeDeLEcran();

  private:
    HorlogeReglable Horl;
    Partie PartieCour;
};

// A sentence a little too long shrinks rather than lose its end, by two pixels at most; past
// that the label cuts it, and a screen reader still hears it whole.
void TestLigneEtat::policeAjustee() {
    PartieCour.ChangeMode(ModeDeJeu::Cavalier6);
    QWidget contenu;
    LigneEtat ligne(PartieCour, Horl, &contenu);
    QLabel& etat = *AccesLigne::StTextEtat(ligne);
    const auto largeurA = [&](const QString& texte, int px) {
        QFont police = etat.font();
        police.setPixelSize(px);
        return QFontMetrics(police).horizontalAdvance(texte);
    };
    // The shortest sentence of words too wide for the line at its own size.
    QString unPeuLong = QStringLiteral("Plus aucun coup possible\u00A0:");
    while (largeurA(unPeuLong, 10) <= etat.width())
        unPeuLong += QStringLiteral(" 36 / 36");
    QVERIFY(largeurA(unPeuLong, 9) <= etat.width());
    const QString tropLong = unPeuLong.repeated(3);
    struct Cas {
        QString texte, pourLecteur;
        int px;
        QString nom;
    };
    const Cas cas[] = {
        {QStringLiteral("12 / 36 · 0:00"), QStringLiteral("12 / 36"), 10,
         QStringLiteral("12 / 36")},
        {unPeuLong, QString(), 9, unPeuLong},
        {tropLong, QString(), 8, tropLong},
    };
    for (const Cas& c : cas) {
        ligne.MontreEtat(c.texte, c.pourLecteur);
        QCOMPARE(etat.font().pixelSize(), c.px);
        QCOMPARE(etat.text(), c.texte);
        QCOMPARE(etat.accessibleName(), c.nom);
    }
    // A wider line takes the full size back.
    etat.resize(largeurA(tropLong, 10) + 1, etat.height());
    ligne.MontreEtat(tropLong);
    QCOMPARE(etat.font().pixelSize(), 10);
}

// A count every solution is more than a screen shows: the label takes one per refresh, the
// latest, and the search's end shows at once the count still waiting.
void TestLigneEtat::compteAuRythmeDeLEcran() {
    PartieCour.ChangeMode(ModeDeJeu::Cavalier6);
    QWidget contenu;
    LigneEtat ligne(PartieCour, Horl, &contenu);
    QLabel& compte = *AccesLigne::StaticTextNbSol(ligne);
    Horl.MicroFixe = 1'000'000;
    // No screen: the usual 60 Hz.
    ligne.DebutRecherche(nullptr);
    QCOMPARE(ligne.PeriodeEcran(), 16'666'667);
    ligne.NbSol(QStringLiteral("12"));
    QTRY_COMPARE(compte.text(), QStringLiteral("12"));
    // The clock stands still: no refresh has passed, however long the loop turns.
    ligne.NbSol(QStringLiteral("13"));
    ligne.NbSol(QStringLiteral("14"));
    QTest::qWait(60);
    QCOMPARE(compte.text(), QStringLiteral("12"));
    Horl.MicroFixe = 1'020'000;
    QTRY_COMPARE(compte.text(), QStringLiteral("14"));
    ligne.NbSol(QStringLiteral("15"));
    ligne.FinRecherche(QStringLiteral("0,2 s"));
    QCOMPARE(compte.text(), QStringLiteral("15"));
    QCOMPARE(compte.toolTip(), QStringLiteral("0,2 s"));
}

QTEST_MAIN(TestLigneEtat)
#include "TestLigneEtat.moc"
