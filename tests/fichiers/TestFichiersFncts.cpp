#include "FichiersFncts.h"
#include "Fncts.h"
#include "MyDialogBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <optional>

namespace {

// Answers the dialogs and notes what they were asked and what the flags were meanwhile.
class ChoixNote : public Fncts::ChoixFichier {
  public:
    // Runs in the middle of MyDialogLoad or MyDialogSave, the only moment when the open-dialog
    // state can be seen; the flags are copied here because they have changed back by the time the
    // test checks them.
    QString Choisit(const Fncts::DemandeFichier& d) override {
        demande = d;
        diagPendant = Fncts::DrapDiagBox();
        menuPendant = Fncts::DrapMenu();
        // overrideCursor() is null when no override is set, so it is tested before its shape is
        // read.
        flechePendant = QApplication::overrideCursor() != nullptr &&
                        QApplication::overrideCursor()->shape() == Qt::ArrowCursor;
        return reponse;
    }
    Fncts::DemandeFichier demande;
    // The three starting values are the opposite of what an open dialog must show, so a chooser
    // that was never called fails the check instead of passing by luck.
    bool diagPendant = false;
    bool menuPendant = true;
    bool flechePendant = false;
    QString reponse;
};

// The path string of a path of this system: "/" then the names, joined by "\".
QString Chaine(const QString& chemin) {
    // mid(1) drops the leading "/", which comes back as the first name: /tmp/a.b becomes
    // "/\tmp\a.b". It is built here apart from AbsPath_f, so the tests do not compare that
    // function with itself.
    return QStringLiteral("/\\") + QDir::cleanPath(chemin).mid(1).replace(u'/', u'\\');
}

} // namespace

// Each private slot is a test, run in the order of declaration, except that a slot ending in _data
// feeds rows to the test of the same name and initTestCase runs once before them all.
class TestFichiersFncts : public QObject {
    Q_OBJECT

    QTemporaryDir tmp;
    QString racine; // the temporary folder, without links in its path

    // Makes an empty file, with its parent folders, and returns its full path. An existing file is
    // emptied, so calling it again for the same name is harmless. It stops the program through
    // qFatal because QVERIFY returns without a value and cannot be used in a function that returns
    // a string.
    QString Cree(const QString& relatif) {
        const QString chemin = racine + u'/' + relatif;
        QDir().mkpath(QFileInfo(chemin).path());
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly)) qFatal("création impossible");
        return chemin;
    }

  private slots:
    void initTestCase() {
        QVERIFY(tmp.isValid());
        // The temporary folder may itself be reached through a link. Taking the canonical path
        // keeps the expected paths equal to those the functions return after following links.
        racine = QFileInfo(tmp.path()).canonicalFilePath();
        // Home and settings now lie inside the temporary folder, so the default folder of the
        // dialogs is known and the user's own files stay out of the tests.
        qputenv("HOME", racine.toUtf8());
        qputenv("XDG_CONFIG_HOME", (racine + QStringLiteral("/.config")).toUtf8());
        QVERIFY(QDir().mkpath(racine + QStringLiteral("/Documents")));
    }

    // The extension runs from the last dot to the end, dot included, unless that dot is the first
    // character of the name. So "a.b.c" gives ".c", ".profile" gives nothing and ".a.b" gives
    // ".b".
    void Extension_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("extension");
        QTest::newRow("partie") << "Tessori.tessorine"
                                << ".tessorine";
        QTest::newRow("sans point") << "Tessori"
                                    << "";
        QTest::newRow("point initial seul") << ".profile"
                                            << "";
        QTest::newRow("deux points") << "a.b.c"
                                     << ".c";
        // A final dot is an extension by itself: the result is ".", not an empty string.
        QTest::newRow("point final") << "partie."
                                     << ".";
        QTest::newRow("point initial et un autre") << ".a.b"
                                                   << ".b";
    }
    void Extension() {
        QFETCH(QString, nom);
        QFETCH(QString, extension);
        QCOMPARE(Fncts::Extension_f(QStringLiteral("/tmp/") + nom), extension);
    }

    // Files and folders written as path strings read back as the same items.
    void CheminAllerRetour() {
        const QString partie = Cree(QStringLiteral("Parties/Tessori.tessorine"));
        const QString chaine = Fncts::AbsPath_f(partie, true);
        QCOMPARE(chaine, Chaine(partie));
        // The second argument asks for a closing "\" on folders only; a file never gets one, even
        // with true.
        QVERIFY(!chaine.endsWith(u'\\'));
        QCOMPARE(Fncts::GetFitemAbsPath(chaine, true), partie);

        const QString dossier = racine + QStringLiteral("/Parties");
        // With true the folder ends in "\", with false it does not; the form with the closing "\"
        // reads back to the path without a closing slash.
        QCOMPARE(Fncts::AbsPath_f(dossier, true), Chaine(dossier) + u'\\');
        QCOMPARE(Fncts::AbsPath_f(dossier, false), Chaine(dossier));
        QCOMPARE(Fncts::GetFitemAbsPath(Chaine(dossier) + u'\\', true), dossier);
        // The root is the shortest path string: the name "/" and its separator, with nothing
        // after.
        QCOMPARE(Fncts::AbsPath_f(QStringLiteral("/"), true), QStringLiteral("/\\"));
        QCOMPARE(Fncts::GetFitemAbsPath(QStringLiteral("/\\"), true), QStringLiteral("/"));

        // A file gone from an existing folder still designates its place there.
        const QString absent = racine + QStringLiteral("/Parties/Autre.tessorine");
        QCOMPARE(Fncts::GetFitemAbsPath(Chaine(absent), true), absent);
    }

    // Every row must read back as an empty path. A valid string starts with the name "/", then
    // "\", then names that are neither empty, nor "..", nor contain "/".
    void CheminsRefuses_data() {
        QTest::addColumn<QString>("chaine");
        QTest::newRow("vide") << "";
        QTest::newRow("premier nom vide") << "\\tmp\\x";
        QTest::newRow("autre volume") << "Macintosh HD\\tmp\\x";
        // Here the parent folder is missing. When only the last name is missing the path is still
        // given, as CheminAllerRetour checks.
        QTest::newRow("dossier disparu") << "/\\tmp\\dossier-qui-n-existe-pas\\x.tessorine";
        // Once the C++ escapes are read this is /\tmp\\x, with an empty name between tmp and x.
        QTest::newRow("nom vide au milieu") << "/\\tmp\\\\x";
        QTest::newRow("remontée") << "/\\tmp\\..\\x";
        QTest::newRow("barre oblique dans un nom") << "/\\tmp/x";
    }
    void CheminsRefuses() {
        QFETCH(QString, chaine);
        // QCOMPARE takes null and empty strings as equal, so either form of refusal passes.
        QCOMPARE(Fncts::GetFitemAbsPath(chaine, true), QString());
    }

    // A name holding "\" cannot be told from two names: it has no path string.
    void NomAvecBarreInverse() {
        // On this system "\" is an ordinary character in a file name, so such a file can really be
        // created. Its string would read back as folder a holding b.tessorine.
        const QString f = Cree(QStringLiteral("a\\b.tessorine"));
        QCOMPARE(Fncts::AbsPath_f(f, false), QString());
        // Here the "\" is in the parent folder's name: the refusal covers the whole path, not just
        // the last name.
        const QString g = Cree(QStringLiteral("c\\d/e.tessorine"));
        QCOMPARE(Fncts::AbsPath_f(g, false), QString());
    }

    // Symbolic links: followed when asked; a broken one is the link itself, usable only
    // without the shortcut check.
    void Liens() {
        const QString cible = Cree(QStringLiteral("Liens/cible.tessorine"));
        const QString lien = racine + QStringLiteral("/Liens/lien.tessorine");
        const QString casse = racine + QStringLiteral("/Liens/casse.tessorine");
        QVERIFY(QFile::link(cible, lien));
        // The target "rien" is never created, so this link exists but leads nowhere.
        QVERIFY(QFile::link(racine + QStringLiteral("/Liens/rien"), casse));

        QCOMPARE(Fncts::GetItemMoT_f(lien, true), cible);
        QCOMPARE(Fncts::GetItemMoT_f(lien, false), lien);
        // Following a broken link finds no target, so the link's own path comes back rather than
        // an empty one.
        QCOMPARE(Fncts::GetItemMoT_f(casse, true), casse);
        QCOMPARE(Fncts::GetItemMoT_f(QString(), true), QString());
        // The flag of GetFitemAbsPath has the same sense: true gives the target, false the link as
        // written.
        QCOMPARE(Fncts::GetFitemAbsPath(Chaine(lien), true), cible);
        QCOMPARE(Fncts::GetFitemAbsPath(Chaine(lien), false), lien);

        QVERIFY(Fncts::PasNil_Existe_Alias(cible, true));
        QVERIFY(Fncts::PasNil_Existe_Alias(lien, true));
        // With false a broken link counts as present, since the link itself is there; with true
        // its target must exist too. A plain missing path fails even with false.
        QVERIFY(Fncts::PasNil_Existe_Alias(casse, false));
        QVERIFY(!Fncts::PasNil_Existe_Alias(casse, true));
        QVERIFY(!Fncts::PasNil_Existe_Alias(racine + QStringLiteral("/Liens/rien"), false));
        QVERIFY(!Fncts::PasNil_Existe_Alias(QString(), false));
    }

    void Dossiers() {
        QVERIFY(Fncts::DossPasPack_f(racine));
        // An ordinary file is not a folder, so the answer is false though the path exists.
        QVERIFY(!Fncts::DossPasPack_f(Cree(QStringLiteral("f.txt"))));
        QCOMPARE(Fncts::RetDossCetApp(), QCoreApplication::applicationDirPath());
    }

    // Starting folder and suggested name of both dialogs, and the flags while they are open.
    void Dialogues_data() {
        QTest::addColumn<bool>("enregistrer");
        QTest::addColumn<QString>("initial"); // relative to the temporary folder; "-" none
        QTest::addColumn<QString>("propose");
        QTest::addColumn<QString>("dossier");
        QTest::addColumn<QString>("nom");
        // Without a previous file the dialog starts in Documents, and loading proposes no name.
        QTest::newRow("charger, premier départ") << false << "-"
                                                 << ""
                                                 << "Documents"
                                                 << "";
        // The previous file only gives its folder: its name is not proposed when loading.
        QTest::newRow("charger, dernier fichier") << false << "Parties/Tessori.tessorine"
                                                  << ""
                                                  << "Parties"
                                                  << "";
        // When the starting path is itself a folder, the dialog opens in it, not in its parent.
        QTest::newRow("charger, un dossier") << false << "Parties"
                                             << ""
                                             << "Parties"
                                             << "";
        // A starting folder that no longer exists falls back to Documents.
        QTest::newRow("charger, dossier disparu") << false << "Disparu/x.tessorine"
                                                  << ""
                                                  << "Documents"
                                                  << "";
        QTest::newRow("enregistrer, premier départ") << true << "-"
                                                     << "Tessori.tessorine"
                                                     << "Documents"
                                                     << "Tessori.tessorine";
        // The name passed by the caller wins over that of the previous file, while the folder
        // still comes from that file.
        QTest::newRow("enregistrer, nom proposé gardé") << true << "Parties/Ma partie.tessorine"
                                                        << "Tessori.tessorine"
                                                        << "Parties"
                                                        << "Tessori.tessorine";
        // With no name passed, the previous file's name is used without its extension: "Ma
        // partie.tessorine" proposes "Ma partie".
        QTest::newRow("enregistrer, sans nom proposé") << true << "Parties/Ma partie.tessorine"
                                                       << ""
                                                       << "Parties"
                                                       << "Ma partie";
    }
    void Dialogues() {
        QFETCH(bool, enregistrer);
        QFETCH(QString, initial);
        QFETCH(QString, propose);
        QFETCH(QString, dossier);
        QFETCH(QString, nom);
        // Makes the Parties folder real, since several rows expect the dialog to start there.
        Cree(QStringLiteral("Parties/Tessori.tessorine"));
        ChoixNote choix;
        // The "/./" is there on purpose: the returned path must come back cleaned, as compared
        // below.
        choix.reponse = racine + QStringLiteral("/Parties/./Choisi.tessorine");
        Fncts::DefinitChoixFichier(&choix);
        // "-" becomes a null path, which stands for a first start.
        const QString depart = initial == u"-" ? QString() : racine + u'/' + initial;
        const QString titre = QStringLiteral("Sélectionner :");
        const QString r =
            enregistrer ? Fncts::MyDialogSave(depart, titre, Fncts::TypeMonApp(), propose, nullptr)
                        : Fncts::MyDialogLoad(depart, titre, Fncts::TypeMonApp(), nullptr);
        // Removed before any check: a failing QCOMPARE leaves the method at once, and the global
        // pointer would otherwise still point to the local chooser.
        Fncts::DefinitChoixFichier(nullptr);

        QCOMPARE(r, racine + QStringLiteral("/Parties/Choisi.tessorine"));
        QCOMPARE(choix.demande.Enregistrer, enregistrer);
        QCOMPARE(choix.demande.Titre, titre);
        QCOMPARE(choix.demande.Dossier, racine + u'/' + dossier);
        QCOMPARE(choix.demande.NomPropose, nom);
        QCOMPARE(choix.demande.Filtre.Extension, QStringLiteral(".tessorine"));
        // While open: dialog flag set, menus off, arrow cursor forced. The next two lines check
        // that all three are back to rest afterwards.
        QVERIFY(choix.diagPendant && !choix.menuPendant && choix.flechePendant);
        QVERIFY(!Fncts::DrapDiagBox() && Fncts::DrapMenu());
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // A message box over a file dialog: once it is closed the file dialog still counts as open.
    void BoiteSurDialogue() {
        // Answers the message box at once with button 1, so the test does not wait for a click.
        struct Repondeur : RepondeurDialogue {
            int16_t Repond(const QString&, const QString&, const QString&, const QString&,
                           const QString&, int16_t) override {
                return 1;
            }
        } repondeur;
        struct ChoixAvecBoite : Fncts::ChoixFichier {
            QString Choisit(const Fncts::DemandeFichier&) override {
                MyDialogBox(QStringLiteral("Une opération est en cours"), QString(),
                            QStringLiteral("Ok"), QString(), QString(), 0, nullptr);
                // Read after the inner box has closed but before the file dialog returns. Closing
                // the box must bring back the earlier state; simply clearing the flag would give
                // false here.
                diagApres = Fncts::DrapDiagBox();
                return {};
            }
            bool diagApres = false;
        } choix;
        DefinitRepondeur(&repondeur);
        Fncts::DefinitChoixFichier(&choix);
        Fncts::MyDialogLoad(QString(), QStringLiteral("t"), Fncts::TypeMonApp(), nullptr);
        Fncts::DefinitChoixFichier(nullptr);
        DefinitRepondeur(nullptr);
        QVERIFY(choix.diagApres);
        QVERIFY(!Fncts::DrapDiagBox() && Fncts::DrapMenu());
    }

    // A home without a documents folder: the dialogs start in the home folder, never in the
    // program's own folder, where an installed program's player may not write.
    void DialogueSansDocuments() {
        // Takes away the default folder, which leaves the home folder as the starting place.
        QVERIFY(QDir(racine + QStringLiteral("/Documents")).removeRecursively());
        ChoixNote choix;
        Fncts::DefinitChoixFichier(&choix);
        Fncts::MyDialogSave(QString(), QStringLiteral("Sélectionner :"), Fncts::TypeMonApp(),
                            QStringLiteral("Tessori.tessorine"), nullptr);
        Fncts::DefinitChoixFichier(nullptr);
        // Put back before the check, so that a failure here does not leave the following tests
        // without it.
        QVERIFY(QDir().mkpath(racine + QStringLiteral("/Documents")));
        QCOMPARE(choix.demande.Dossier, racine);
    }

    void DialogueAnnule() {
        ChoixNote choix;
        Fncts::DefinitChoixFichier(&choix);
        // The menus are already held off when the dialog opens. Closing it must restore that
        // state, not switch the menus on, so DrapMenu() is still false below while tenue lives.
        const Fncts::TenueMenus tenue;
        QCOMPARE(Fncts::MyDialogLoad(QString(), QString(), Fncts::TypeMonApp(), nullptr),
                 QString());
        Fncts::DefinitChoixFichier(nullptr);
        QVERIFY(!Fncts::DrapMenu() && !Fncts::DrapDiagBox());
    }

    // The real save dialog: modal, titled, in its folder, filtered on saved games, with the
    // suggested name; a name typed without extension gets it.
    void VraiDialogue() {
        Cree(QStringLiteral("Vrai/Tessori.tessorine"));
        // Left empty if the timer finds no file dialog; the checks then compare an empty string
        // and fail.
        std::optional<QString> titre, filtre, dossier, nom;
        // Queued before the blocking call below and run by the event loop of the modal dialog, so
        // it acts once the dialog is open.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (d == nullptr) return;
            titre = d->windowTitle();
            filtre = d->nameFilters().join(u';');
            dossier = QDir::cleanPath(d->directory().absolutePath());
            nom = d->selectedFiles().value(0);
            d->selectFile(QStringLiteral("Nouvelle"));
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(d, "accept");
        });
        const QString r = Fncts::MyDialogSave(racine + QStringLiteral("/Vrai/Tessori.tessorine"),
                                              QStringLiteral("Où sauver ?"), Fncts::TypeMonApp(),
                                              QStringLiteral("Tessori.tessorine"), nullptr);
        QCOMPARE(titre.value_or(QString()), QStringLiteral("Où sauver ?"));
        QCOMPARE(filtre.value_or(QString()), QStringLiteral("Parties de Tessorine (*.tessorine)"));
        QCOMPARE(dossier.value_or(QString()), racine + QStringLiteral("/Vrai"));
        QCOMPARE(QFileInfo(nom.value_or(QString())).fileName(),
                 QStringLiteral("Tessori.tessorine"));
        // "Nouvelle" was entered bare, so the extension in the result was added by the dialog
        // code.
        QCOMPARE(r, racine + QStringLiteral("/Vrai/Nouvelle.tessorine"));
        QVERIFY(!Fncts::DrapDiagBox());
    }
};

// Supplies main() and the application object that the real dialog needs.
QTEST_MAIN(TestFichiersFncts)
#include "TestFichiersFncts.moc"
