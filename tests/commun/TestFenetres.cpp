/*
 * Checks two helpers that work on live widgets: one raises an alert naming the visible windows
 * beyond those it is given, the other moves controls down by an amount that depends on their type.
 * Alerts go to a handler that appends them to a list, emptied before each test, so their exact
 * text can be compared.
 */
#include "FenetresFncts.h"
#include "Fncts.h"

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
};

QTEST_MAIN(TestFenetres)
#include "TestFenetres.moc"
