#include "ControlesPrefs.h"
#include "FichiersFncts.h"
#include "Fncts.h"
#include "Preferences.h"
#include "Reglages.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

// The preferences window as the file sees it: a plain window of the window's size, and a note
// of what it was told.
class PrefsFactices : public ControlesPrefs {
  public:
    PrefsFactices() { fenetre.resize(300, 200); }
    void ValeursDepart() override {
        appels << QStringLiteral("ValeursDepart");
        fenetre.hide();
    }
    void DefinitControles(const Reglages& r) override {
        appels << QStringLiteral("DefinitControles");
        volumeVu = r.VolSons;
    }
    void Montre() override {
        appels << QStringLiteral("Montre");
        fenetre.show();
    }
    QWidget& Fenetre() override { return fenetre; }

    QWidget fenetre;
    QStringList appels;
    int volumeVu = -1;
};

const QRect Ecran(0, 0, 1024, 768);
const QDateTime Aujourdhui(QDate(2024, 3, 5), QTime(14, 7, 9));

} // namespace

class TestPreferences : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> maison;
    QStringList alertes;
    int bips = 0;

    QString Donnees() const { return maison->filePath(QStringLiteral(".local/share")); }
    QString Config() const { return maison->filePath(QStringLiteral(".config")); }
    QString Dossier() const { return Donnees() + QStringLiteral("/fr.tessorine.Tessorine Datas"); }
    QString Fichier() const { return Dossier() + QStringLiteral("/Tessorine Prefs.txt"); }

    static void Ecrit(const QString& chemin, const QByteArray& contenu) {
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    static QByteArray Lit(const QString& chemin) {
        QFile f(chemin);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private slots:
    void init() {
        maison = std::make_unique<QTemporaryDir>();
        QVERIFY(maison->isValid());
        qputenv("HOME", maison->path().toUtf8());
        qputenv("XDG_DATA_HOME", Donnees().toUtf8());
        qputenv("XDG_CONFIG_HOME", Config().toUtf8());
        alertes.clear();
        bips = 0;
        Fncts::DefinitAlerte([this](const QString& t) { alertes << t; });
        Fncts::DefinitBip([this] { ++bips; });
        Fncts::DossierPref.clear();
    }
    void cleanup() {
        Fncts::DefinitAlerte(nullptr);
        Fncts::DefinitBip(nullptr);
    }

    // A new account has no data folder yet: both it and the preferences folder are made.
    void DossierCree() {
        QVERIFY(Preferences::DefDossAppDataPref());
        QCOMPARE(Fncts::DossierPref, Dossier());
        QVERIFY(QFileInfo(Dossier()).isDir());
        QVERIFY(alertes.isEmpty());
    }

    void DossierMigre() {
        Ecrit(Config() + QStringLiteral("/Tessorine/Tessorine Prefs.txt"), "Vol :@: 7\n");
        QVERIFY(Preferences::DefDossAppDataPref());
        QCOMPARE(Lit(Fichier()), QByteArray("Vol :@: 7\n"));
        QVERIFY(!QFileInfo::exists(Config() + QStringLiteral("/Tessorine")));

        // Once the new folder is there, an old one is left alone.
        Ecrit(Config() + QStringLiteral("/Tessorine/Tessorine Prefs.txt"), "Vol :@: 8\n");
        QVERIFY(Preferences::DefDossAppDataPref());
        QCOMPARE(Lit(Fichier()), QByteArray("Vol :@: 7\n"));
    }

    void DossierLien() {
        const QString ailleurs = maison->filePath(QStringLiteral("ailleurs"));
        QVERIFY(QDir().mkpath(ailleurs));
        QVERIFY(QDir().mkpath(Donnees()));
        QVERIFY(QFile::link(ailleurs, Dossier()));
        QVERIFY(Preferences::DefDossAppDataPref());
        QCOMPARE(Fncts::DossierPref, Dossier());

        // A link that leads nowhere is no folder.
        QVERIFY(QDir(ailleurs).removeRecursively());
        QVERIFY(!Preferences::DefDossAppDataPref());
        QVERIFY(Fncts::DossierPref.isEmpty());
    }

    // Where nothing can be made: no folder, and nothing said here (the main window's box says
    // it, once).
    void DossierImpossible() {
        Ecrit(Donnees(), "un fichier, pas un dossier");
        QVERIFY(!Preferences::DefDossAppDataPref());
        QVERIFY(Fncts::DossierPref.isEmpty());
        QCOMPARE(bips, 0);
        QVERIFY(alertes.isEmpty());
    }

    // No file: every default, the main window centred, the preferences window hidden at
    // (20, 60), and the window's controls set from the settings after their first values.
    void SansFichier() {
        QVERIFY(Preferences::DefDossAppDataPref());
        Reglages r;
        r.VolSons = 3;
        r.Aide.store(0);
        r.FichPartie = QStringLiteral("/tmp/x.tessorine");
        QWidget winMain;
        winMain.resize(400, 300);
        PrefsFactices prefs;
        QVERIFY(Preferences::PrefsCharger(r, Aujourdhui, winMain, prefs, Ecran));
        QCOMPARE(r.VolSons, 60);
        QCOMPARE(r.Aide.load(), 1);
        QCOMPARE(r.DateDerLaunch, Aujourdhui);
        QVERIFY(r.FichPartie.isEmpty());
        QCOMPARE(prefs.appels, (QStringList{u"ValeursDepart"_qs, u"DefinitControles"_qs}));
        QCOMPARE(prefs.volumeVu, 60);
        QCOMPARE(winMain.pos(), QPoint(312, 234));
        QCOMPARE(prefs.fenetre.pos(), QPoint(20, 60));
        QVERIFY(!prefs.fenetre.isVisible());
        QVERIFY(alertes.isEmpty());
    }

    // The placement test for both windows (main 400 x 300, preferences 300 x 200, on a first
    // screen of 1024 x 768).
    void Placement_data() {
        QTest::addColumn<QByteArray>("lignes");
        QTest::addColumn<QPoint>("jeu");
        QTest::addColumn<QPoint>("pref");
        QTest::newRow("gardées") << QByteArray("Fenetre Jeu :@: 100,30,1,1\n"
                                               "Fenetre Pref :@: 724,568,1,1\n")
                                 << QPoint(100, 30) << QPoint(724, 568);
        QTest::newRow("un seul nombre: T = 0")
            << QByteArray("Fenetre Jeu :@: 100\n") << QPoint(312, 234) << QPoint(20, 60);
        QTest::newRow("à gauche de l'écran") << QByteArray("Fenetre Jeu :@: -8,40,1,1\n"
                                                           "Fenetre Pref :@: -8,40,1,1\n")
                                             << QPoint(312, 234) << QPoint(20, 60);
        QTest::newRow("bas hors de l'écran") << QByteArray("Fenetre Jeu :@: 100,469,1,1\n"
                                                           "Fenetre Pref :@: 725,100,1,1\n")
                                             << QPoint(312, 234) << QPoint(20, 60);
    }
    void Placement() {
        QFETCH(QByteArray, lignes);
        QFETCH(QPoint, jeu);
        QFETCH(QPoint, pref);
        QVERIFY(Preferences::DefDossAppDataPref());
        Ecrit(Fichier(), lignes);
        Reglages r;
        QWidget winMain;
        winMain.resize(400, 300);
        PrefsFactices prefs;
        QVERIFY(!Preferences::PrefsCharger(r, Aujourdhui, winMain, prefs, Ecran));
        QCOMPARE(winMain.pos(), jeu);
        QCOMPARE(prefs.fenetre.pos(), pref);
    }

    // What is saved comes back: every setting, the game file, the positions and the shown
    // preferences window; the date written is the start of the run that saves.
    void SauveEtRecharge() {
        QVERIFY(Preferences::DefDossAppDataPref());
        const QString partie = maison->filePath(QStringLiteral("Parties/Tessori.tessorine"));
        Ecrit(partie, "x");

        Reglages r;
        r.DateDerLaunch = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
        r.DejaDonne = true;
        r.AutoCheckUpdt = true;
        r.FichPartie = partie;
        r.TpsCalcul.store(9999);
        r.AffNbDir.store(true);
        r.VolSons = 0;
        r.Transp.store(7);
        r.Aide.store(3);
        r.SauvPart = false;
        r.DiagAlert = false;
        r.N_Magic.store(2);
        r.AffChemin.store(true);
        r.AffFormes.store(true);
        r.Animations = false;
        r.Couleurs.store(Palette::Daltonisme);
        QWidget winMain;
        winMain.setGeometry(50, 40, 400, 300);
        PrefsFactices prefs;
        prefs.fenetre.move(600, 500);
        prefs.fenetre.show();
        Preferences::PrefsSauver(r, Aujourdhui, winMain, prefs);
        const QByteArray texte = Lit(Fichier());
        QVERIFY(texte.startsWith("Date Launch :@: 2024-03-05 14:07:09\n"));
        QVERIFY(texte.contains("\nPartie en cours :@: /\\" +
                               QDir::cleanPath(partie).mid(1).replace(u'/', u'\\').toUtf8() +
                               "\n"));
        QCOMPARE(texte.count('\n'), 21);
        prefs.fenetre.hide(); // else the next start would find it open already

        Reglages relu;
        QWidget autreMain;
        // The play window comes back at the size it was closed at.
        autreMain.resize(371, 250);
        PrefsFactices autresPrefs;
        QVERIFY(!Preferences::PrefsCharger(relu, QDateTime::currentDateTime(), autreMain,
                                           autresPrefs, Ecran));
        QCOMPARE(relu.DateDerLaunch, Aujourdhui);
        QVERIFY(relu.DejaDonne && relu.AutoCheckUpdt && relu.AffNbDir.load());
        QVERIFY(!relu.SauvPart && !relu.DiagAlert);
        QCOMPARE(relu.FichPartie, QDir::cleanPath(partie));
        QCOMPARE(relu.TpsCalcul.load(), 9999);
        QCOMPARE(relu.VolSons, 0);
        QCOMPARE(relu.Transp.load(), 7);
        QCOMPARE(relu.Aide.load(), 3);
        QCOMPARE(relu.N_Magic.load(), 2);
        QCOMPARE(autreMain.pos(), QPoint(50, 40));
        QCOMPARE(autreMain.size(), QSize(400, 300));
        QVERIFY(relu.AffChemin.load());
        QVERIFY(relu.AffFormes.load());
        QVERIFY(!relu.Animations);
        QCOMPARE(relu.Couleurs.load(), Palette::Daltonisme);

        // A file written before the hints had shapes (its 18 lines, without "Formes" and the
        // lines after it) reads as without them, with a win's flash and the standard colours,
        // whatever the settings held before.
        QByteArray ancien = texte;
        ancien.truncate(ancien.indexOf("Formes :@: "));
        QCOMPARE(ancien.count('\n'), 18);
        Ecrit(Fichier(), ancien);
        autresPrefs.fenetre.hide();
        QVERIFY(!Preferences::PrefsCharger(relu, QDateTime::currentDateTime(), autreMain,
                                           autresPrefs, Ecran));
        QVERIFY(!relu.AffFormes.load());
        QVERIFY(relu.Animations);
        QCOMPARE(relu.Couleurs.load(), Palette::Standard);
        QVERIFY(relu.AffChemin.load());
        autresPrefs.fenetre.hide();
        QCOMPARE(autresPrefs.fenetre.pos(), QPoint(600, 500));
        QCOMPARE(autresPrefs.appels.last(), QStringLiteral("Montre"));

        // A game file deleted since is written as an empty line.
        QVERIFY(QFile::remove(partie));
        Preferences::PrefsSauver(r, Aujourdhui, winMain, prefs);
        QVERIFY(Lit(Fichier()).contains("\nPartie en cours :@: \n"));
        QVERIFY(alertes.isEmpty());
    }

    // Anything but a small regular file is refused without being read whole or waited on:
    // reported, and the defaults stand, windows placed all the same.
    void FichierIllisible_data() {
        QTest::addColumn<QString>("genre");
        QTest::newRow("dossier") << "dossier";
        QTest::newRow("trop grand") << "trop grand";
        QTest::newRow("tube sans écrivain") << "tube";
        QTest::newRow("lien vers /dev/zero") << "peripherique";
        QTest::newRow("lien vers un tube") << "lien tube";
    }
    void FichierIllisible() {
        QFETCH(QString, genre);
        QVERIFY(Preferences::DefDossAppDataPref());
        if (genre == u"dossier") {
            QVERIFY(QDir().mkpath(Fichier()));
        } else if (genre == u"trop grand") {
            // Good lines all through, so that only the size can be the reason.
            QByteArray texte;
            while (texte.size() <= 64 * 1024)
                texte += "Vol :@: 7\n";
            Ecrit(Fichier(), texte);
        } else if (genre == u"tube") {
            QCOMPARE(::mkfifo(QFile::encodeName(Fichier()).constData(), 0600), 0);
        } else if (genre == u"lien tube") {
            const QString tube = maison->filePath(QStringLiteral("tube"));
            QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
            QVERIFY(QFile::link(tube, Fichier()));
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), Fichier()));
        }
        Reglages r;
        QWidget winMain;
        winMain.resize(400, 300);
        PrefsFactices prefs;
        QVERIFY(Preferences::PrefsCharger(r, Aujourdhui, winMain, prefs, Ecran));
        QTRY_COMPARE(bips, 3);
        QCOMPARE(alertes, QStringList{QStringLiteral("Error ! Please contact the authors.\n"
                                                     "PrefsCharger, problem while reading file!")});
        QCOMPARE(r.DateDerLaunch, Aujourdhui);
        QCOMPARE(r.VolSons, 60);
        QCOMPARE(winMain.pos(), QPoint(312, 234));
        QCOMPARE(prefs.appels.size(), 2);

        // Nor is a link written through to a pipe: the write is refused and the pipe stays.
        if (genre == u"lien tube") {
            alertes.clear();
            Preferences::PrefsSauver(r, Aujourdhui, winMain, prefs);
            QCOMPARE(alertes, QStringList{QStringLiteral("Error ! Please contact the authors.\n"
                                                         "PrefsSauver, problem while writing "
                                                         "file!")});
            QTRY_COMPARE(bips, 6);
            struct stat etat {};
            QCOMPARE(::stat(QFile::encodeName(maison->filePath(QStringLiteral("tube"))).constData(),
                            &etat),
                     0);
            QVERIFY(S_ISFIFO(etat.st_mode));
        }
    }

    // A failed write is reported and the old file stays whole; without a folder nothing is
    // written or said.
    void EcritureImpossible() {
        Reglages r;
        QWidget winMain;
        PrefsFactices prefs;
        Preferences::PrefsSauver(r, Aujourdhui, winMain, prefs);
        QVERIFY(alertes.isEmpty());
        QCOMPARE(bips, 0);

        QVERIFY(Preferences::DefDossAppDataPref());
        Ecrit(Fichier() + QStringLiteral("/dedans"), "ancien");
        Preferences::PrefsSauver(r, Aujourdhui, winMain, prefs);
        QTRY_COMPARE(bips, 3);
        QCOMPARE(alertes, QStringList{QStringLiteral("Error ! Please contact the authors.\n"
                                                     "PrefsSauver, problem while writing file!")});
        QCOMPARE(Lit(Fichier() + QStringLiteral("/dedans")), QByteArray("ancien"));
    }
};

QTEST_MAIN(TestPreferences)
#include "TestPreferences.moc"
