#include "Fncts.h"
#include "LecteurEnregistreur.h"
#include "LecteurQt.h"
#include "LimiteurSons.h"
#include "Son.h"
#include "Sons.h"

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtTest>
#include <thread>

class TestSons : public QObject {
    Q_OBJECT

    LecteurEnregistreur lecteur;

    static QString Wav(const char* nom) {
        return Sons::DossierRessources() + u'/' + QLatin1String(nom) + ".wav";
    }

  private slots:
    void init() {
        lecteur = LecteurEnregistreur();
        Sons::DefinitLecteur(&lecteur);
        Sons::DefinitVolume(60);
        Sons::RemetLimiteur();
    }
    void cleanup() { Sons::DefinitLecteur(nullptr); }

    // The limiter alone, on a clock of our own: requests as (tick, expected answer).
    void limiteur_data() {
        QTest::addColumn<QList<int>>("ticks");
        QTest::addColumn<int>("nbAcceptes");
        QTest::addColumn<bool>("dernierAccepte");
        const QList<int> cinquante(50, 1000);
        QTest::newRow("60 dans le meme tick") << QList<int>(60, 1000) << 50 << false;
        QTest::newRow("50 puis 0,2 s plus tard") << (cinquante + QList<int>{1012}) << 51 << true;
        QTest::newRow("50 puis 0,1 s plus tard") << (cinquante + QList<int>{1006}) << 50 << false;
        // A dropped request does not move the last start: 0.2 s after the burst still counts.
        QTest::newRow("refus puis 0,2 s") << (cinquante + QList<int>{1006, 1012}) << 51 << true;
        QTest::newRow("0,2 s puis aussitot") << (cinquante + QList<int>{1012, 1013}) << 51 << false;
        QTest::newRow("deux periodes") << (cinquante + QList<int>{1024, 1024, 1024}) << 52 << false;
        QTest::newRow("longtemps apres") << (cinquante + QList<int>(50, 100000)) << 100 << true;
        QTest::newRow("horloge en arriere") << (cinquante + QList<int>{500}) << 50 << false;
    }
    void limiteur() {
        QFETCH(QList<int>, ticks);
        QFETCH(int, nbAcceptes);
        QFETCH(bool, dernierAccepte);
        LimiteurSons l;
        int acceptes = 0;
        bool dernier = false;
        for (int t : ticks) {
            dernier = l.Accepte(t);
            acceptes += dernier ? 1 : 0;
        }
        QCOMPARE(acceptes, nbAcceptes);
        QCOMPARE(dernier, dernierAccepte);
    }

    void limiteurRepousse() {
        LimiteurSons l;
        for (int i = 0; i < 50; ++i)
            QVERIFY(l.Accepte(1000));
        l.Repousse();
        // For two seconds the count does not go down...
        QVERIFY(!l.Accepte(1000 + 120 + 11));
        // ...then one fifth of a second frees one place.
        QVERIFY(l.Accepte(1000 + 120 + 12));
        QVERIFY(!l.Accepte(1000 + 120 + 12));
    }

    void rafaleDePlayT() {
        Son* son = Sons::SonCarte2();
        QVERIFY(son != nullptr);
        for (int i = 0; i < 60; ++i)
            Sons::PlayT(son, false);
        QCOMPARE(int(lecteur.appels.size()), 50);
    }

    void sansSonLaDemandeCompteQuandMeme() {
        for (int i = 0; i < 50; ++i)
            Sons::PlayT(nullptr, false);
        QVERIFY(lecteur.appels.empty());
        Sons::PlayT(Sons::Bop(), false);
        QVERIFY(lecteur.appels.empty());
    }

    void copiesQuiSeChevauchent() {
        // A sound still playing is started again as a second copy, not cut or skipped.
        lecteur.reponse = 10000;
        Sons::PlayT(Sons::Carillon(), false);
        Sons::PlayT(Sons::Carillon(), false);
        Sons::PlayT(Sons::Zoum(), false);
        QCOMPARE(lecteur.Noms(), QStringList({"Carillon", "Carillon", "Zoum"}));
    }

    void echecDeLectureRepousse() {
        Son* son = Sons::Bop();
        for (int i = 0; i < 49; ++i)
            Sons::PlayT(son, false);
        lecteur.reponse = -1; // the 50th cannot start
        Sons::PlayT(son, false);
        lecteur.reponse = 0;
        QTest::qSleep(300); // more than a fifth of a second, much less than two
        Sons::PlayT(son, false);
        QCOMPARE(int(lecteur.appels.size()), 50);
    }

    void volume_data() {
        QTest::addColumn<int>("volSons");
        QTest::addColumn<double>("attendu");
        QTest::newRow("defaut 60") << 60 << 0.6;
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("100") << 100 << 1.0;
        QTest::newRow("150 borne") << 150 << 1.0;
        QTest::newRow("-5 borne") << -5 << 0.0;
    }
    void volume() {
        QFETCH(int, volSons);
        QFETCH(double, attendu);
        Sons::DefinitVolume(volSons);
        Sons::PlayT(Sons::Bop(), false);
        QCOMPARE(int(lecteur.appels.size()), 1);
        QCOMPARE(lecteur.appels[0].volume, attendu);
    }

    void lecteurReelSansSortieNeJoueNiNAttend() {
        if (!QMediaDevices::audioOutputs().isEmpty()) QSKIP("this machine has an audio output");
        Sons::DefinitLecteur(nullptr);
        Son* son = Sons::Carillon();
        // The UI thread learns that there is no output when it first plays.
        Sons::PlayT(son, false);
        QCOMPARE(LecteurQt::EtatSortie(), 0);
        // A QSoundEffect without audio server says it plays for ever; a worker's wait must not,
        // nor even last the sound's length.
        qint64 attendu = -1;
        std::thread fil([&] {
            QElapsedTimer chrono;
            chrono.start();
            Sons::PlayT(son, true);
            attendu = chrono.elapsed();
        });
        fil.join();
        QVERIFY2(attendu < son->DureeMs(), qPrintable(QString::number(attendu)));
    }

    void lecteurQtCopies() {
        // The real player, without trusting QSoundEffect::isPlaying: a copy is busy for the
        // file's own length, and a sound has a bounded number of copies at once.
        const QString bop = Wav("Bop");
        const int duree = Son::DureeFichierMs(bop);
        LecteurQt reel;
        for (int i = 0; i < LecteurQt::NbCopiesMax; ++i)
            QCOMPARE(reel.Joue(QStringLiteral("Bop"), bop, 0.5), duree);
        QCOMPARE(reel.Joue(QStringLiteral("Bop"), bop, 0.5), -1);
        QCOMPARE(reel.Joue(QStringLiteral("Zoum"), Wav("Zoum"), 0.5),
                 Son::DureeFichierMs(Wav("Zoum")));
        QCOMPARE(reel.Joue(QStringLiteral("Absent"), QStringLiteral("/nulle/part/Absent.wav"), 0.5),
                 -1);
        QTest::qSleep(duree + 100);
        QCOMPARE(reel.Joue(QStringLiteral("Bop"), bop, 0.5), duree);
    }

    void lesSeptSons() {
        using Accesseur = Son* (*)();
        const std::pair<const char*, Accesseur> sons[] = {
            {"Beep3", Sons::Beep3},
            {"Bop", Sons::Bop},
            {"Bris_de_verre", Sons::Bris_de_verre},
            {"Carillon", Sons::Carillon},
            {"Diapo", Sons::Diapo},
            {"SonCarte2", Sons::SonCarte2},
            {"Zoum", Sons::Zoum},
        };
        for (const auto& [nom, accesseur] : sons) {
            Son* son = accesseur();
            QVERIFY2(son != nullptr, nom);
            QCOMPARE(accesseur(), son); // loaded once, kept for the run
            QCOMPARE(son->Nom(), QString::fromLatin1(nom));
            QCOMPARE(son->Chemin(), Wav(nom));
            QVERIFY(son->DureeMs() > 30 && son->DureeMs() < 2000);
        }
        QCOMPARE(Sons::Carillon()->DureeMs(), 990);
    }

    void fichiersIllisibles() {
        QTemporaryDir dossier;
        const QString absent = dossier.filePath(QStringLiteral("Absent.wav"));
        QCOMPARE(Son::Charge(QStringLiteral("Absent"), absent), nullptr);

        QFile source(Wav("Bop"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray bon = source.readAll();
        const auto ecrit = [&](const char* nom, const QByteArray& contenu) {
            QFile f(dossier.filePath(QLatin1String(nom)));
            if (!f.open(QIODevice::WriteOnly)) return QString();
            f.write(contenu);
            return f.fileName();
        };
        QByteArray sansData = bon.left(36); // header and "fmt ", no "data"
        QByteArray float32 = bon;
        float32[20] = 3; // IEEE float, not PCM
        QByteArray debitNul = bon;
        debitNul[28] = debitNul[29] = debitNul[30] = debitNul[31] = 0;
        QByteArray tronque = bon.left(bon.size() / 2);
        const std::pair<const char*, QByteArray> cas[] = {
            {"vide.wav", QByteArray()},
            {"texte.wav", QByteArray("pas un son")},
            {"sansdata.wav", sansData},
            {"float.wav", float32},
            {"debitnul.wav", debitNul},
            {"bloc_geant.wav", bon.left(16) + QByteArray("\xff\xff\xff\x7f", 4)},
        };
        for (const auto& [nom, contenu] : cas)
            QVERIFY2(Son::Charge(QStringLiteral("x"), ecrit(nom, contenu)) == nullptr, nom);
        // A file cut short counts for what it really holds.
        std::unique_ptr<Son> moitie(
            Son::Charge(QStringLiteral("x"), ecrit("tronque.wav", tronque)));
        QVERIFY(moitie != nullptr);
        QVERIFY(qAbs(moitie->DureeMs() - Son::DureeFichierMs(Wav("Bop")) / 2) <= 2);
    }

    void ressources() {
        const QString dossier = Sons::DossierRessources();
        QImage fond(dossier + QStringLiteral("/CanvasFond.png"));
        QVERIFY(!fond.isNull());
        QVERIFY(fond.width() >= 331 && fond.height() >= 331);
        // Light enough for the hint fills and the numbers.
        const QColor milieu = fond.pixelColor(165, 165);
        QVERIFY(milieu.lightness() > 200);
    }
};

QTEST_MAIN(TestSons)
#include "TestSons.moc"
