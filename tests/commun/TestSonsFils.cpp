#include "LecteurEnregistreur.h"
#include "Son.h"
#include "Sons.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QtTest>
#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "TsanQtTest.h"

// Workers ask for sounds; the player is only ever called on the UI thread, and a worker never
// waits for the UI thread to serve it.
class TestSonsFils : public QObject {
    Q_OBJECT

    LecteurEnregistreur lecteur;

  private slots:
    void init() {
        lecteur = LecteurEnregistreur();
        Sons::DefinitLecteur(&lecteur);
        Sons::RemetLimiteur();
    }
    void cleanup() {
        // Requests still travelling reach the recorder before it goes away.
        QCoreApplication::processEvents();
        Sons::DefinitLecteur(nullptr);
    }

    void leFilNAttendPasLInterface() {
        Son* son = Sons::Zoum();
        QVERIFY(son != nullptr);
        qint64 attendu = -1;
        // The UI thread joins the worker without running its event loop: the worker must end
        // all the same, having waited for the sound's own length.
        std::thread fil([&] {
            QElapsedTimer chrono;
            chrono.start();
            Sons::PlayT(son, true);
            attendu = chrono.elapsed();
        });
        fil.join();
        QVERIFY(attendu >= son->DureeMs());
        QVERIFY(lecteur.appels.empty());
        QTRY_COMPARE(int(lecteur.appels.size()), 1);
        QCOMPARE(lecteur.appels[0].nom, QStringLiteral("Zoum"));
        QCOMPARE(lecteur.appels[0].fil, QCoreApplication::instance()->thread());
    }

    void arretDepuisLInterface() {
        std::atomic<bool> recherche{true};
        std::atomic<bool> fini{false};
        std::thread fil([&] {
            Sons::PlayT(Sons::Carillon(), true, [&] { return !recherche.load(); });
            fini = true;
        });
        QTest::qSleep(20);
        recherche = false; // what a stop request of the search does
        fil.join();
        QVERIFY(fini);
        QTRY_COMPARE(int(lecteur.appels.size()), 1);
    }

    void plusieursFilsPartagentLeLimiteur() {
        // Four workers and the UI thread in one burst: 50 sounds in all, never more.
        // All start together, so that the burst lasts far less than the limiter's fifth of a
        // second.
        std::latch depart(5);
        std::vector<std::thread> fils;
        for (int f = 0; f < 4; ++f)
            fils.emplace_back([&depart] {
                depart.arrive_and_wait();
                for (int i = 0; i < 20; ++i)
                    Sons::PlayT(Sons::SonCarte2(), false);
            });
        depart.arrive_and_wait();
        for (int i = 0; i < 20; ++i)
            Sons::PlayT(Sons::Bop(), false);
        for (std::thread& f : fils)
            f.join();
        QTRY_COMPARE(int(lecteur.appels.size()), 50);
        QTest::qWait(50);
        QCOMPARE(int(lecteur.appels.size()), 50);
        for (const auto& a : lecteur.appels)
            QCOMPARE(a.fil, QCoreApplication::instance()->thread());
    }
};

QTEST_MAIN(TestSonsFils)
#include "TestSonsFils.moc"
