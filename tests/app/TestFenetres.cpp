/*
 * Exercises the window helpers of Fncts on real widgets: the LabBlockUI labels and their hidden
 * twins, the activation hook that keeps one window in front, the overlay over the other windows,
 * the start-up check for open windows, and the shifting of controls. Fncts keeps its handlers and
 * its blocking window between calls, so init() puts them back to a known state before each test.
 * Alerts and beeps go through handlers that record them in the test object, where a test compares
 * the exact text or count.
 */
#include "FenetresFncts.h"
#include "Fncts.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QSlider>
#include <QtTest>

class TestFenetres : public QObject {
    Q_OBJECT

    QStringList alertes;
    int bips = 0;

    // Searches by name at any depth, so it counts every label called LabBlockUI1, whether the
    // helper made it or the test did.
    static QList<QLabel*> Jumeaux(QWidget& fenetre) {
        return fenetre.findChildren<QLabel*>(QStringLiteral("LabBlockUI1"));
    }

  private slots:
    void init() {
        alertes.clear();
        bips = 0;
        Fncts::DefinitAlerte([this](const QString& t) { alertes << t; });
        Fncts::DefinitBip([this] { ++bips; });
        Fncts::DefinitFenetresOuvertes(nullptr);
        // Code 1 with a null window clears the blocking window that an earlier test may have left
        // set.
        Fncts::CmLabBlockUI(1, nullptr, nullptr, nullptr);
    }
    // Both handlers capture this, so they are removed before the test object can go away.
    void cleanup() {
        Fncts::DefinitAlerte(nullptr);
        Fncts::DefinitBip(nullptr);
    }

    // Opening a window (a plain one or a main window with its central widget) makes exactly
    // one hidden twin, and the window looks as before.
    void Jumeau() {
        QMainWindow principale;
        principale.setCentralWidget(new QWidget);
        QLabel* label = Fncts::CreeLabBlockUI(*principale.centralWidget());
        principale.show();
        Fncts::LabBlockUI_Opening(principale, *label);
        // The second opening must find the twin made by the first; a second twin would make the
        // count below 2.
        Fncts::LabBlockUI_Opening(principale, *label);
        const QList<QLabel*> jumeaux = Jumeaux(principale);
        QCOMPARE(jumeaux.size(), 1);
        QLabel* jumeau = jumeaux.first();
        QCOMPARE(jumeau->parentWidget(), principale.centralWidget());
        QCOMPARE(jumeau->geometry(), QRect(0, 0, 16, 16));
        QCOMPARE(label->geometry(), QRect(0, 0, 16, 16));
        QCOMPARE(jumeau->text(), QStringLiteral(" "));
        QCOMPARE(label->text(), QStringLiteral(" "));
        QVERIFY(!jumeau->isVisible() && !label->isVisible());
        QVERIFY(alertes.isEmpty());

        // A label without a name is named first, so its twin is found by name.
        QWidget simple;
        auto* sansNom = new QLabel(&simple);
        Fncts::LabBlockUI_Opening(simple, *sansNom);
        QCOMPARE(sansNom->objectName(), QStringLiteral("LabBlockUI"));
        QCOMPARE(Jumeaux(simple).size(), 1);
        QVERIFY(alertes.isEmpty());
    }

    void JumeauFautif() {
        // Inside a container: reported, twin made all the same.
        QWidget fenetre;
        auto* boite = new QWidget(&fenetre);
        QLabel* label = Fncts::CreeLabBlockUI(*boite);
        // The label's parent is boite, not the window passed in, and that mismatch is what the
        // alert reports.
        Fncts::LabBlockUI_Opening(fenetre, *label);
        QCOMPARE(alertes,
                 QStringList{QStringLiteral("Error !\nPlease contact the authors.\n"
                                            "LabBlockUI, LabBlockUI(0).Parent is not Nil")});
        QCOMPARE(Jumeaux(fenetre).size(), 1);

        // A third member of the set.
        alertes.clear();
        auto* troisieme = new QLabel(&fenetre);
        troisieme->setObjectName(QStringLiteral("LabBlockUI1"));
        Fncts::LabBlockUI_Opening(fenetre, *label);
        QCOMPARE(alertes, QStringList{QStringLiteral("Error !\nPlease contact the authors.\n"
                                                     "LabBlockUI, LabBlockUI(2) is not Nil")});
        // The two are the twin from the first opening and troisieme, which share a name: the
        // faulty opening added no further label.
        QCOMPARE(Jumeaux(fenetre).size(), 2);
    }

    // The activation hook: silent without a blocking window; with one, another window's
    // activation beeps (at most once in 0.2 s) and brings the blocking window back.
    void Activation() {
        QWidget a, b;
        a.show();
        b.show();
        QVERIFY(Fncts::CmLabBlockUI(2, &a, nullptr, nullptr));
        QCOMPARE(bips, 0);

        QVERIFY(!Fncts::CmLabBlockUI(1, &b, nullptr, nullptr));
        // Waits longer than the 0.2 s limit, so that a beep from before cannot silence the one
        // expected here. The two activations of a that follow come back to back and count as one:
        // bips goes from 0 to 1.
        QTest::qWait(250);
        QVERIFY(!Fncts::CmLabBlockUI(2, &a, nullptr, nullptr));
        QVERIFY(!Fncts::CmLabBlockUI(2, &a, nullptr, nullptr));
        QCOMPARE(bips, 1);
        // With the limit over again, a beep would be possible, so bips staying at 1 shows that the
        // blocking window's own activation is silent.
        QTest::qWait(250);
        QVERIFY(!Fncts::CmLabBlockUI(2, &b, nullptr, nullptr));
        QCOMPARE(bips, 1);
        QVERIFY(Fncts::CmLabBlockUI(1, nullptr, nullptr, nullptr));

        // An unknown code is reported through the alert but still returns true, so the activation
        // is not refused.
        QVERIFY(Fncts::CmLabBlockUI(5, &a, nullptr, nullptr));
        QCOMPARE(alertes, QStringList{QStringLiteral("Error !\nPlease contact the authors.\n"
                                                     "CmLabBlockUI, Which case ? TampNbre = 5")});
    }

    // The overlay covers every other window while it is applied, follows its size, and goes
    // back to a hidden 16 x 16 label.
    void Couverture() {
        QWidget a, b;
        b.resize(200, 100);
        QLabel* labelA = Fncts::CreeLabBlockUI(a);
        QLabel* labelB = Fncts::CreeLabBlockUI(b);
        Fncts::LabBlockUI_Opening(a, *labelA);
        Fncts::LabBlockUI_Opening(b, *labelB);
        a.show();
        b.show();
        // The lambda refers to the local windows a and b, so it must not be called once this
        // method has returned; init() removes it before the next test.
        Fncts::DefinitFenetresOuvertes([&] { return QList<QWidget*>{&a, &b}; });
        QVERIFY(Fncts::CtrlDsFenetrDiag(&a, true));
        QLabel* couverture = Jumeaux(b).first();
        QVERIFY(couverture->isVisible());
        QCOMPARE(couverture->geometry(), QRect(0, 0, 200, 100));
        QVERIFY(!Jumeaux(a).first()->isVisible());
        b.resize(300, 150);
        QCOMPARE(couverture->size(), QSize(300, 150));
        // No blocking window was set by hand here: applying the overlay for a is enough to have
        // b's activation refused.
        QVERIFY(!Fncts::CmLabBlockUI(2, &b, nullptr, nullptr));

        QVERIFY(!Fncts::CtrlDsFenetrDiag(&a, false));
        QVERIFY(!couverture->isVisible());
        QCOMPARE(couverture->size(), QSize(16, 16));
        // Once the overlay is lifted the label must no longer follow its window, so this resize
        // leaves it at 16 x 16.
        b.resize(400, 200);
        QCOMPARE(couverture->size(), QSize(16, 16));
        QVERIFY(Fncts::CmLabBlockUI(2, &b, nullptr, nullptr));
        QVERIFY(alertes.isEmpty());

        QWidget cachee;
        // A window that is not shown cannot take the blocking role, and the call returns false.
        QVERIFY(!Fncts::CtrlDsFenetrDiag(&cachee, true));
    }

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
        // The list names the windows allowed to be open. Both prefs and cachee are missing from
        // it, but only prefs is visible, so the alert has a single line.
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
        // The shift depends on the control's type and is vertical only: the slider goes from 14 to
        // 16, the progress bar from 50 to 53, while the label and the plain container stay put.
        // The slider inside boite moves from 0 to 2, so nested controls are reached too.
        Fncts::DecPosCtrl(fenetre);
        QCOMPARE(slider->pos(), QPoint(10, 16));
        QCOMPARE(barre->pos(), QPoint(10, 53));
        QCOMPARE(label->pos(), QPoint(10, 80));
        QCOMPARE(boite->pos(), QPoint(0, 0));
        QCOMPARE(interieur->pos(), QPoint(0, 2));
    }
};

// Supplies main() with the QApplication that the widgets above need.
QTEST_MAIN(TestFenetres)
#include "TestFenetres.moc"
