// The real program, ended as a logout, a shutdown or a closed terminal ends it: the game it
// saves while it is played, then the closing sequence that SIGTERM, SIGHUP and SIGINT run
// without asking anything, whatever box is up: the about window of a first start, a read error
// of the game handed over, or the developer alert of a damaged preferences file that a hint
// analysis meets at every step.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "FichierPartie.h"
#include "Plateau.h"

namespace {

QByteArray Lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Ecrit(const QString& chemin, const QByteArray& texte) {
    QFile f(chemin);
    return f.open(QIODevice::WriteOnly) && f.write(texte) == texte.size();
}

} // namespace

class TestSignaux : public QObject {
    Q_OBJECT

  private slots:
    void finParSignal_data() {
        QTest::addColumn<int>("signal");
        // Empty: a first start (no preferences file).
        QTest::addColumn<QByteArray>("prefsAvant");
        QTest::addColumn<bool>("partieAbimee");
        const QByteArray habituelles =
            "Deja Envoye Don 02 :@: True\r\nAuto Check Update :@: False\r\n";
        QTest::newRow("SIGTERM, fenêtre À propos ouverte") << int(SIGTERM) << QByteArray() << false;
        QTest::newRow("SIGHUP") << int(SIGHUP) << habituelles << false;
        QTest::newRow("SIGINT") << int(SIGINT) << habituelles << false;
        // The analysis of level 3 asks for the magic key at every step of its walks, and the
        // key of the file is none of the three.
        QTest::newRow("SIGTERM, alerte de la touche magique pendant l'analyse")
            << int(SIGTERM)
            << habituelles + "Aide :@: 3\r\nTpsCalcul :@: 9999\r\nTouchMagic :@: 7\r\n"
            << false;
        QTest::newRow("SIGTERM, boîte d'erreur de lecture ouverte")
            << int(SIGTERM) << habituelles << true;
    }

    void finParSignal() {
        QFETCH(int, signal);
        QFETCH(QByteArray, prefsAvant);
        QFETCH(bool, partieAbimee);
        const bool premierDemarrage = prefsAvant.isEmpty();
        QTemporaryDir maison;
        QVERIFY(maison.isValid());
        const QString dossier =
            maison.filePath(QStringLiteral("share/fr.tessorine.Tessorine Datas"));
        const QString prefs = dossier + QStringLiteral("/Tessorine Prefs.txt");
        const QString sauve = dossier + QStringLiteral("/Tessorine SauveAuto.tessorine");
        QVERIFY(QDir().mkpath(dossier));
        QVERIFY(QDir().mkpath(maison.filePath(QStringLiteral("run"))));
        QFile::setPermissions(maison.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);
        // Not a first start: no about window, no donation prompt, no update check.
        if (!premierDemarrage) QVERIFY(Ecrit(prefs, prefsAvant));

        // A game handed over on the command line: Étoile 6 x 6, three numbers.
        Plateau p;
        p.ChgtModeJeu(1);
        p.InitCarre(true);
        p.CptNbreDir();
        for (const auto& [l, c] : {std::pair{0, 0}, std::pair{0, 3}, std::pair{3, 3}})
            p.PoseNombre(int16_t(l), int16_t(c));
        const QByteArray partie = QByteArray::fromStdString(FichierPartie::Ecrit(p));
        const QString document = maison.filePath(QStringLiteral("partie.tessorine"));
        // A damaged one is cut in its first line: its read error stays up, nobody answers it.
        QVERIFY(Ecrit(document, partieAbimee ? partie.left(1) : partie));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), maison.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), maison.filePath(QStringLiteral("share")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), maison.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), maison.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess jeu;
        jeu.setProcessEnvironment(env);
        jeu.setProcessChannelMode(QProcess::ForwardedChannels);
        jeu.start(QStringLiteral(JEU), {document});
        QVERIFY(jeu.waitForStarted());

        if (premierDemarrage || partieAbimee) {
            // Start-up ends on the about window or the read error, which nobody is there to
            // close. The program listens for second launches just before it takes the signals
            // over.
            QTRY_VERIFY_WITH_TIMEOUT(!QDir(maison.filePath(QStringLiteral("run")))
                                          .entryList(QDir::System | QDir::NoDotAndDotDot)
                                          .isEmpty(),
                                     30000);
            QTest::qWait(1500);
        } else {
            // Saved as it is played: the game is on disk a few seconds after it changed, long
            // before the program ends; the preferences wait for the end.
            QTRY_COMPARE_WITH_TIMEOUT(Lit(sauve), partie, 30000);
            QCOMPARE(Lit(prefs), prefsAvant);
            // The analysis has started with the board's first drawing; its alert is up.
            QTest::qWait(500);
        }
        QCOMPARE(::kill(pid_t(jeu.processId()), signal), 0);
        QVERIFY(jeu.waitForFinished(30000));
        QCOMPARE(jeu.exitStatus(), QProcess::NormalExit);
        QCOMPARE(jeu.exitCode(), 0);
        // The closing sequence has run: the game and the preferences, whole.
        if (partieAbimee) {
            // The fresh game that replaced the one that could not be read.
            PartieLue lue;
            QCOMPARE(FichierPartie::Lit(Lit(sauve).toStdString(), lue), std::string());
        } else {
            QCOMPARE(Lit(sauve), partie);
        }
        const QByteArray lues = Lit(prefs);
        QCOMPARE(lues.count('\n'), 19);
        QVERIFY(lues.contains("Fenetre Jeu :@: "));
        // A key out of range is kept as it was read.
        if (prefsAvant.contains("TouchMagic")) {
            QList<QByteArray> lignes = lues.split('\n');
            for (QByteArray& l : lignes)
                l = l.trimmed();
            QVERIFY(lignes.contains("TouchMagic :@: 7"));
        }
    }
};

QTEST_GUILESS_MAIN(TestSignaux)
#include "TestSignaux.moc"
