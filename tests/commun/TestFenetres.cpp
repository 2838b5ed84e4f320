#include "FenetresFncts.h"
#include "Fncts.h"
#include "InfoBulles.h"
#include "Localisation.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QSlider>
#include <QtTest>

class TestFenetres : public QObject {
    Q_OBJECT

    QStringList alertes;

  private slots:
    void init() {
        alertes.clear();
        Fncts::DefinitAlerte([this](const QString& t) { alertes << t; });
        Fncts::DefinitFenetresOuvertes(nullptr);
    }
    // The handler writes to a member of this object, so it does not stay installed between tests.
    void cleanup() { Fncts::DefinitAlerte(nullptr); }

    // Only the main window open: nothing; any other open window stands on a line of its own.
    void FenetresOuvertesAuDepart() {
        QWidget winMain;
        winMain.setWindowTitle(QStringLiteral("Tessorine"));
        winMain.show();
        Fncts::CtrlFenetrOuv({&winMain});
        QVERIFY(alertes.isEmpty());

        QWidget prefs;
        prefs.setWindowTitle(QStringLiteral("Préférences"));
        QWidget cachee; // created, never shown: not open
        prefs.show();
        Fncts::CtrlFenetrOuv({&winMain});
        QCOMPARE(alertes, QStringList{QStringLiteral(
                              "Error ! Please contact the authors, PrefsCharger, Windows launched "
                              "before read AffHelpTag !\n • 'Préférences'")});
    }

    void Decalage() {
        QWidget fenetre;
        auto* slider = new QSlider(&fenetre);
        slider->move(10, 14);
        auto* barre = new QProgressBar(&fenetre);
        barre->move(10, 50);
        auto* label = new QLabel(&fenetre);
        label->move(10, 80);
        auto* boite = new QWidget(&fenetre);
        auto* interieur = new QSlider(boite);
        interieur->move(0, 0);
        // Sliders go down by 2 (14 to 16) and progress bars by 3 (50 to 53). Labels and plain
        // containers stay put, but the slider inside boite moves, so nested controls are reached
        // too.
        Fncts::DecPosCtrl(fenetre);
        QCOMPARE(slider->pos(), QPoint(10, 16));
        QCOMPARE(barre->pos(), QPoint(10, 53));
        QCOMPARE(label->pos(), QPoint(10, 80));
        QCOMPARE(boite->pos(), QPoint(0, 0));
        QCOMPARE(interieur->pos(), QPoint(0, 2));
    }

    // Lines of at most the width, broken at ordinary spaces only; the text's own breaks stay.
    void coupeInfoBulle_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<int>("largeur");
        QTest::addColumn<QString>("attendu");
        QTest::newRow("court") << u"Un mot"_qs << 10 << u"Un mot"_qs;
        QTest::newRow("juste") << u"abcd efghi"_qs << 10 << u"abcd efghi"_qs;
        QTest::newRow("un de trop") << u"abcd efghij"_qs << 10 << u"abcd\nefghij"_qs;
        QTest::newRow("plusieurs") << u"aa bb cc dd ee"_qs << 5 << u"aa bb\ncc dd\nee"_qs;
        QTest::newRow("insécables")
            << u"le jeu «\u00A0Étoile\u00A010\u00A0×\u00A010\u00A0»"_qs << 12
            << u"le jeu\n«\u00A0Étoile\u00A010\u00A0×\u00A010\u00A0»"_qs;
        QTest::newRow("sauts gardés") << u"aa\n\nbb cc"_qs << 5 << u"aa\n\nbb cc"_qs;
        QTest::newRow("mot trop long") << u"a abcdefghijkl b"_qs << 5 << u"a\nabcdefghijkl\nb"_qs;
        QTest::newRow("vide") << QString() << 5 << QString();
    }
    void coupeInfoBulle() {
        QFETCH(QString, texte);
        QFETCH(int, largeur);
        QFETCH(QString, attendu);
        QCOMPARE(Fncts::CoupeInfoBulle(texte, largeur), attendu);
        // Nothing but line breaks is added or lost.
        QCOMPARE(Fncts::CoupeInfoBulle(texte, largeur).replace(u'\n', u' '),
                 QString(texte).replace(u'\n', u' '));
    }

    // Every text the program may show as a tooltip, in every language, fits the width once
    // broken: a tooltip set on the fly (the full count's) as much as a window's own.
    void infoBullesDesTextes() {
        for (const QString& langue : Localisation::Langues())
            for (int i = 0; i < Localisation::NbTextes(); ++i) {
                const std::string_view nom = Localisation::NomNo(i);
                if (!nom.ends_with("_HT")) continue;
                const QString bulle = Fncts::CoupeInfoBulle(Localisation::Texte(nom, langue));
                for (const QString& ligne : bulle.split(u'\n'))
                    QVERIFY2(ligne.size() <= Fncts::LargeurInfoBulle,
                             qPrintable(langue + u' ' + nom.data() + QStringLiteral(": ") + ligne));
            }
    }

    // A hovered widget shows its tooltip broken, and keeps the whole sentence as its property.
    void survolCoupe() {
        Fncts::InstalleInfoBulles();
        QWidget fenetre;
        auto* label = new QLabel(QStringLiteral("?"), &fenetre);
        label->setObjectName(QStringLiteral("etiquette"));
        const QString longue = Localisation::WinPref_CheckBoxDiagAlert_HT(QStringLiteral("en"));
        QVERIFY(longue.size() > 2 * Fncts::LargeurInfoBulle);
        label->setToolTip(longue);
        fenetre.show();
        QVERIFY(InfoBullesTropLarges(fenetre).isEmpty());
        QCOMPARE(label->toolTip(), longue);
        const QPoint centre = label->rect().center();
        QHelpEvent survol(QEvent::ToolTip, centre, label->mapToGlobal(centre));
        QApplication::sendEvent(label, &survol);
        QCOMPARE(QToolTip::text(), Fncts::CoupeInfoBulle(longue));
        QVERIFY(QToolTip::text().count(u'\n') >= 2);
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestFenetres)
#include "TestFenetres.moc"
