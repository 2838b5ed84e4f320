// The real program, ended as a logout, a shutdown or a closed terminal ends it: the game it
// saves while it is played, then the closing sequence that SIGTERM, SIGHUP and SIGINT run
// without asking anything, whatever box is up: the about window of a first start, a read error
// of the game handed over, or the developer alert of a damaged preferences file that a search
// meets at every step.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "App.h"
#include "FichierPartie.h"
#include "Fncts.h"
#include "Menubar1.h"
#include "Plateau.h"
#include "WinMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>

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
        // A magic key that is none of the three, and a hint analysis at the start.
        QTest::newRow("SIGTERM, touche magique abîmée")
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
        p.ChgtModeJeu(ModeDeJeu::Etoile6);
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
        QCOMPARE(lues.count('\n'), 21);
        QVERIFY(lues.contains("Fenetre Jeu :@: "));
        // A key out of range is kept as it was read.
        if (prefsAvant.contains("TouchMagic")) QVERIFY(Lignes(lues).contains("TouchMagic :@: 7"));
    }

    // The same end in the program's own process, with a search running on an empty 10 x 10
    // board and a damaged magic key in the file: the search meets the key at every step, its
    // developer alert is shown once in a real box, and the end of the session closes that box
    // and runs the closing sequence, the search stopped, the game and the preferences written.
    void finDeSessionPendantUneRecherche() {
        const QString dossier = qEnvironmentVariable("XDG_DATA_HOME") + u'/' +
                                Fncts::IdentifiantAppli() + QStringLiteral(" Datas");
        QVERIFY(QDir().mkpath(dossier));
        const QString prefs = dossier + QStringLiteral("/Tessorine Prefs.txt");
        QVERIFY(Ecrit(prefs, "Deja Envoye Don 02 :@: True\r\nAuto Check Update :@: False\r\n"
                             "DiagAlert :@: False\r\nTouchMagic :@: 7\r\n"));
        Fncts::DefinitAlerte(nullptr);
        App app;
        app.Demarre();
        QTRY_VERIFY_WITH_TIMEOUT(app.AinitProg() && Fncts::DrapMenu(), 30000);
        app.Menus().Choisit(Commande::JeuEtoile10);
        QTRY_VERIFY_WITH_TIMEOUT(Fncts::DrapMenu(), 30000);
        // Boxes opened, counted as they come up. The box runs its own loop inside the one of
        // this test: the session's end comes from the loop, a moment after the first box.
        // Boxes that come back for ever are put away once the test has failed, so that it ends.
        int boites = 0;
        QWidget* montree = nullptr;
        QTimer guet;
        QElapsedTimer depuis;
        depuis.start();
        connect(&guet, &QTimer::timeout, &guet, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (m != nullptr && depuis.elapsed() > 40000) m->hide();
            if (m != nullptr && m != montree && qobject_cast<QMessageBox*>(m) != nullptr) {
                if (++boites == 1) QTimer::singleShot(300, &app, [&app] { app.FinDeSession(); });
            }
            montree = m;
        });
        guet.start(5);
        app.Menus().Choisit(Commande::OptionsAuto);
        QVERIFY(app.Fenetre().Travaux().RechercheActive());
        QTRY_VERIFY_WITH_TIMEOUT(app.DrapOkQuit() && !app.Fenetre().Travaux().RechercheActive(),
                                 30000);
        QTest::qWait(100);
        QCOMPARE(boites, 1);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(QFile::exists(dossier + QStringLiteral("/Tessorine SauveAuto.tessorine")));
        QVERIFY(Lignes(Lit(prefs)).contains("TouchMagic :@: 7"));
    }

  private:
    static QList<QByteArray> Lignes(const QByteArray& texte) {
        QList<QByteArray> lignes = texte.split('\n');
        for (QByteArray& l : lignes)
            l = l.trimmed();
        return lignes;
    }
};

int main(int argc, char** argv) {
    // A home of its own, for the program run in this process; the one started as a program of
    // its own gets another.
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + QStringLiteral("/config")).toUtf8());
    qputenv("LANGUAGE", "fr");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    TestSignaux test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestSignaux.moc"
