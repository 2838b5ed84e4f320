// The real program, ended as a logout, a shutdown or a closed terminal ends it: the game it
// saves while it is played, then the closing sequence that SIGTERM, SIGHUP and SIGINT run
// without asking anything (the about window of a first start is up in one case).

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
        QTest::addColumn<bool>("premierDemarrage");
        QTest::newRow("SIGTERM, fenêtre À propos ouverte") << int(SIGTERM) << true;
        QTest::newRow("SIGHUP") << int(SIGHUP) << false;
        QTest::newRow("SIGINT") << int(SIGINT) << false;
    }

    void finParSignal() {
        QFETCH(int, signal);
        QFETCH(bool, premierDemarrage);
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
        const QByteArray prefsAvant =
            "Deja Envoye Don 02 :@: True\r\nAuto Check Update :@: False\r\n";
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
        QVERIFY(Ecrit(document, partie));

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

        if (premierDemarrage) {
            // Start-up ends on the about window, which nobody is there to close. The program
            // listens for second launches just before it takes the signals over.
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
        }
        QCOMPARE(::kill(pid_t(jeu.processId()), signal), 0);
        QVERIFY(jeu.waitForFinished(30000));
        QCOMPARE(jeu.exitStatus(), QProcess::NormalExit);
        QCOMPARE(jeu.exitCode(), 0);
        // The closing sequence has run: the game and the preferences, whole.
        QCOMPARE(Lit(sauve), partie);
        const QByteArray lues = Lit(prefs);
        QCOMPARE(lues.count('\n'), 19);
        QVERIFY(lues.contains("Fenetre Jeu :@: "));
    }
};

QTEST_GUILESS_MAIN(TestSignaux)
#include "TestSignaux.moc"
