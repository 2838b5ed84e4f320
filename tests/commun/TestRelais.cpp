// The one way from a worker to the UI thread: requests run on the UI thread in their order, and
// none waits behind an earlier one that opened a modal box and waits for its answer.

#include "Fncts.h"
#include "RelaisInterface.h"
#include "TsanQtTest.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <thread>
#include <vector>

class TestRelais : public QObject {
    Q_OBJECT

  private slots:
    // From a worker: A opens a modal box and waits for its answer; B and C, queued behind A
    // before it ran, run while the box is up, and C answers it.
    void rienNAttendDerriereUneBoite() {
        QStringList journal;
        bool boiteOuverteB = false;
        bool boiteOuverteC = false;
        QMessageBox* boite = nullptr;
        // Nobody could answer a box left up by a fault: it gives up on its own, long after the
        // requests behind it should have run, so that the test fails instead of hanging.
        const auto abandon = [&boite] {
            if (boite != nullptr) boite->done(0);
        };
        std::thread fil([&] {
            RelaisInterface::Envoie(nullptr, [&] {
                journal << QStringLiteral("A");
                QMessageBox b(QMessageBox::NoIcon, QString(), QStringLiteral("A"), QMessageBox::Ok);
                boite = &b;
                QTimer::singleShot(30000, &b, abandon);
                b.exec();
                boite = nullptr;
                journal << QStringLiteral("A fermée");
            });
            RelaisInterface::Envoie(nullptr, [&] {
                journal << QStringLiteral("B");
                boiteOuverteB = boite != nullptr && boite->isVisible();
            });
            RelaisInterface::Envoie(nullptr, [&] {
                journal << QStringLiteral("C");
                boiteOuverteC = boite != nullptr && boite->isVisible();
                if (boite != nullptr) boite->done(1);
            });
        });
        fil.join();
        QTRY_COMPARE_WITH_TIMEOUT(journal.size(), 4, 40000);
        QCOMPARE(journal, (QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                       QStringLiteral("C"), QStringLiteral("A fermée")}));
        QVERIFY(boiteOuverteB);
        QVERIFY(boiteOuverteC);
    }

    // Workers meeting the same fault at every step: told once, on the UI thread, whichever
    // thread met it first.
    void alertesDesFilsUneFoisParTexte() {
        QStringList alertes;
        bool surInterface = true;
        Fncts::DefinitAlerte([&](const QString& t) {
            alertes << t;
            surInterface = surInterface && QThread::currentThread() == qApp->thread();
        });
        const QString touche =
            QStringLiteral("Error ! Please contact the authors.\nTouchMagic, invalide.");
        std::vector<std::thread> fils;
        for (int f = 0; f < 4; ++f)
            fils.emplace_back([&touche, f] {
                for (int i = 0; i < 1000; ++i)
                    Fncts::AlerteDev(touche);
                Fncts::AlerteDev(QStringLiteral("Fil %1").arg(f));
            });
        for (std::thread& f : fils)
            f.join();
        QTRY_COMPARE(alertes.size(), 5);
        QTest::qWait(20);
        QCOMPARE(alertes.size(), 5);
        QCOMPARE(alertes.count(touche), 1);
        QVERIFY(surInterface);
        Fncts::DefinitAlerte(nullptr);
    }

    // Requests of an owner that goes away are dropped; the others still run, in their order.
    void oubliLaisseLesAutres() {
        QStringList journal;
        int proprietaire = 0;
        std::thread fil([&] {
            RelaisInterface::Envoie(nullptr, [&] { journal << QStringLiteral("1"); });
            RelaisInterface::Envoie(&proprietaire, [&] { journal << QStringLiteral("oublié"); });
            RelaisInterface::Envoie(nullptr, [&] { journal << QStringLiteral("2"); });
        });
        fil.join();
        RelaisInterface::Oublie(&proprietaire);
        QTRY_COMPARE(journal.size(), 2);
        QTest::qWait(20);
        QCOMPARE(journal, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }
};

QTEST_MAIN(TestRelais)
#include "TestRelais.moc"
