// The application driving the real main window: the menu bar, the menu enabling, the commands
// with the unsaved-game question, documents handed over, the automatic save, the two-pass
// closing and the magic key after a shortcut.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>
#include <csignal>
#include <deque>
#include <memory>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AccesCycleVie.h"
#include "AccesLigne.h"
#include "AccesSauvegardes.h"
#include "AccesVue.h"
#include "App.h"
#include "CanevasPlateau.h"
#include "CodeDefi.h"
#include "Deductions.h"
#include "Doublures.h"
#include "FichierPartie.h"
#include "FichiersFncts.h"
#include "Fncts.h"
#include "GenerateurDefi.h"
#include "GestesDefi.h"
#include "Indices.h"
#include "InfoBulles.h"
#include "JeuRegles.h"
#include "Localisation.h"
#include "Menubar1.h"
#include "MyDialogBox.h"
#include "PartieDefi.h"
#include "PilotageDefi.h"
#include "Sons.h"
#include "Statistiques.h"
#include "TsanQtTest.h"
#include "WinAide.h"
#include "WinJours.h"
#include "WinMain.h"
#include "WinPrefs.h"

namespace {

// A saved game of the given mode: the cells played in order, then CaseDepart.
QByteArray TextePartie(ModeDeJeu mode, const QList<QPoint>& coups, int16_t caseDepart) {
    Plateau p;
    p.ChgtModeJeu(mode);
    p.InitCarre(true);
    p.CptNbreDir();
    for (const QPoint& c : coups)
        p.PoseNombre(int16_t(c.y()), int16_t(c.x()));
    p.Rech.CaseDepart = caseDepart;
    return QByteArray::fromStdString(FichierPartie::Ecrit(p));
}

// Answers the file dialogs from a script (an empty answer cancels) and notes what they asked.
class ChoixScript : public Fncts::ChoixFichier {
  public:
    QString Choisit(const Fncts::DemandeFichier& demande) override {
        Demandes.push_back(demande);
        if (Reponses.empty()) return {};
        const QString r = Reponses.front();
        Reponses.pop_front();
        return r;
    }
    std::deque<QString> Reponses;
    std::vector<Fncts::DemandeFichier> Demandes;
};

QByteArray Lit(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestApp : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();

    void barreDeMenus();
    void activationDesItems();
    void questionPartieEnCours_data();
    void questionPartieEnCours();
    void documentsRefuses();
    void documentsEnAttenteAuDemarrage();
    void sauveAutoRestauree_data();
    void sauveAutoRestauree();
    void sauveAutoEchangee_data();
    void sauveAutoEchangee();
    void fermetureEnDeuxPasses();
    void fermetureImmediate();
    void fermetureRefuseeOccupe();
    void fermeturePendantUneRecherche_data();
    void fermeturePendantUneRecherche();
    void sauveAutoEnJouant();
    void sauveAutoSousJeuSoutenu();
    void ecranTropPetit_data();
    void ecranTropPetit();
    void rechercheMagique_data();
    void rechercheMagique();
    void fenetreAide();
    void refaireCeQuiAEteRepris();
    void coupSuivantMarqueUneCase();
    void enregistrerEtCharger();
    void echecsDeFichiers();
    void chargementRate_data();
    void chargementRate();
    void sauveAutoIllisible();
    void langueSansRedemarrer();
    void partieEntreLesLangues();
    void defiDuJourJoueJusquAuBout();
    void defiDUnJourPasse();
    void codesDeDefi();
    void defiFacileDesordreAuClavier();
    void indiceEnDeuxTemps();
    void indicesAutourDuNombreChoisi();
    void collerApresUneBoite();
    void questionSeulementSiEnJeu();
    void questionDeRechercheSiSuspendue_data();
    void questionDeRechercheSiSuspendue();

  private:
    // Starts the program as far as the end of start-up.
    void Demarre();
    bool Attend(int ms = 10000);
    // The défi d opened by its code, as the player types it in.
    void OuvreDefi(const Defi& d);
    // Its one solution clicked in order, the givens passed over.
    void JoueLaSolution(const Defi& d);
    // The game started (at help level aide, when given), its window shown and active, with a
    // "Facile" knight's défi of the 6 x 6 board opened by its code; the défi and its one
    // solution. False when any of it failed (the test has failed).
    bool OuvreDefiFacile(Defi& defi, SolveurDefi::Solution& solution,
                         std::optional<int16_t> aide = std::nullopt);
    QAction* Item(Commande c) { return A->Menus().Item(c); }
    QString DossierPref() const;

    std::unique_ptr<App> A;
    LecteurEnregistreur Lecteur;
    RepondeurScript Rep;
    QStringList Alertes;
    int Bips = 0;
    int Apropos = 0, Dons = 0;
};

QString TestApp::DossierPref() const {
    return qEnvironmentVariable("XDG_DATA_HOME") + u'/' + Fncts::IdentifiantAppli() +
           QStringLiteral(" Datas");
}

void TestApp::init() {
    Fncts::DossierPref.clear();
    QDir(DossierPref()).removeRecursively();
    Sons::RemetLimiteur();
    Sons::DefinitLecteur(&Lecteur);
    Rep = RepondeurScript();
    DefinitRepondeur(&Rep);
    Alertes.clear();
    Bips = Apropos = Dons = 0;
    Fncts::DefinitAlerte([this](const QString& t) { Alertes << t; });
    Fncts::DefinitBip([this] { ++Bips; });
    Fncts::DefinitOuvreUrl([](const QUrl&) {});
    A = std::make_unique<App>();
    A->DoublureApropos = [this](bool don) { ++(don ? Dons : Apropos); };
}

void TestApp::cleanup() {
    A.reset();
    Sons::DefinitLecteur(nullptr);
    DefinitRepondeur(nullptr);
    Fncts::DefinitAlerte(nullptr);
    Fncts::DefinitBip(nullptr);
    Fncts::DefinitOuvreUrl(nullptr);
    Localisation::DefinitLangue(QString());
}

bool TestApp::Attend(int ms) {
    return QTest::qWaitFor(
        [this] { return A->AinitProg() && Fncts::DrapMenu() && !A->Fenetre().Travaux().Occupe(); },
        ms);
}

void TestApp::Demarre() {
    A->Demarre();
    QVERIFY(Attend());
    Bips = 0;
}

void TestApp::barreDeMenus() {
    Demarre();
    const QStringList attendus[5] = {
        {"FichierNouvellePartie", "FichierChargerPartie", "FichierSauverPartie",
         "UntitledSeparator", "FichierQuitter"},
        {"EditRevenir", "EditRefaire", "UntitledMenu1", "EditCut", "EditCopy", "EditPaste",
         "EditClear", "EditSelectAll", "UntitledSeparator0", "ApplePrefs"},
        {"JeuNbCases", "JeuNbCases", "JeuNbCases", "JeuNbCases", "OptionSeparator1", "OptionsAuto",
         "OptionsCoupSuivant", "OptionsPause", "OptionSeparator2", "OptionsDefMagic"},
        {"DefiNouveau", "DefiDuJour", "DefiJoursPasses", "DefiSeparateur1", "DefiRecommencer",
         "DefiSeparateur2", "DefiCopierCode", "DefiOuvrirCode", "DefiSeparateur3", "DefiNotes",
         "DefiIndice"},
        {"AideAide", "Statistiques", "UntitledSeparator1", "AppleApropos", "AppleDon",
         "AppleSeparator", "AppleVMaJ"}};
    const QStringList titres = {"Fichier", "Édition", "Options", "Défis", "Aide"};
    const QList<QMenu*> menus = A->Menus().Menus();
    QCOMPARE(menus.size(), 5);
    // Every title and item carries one access key, unique in its menu (and among the titles);
    // without the marker the texts are those of the table.
    const auto cle = [](const QString& texte) {
        const qsizetype i = texte.indexOf(u'&');
        return i >= 0 && texte.count(u'&') == 1 ? texte.at(i + 1).toLower() : QChar();
    };
    QSet<QChar> clesTitres;
    for (int m = 0; m < 5; ++m) {
        QCOMPARE(QString(menus[m]->title()).remove(u'&'), titres[m]);
        clesTitres << cle(menus[m]->title());
        QStringList noms;
        QSet<QChar> cles;
        int items = 0;
        for (QAction* item : menus[m]->actions()) {
            noms << item->objectName();
            if (item->isSeparator()) continue;
            ++items;
            QVERIFY2(!cle(item->text()).isNull(), qPrintable(item->text()));
            cles << cle(item->text());
        }
        QCOMPARE(noms, attendus[m]);
        QCOMPARE(cles.size(), items);
    }
    QCOMPARE(clesTitres.size(), 5);
    QVERIFY(!clesTitres.contains(QChar()));
    // The submenu "Nouveau défi": the three levels, each with its key.
    QMenu* niveaux = menus[3]->actions().first()->menu();
    QVERIFY(niveaux != nullptr);
    QSet<QChar> clesNiveaux;
    for (QAction* item : niveaux->actions())
        clesNiveaux << cle(item->text());
    QCOMPARE(clesNiveaux.size(), 3);
    // Every command has its own item, and the bar lists them in the order of the commands.
    QList<QAction*> dansLaBarre, parCommande;
    for (QMenu* menu : menus)
        for (QAction* item : menu->actions()) {
            if (item->menu() != nullptr)
                dansLaBarre << item->menu()->actions();
            else if (!item->isSeparator())
                dansLaBarre << item;
        }
    for (int c = 0; c < NbCommandes; ++c)
        parCommande << Item(Commande(c));
    QCOMPARE(dansLaBarre, parCommande);
    for (ModeDeJeu mode : Modes::Tous)
        QCOMPARE(ModeDeCommande(CommandeMode(mode)), std::optional(mode));
    QCOMPARE(ModeDeCommande(Commande::OptionsAuto), std::optional<ModeDeJeu>());
    QCOMPARE(QString(Item(Commande::EditRevenir)->text()).remove(u'&'),
             Localisation::Menu_EditRevenir());
    QCOMPARE(Item(Commande::EditRefaire)->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                  QKeySequence(QStringLiteral("Ctrl+Y"))}));
    QCOMPARE(Item(Commande::FichierQuitter)->text(), QStringLiteral("E&xit"));
    QCOMPARE(Item(Commande::OptionsAuto)->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    QCOMPARE(Item(Commande::ApplePrefs)->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    QVERIFY(Item(Commande::AideAide)->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    // Exactly one game mode is marked: the current one, Cavalier 6 x 6 on a first start.
    for (ModeDeJeu m : Modes::Tous)
        QCOMPARE(Item(CommandeMode(m))->isChecked(), m == ModeDeJeu::Cavalier6);
    A->Menus().Choisit(Item(CommandeMode(ModeDeJeu::Etoile6)));
    QVERIFY(Attend());
    for (ModeDeJeu m : Modes::Tous)
        QCOMPARE(Item(CommandeMode(m))->isChecked(), m == ModeDeJeu::Etoile6);
}

void TestApp::activationDesItems() {
    Demarre();
    // Nothing to take back on the fresh board.
    QVERIFY(!Item(Commande::EditRevenir)->isEnabled());
    struct Cas {
        bool menu, diag;
        bool nouvelle, recherche;
    };
    for (const Cas& c : {Cas{true, false, true, true}, Cas{false, false, false, true},
                         Cas{false, true, false, false}}) {
        std::optional<Fncts::TenueMenus> tenue;
        if (c.diag)
            tenue.emplace(true);
        else if (!c.menu)
            tenue.emplace(false);
        A->EnableMenuBoutons();
        QCOMPARE(Item(Commande::FichierNouvellePartie)->isEnabled(), c.nouvelle);
        QCOMPARE(Item(CommandeMode(ModeDeJeu::Cavalier10))->isEnabled(), c.nouvelle);
        QCOMPARE(Item(Commande::AppleVMaJ)->isEnabled(), c.nouvelle);
        QCOMPARE(Item(Commande::OptionsAuto)->isEnabled(), c.recherche);
        QVERIFY(Item(Commande::FichierQuitter)->isEnabled());
        QVERIFY(Item(Commande::ApplePrefs)->isEnabled());
    }

    // Ctrl+N during a search does nothing; Ctrl+F stops it.
    A->Menus().Choisit(Item(Commande::OptionsAuto));
    QVERIFY(A->Fenetre().Travaux().RechercheActive());
    QVERIFY(Item(Commande::OptionsAuto)->isChecked());
    A->Menus().Choisit(Item(Commande::FichierNouvellePartie));
    QVERIFY(A->Fenetre().Travaux().RechercheActive());
    A->Menus().Choisit(Item(Commande::OptionsAuto));
    QVERIFY(Attend());
    QVERIFY(!Item(Commande::OptionsAuto)->isChecked());
    // The stopped search left numbers on the board.
    QVERIFY(A->Fenetre().PartieCourante().Jeu().Nombre() >= 1);
    QVERIFY(Item(Commande::EditRevenir)->isEnabled());
}

void TestApp::questionPartieEnCours_data() {
    QTest::addColumn<int>("reponse");
    QTest::addColumn<bool>("remplacee");
    QTest::newRow("Annuler") << 2 << false;
    QTest::newRow("Ne pas enregistrer") << 3 << true;
}

void TestApp::questionPartieEnCours() {
    QFETCH(int, reponse);
    QFETCH(bool, remplacee);
    Demarre();
    A->Fenetre().Vue().CanvasBid_MouseDown(10, 10, false);
    A->Fenetre().Vue().CanvasBid_MouseUp(10, 10);
    QVERIFY(Attend());
    QVERIFY(A->ModifPartie());
    Rep.Reponses = {int16_t(reponse)};
    A->Menus().Choisit(Item(CommandeMode(ModeDeJeu::Etoile10)));
    QVERIFY(Attend());
    QCOMPARE(Rep.Questions.size(), size_t(1));
    QCOMPARE(Rep.Questions[0].message, Localisation::Txt_PartieEnCours());
    QCOMPARE(Rep.Questions[0].alternatif, Localisation::Btn_NePasEnreg());
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Nombre(), int16_t(remplacee ? 0 : 1));
    QCOMPARE(A->ModeCoche(), std::optional(remplacee ? ModeDeJeu::Etoile10 : ModeDeJeu::Cavalier6));

    // Without the confirmation setting the game is replaced without a question.
    A->R.DiagAlert = false;
    A->Fenetre().Vue().CanvasBid_MouseDown(10, 10, false);
    A->Fenetre().Vue().CanvasBid_MouseUp(10, 10);
    QVERIFY(Attend());
    A->Menus().Choisit(Item(Commande::FichierNouvellePartie));
    QVERIFY(Attend());
    QCOMPARE(Rep.Questions.size(), size_t(1));
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Nombre(), int16_t(0));
}

void TestApp::documentsRefuses() {
    Demarre();
    QTemporaryDir dossier;
    const QString mauvais = dossier.filePath(QStringLiteral("partie.txt"));
    const QString sansPoint = dossier.filePath(QStringLiteral("partie"));
    for (const QString& f : {mauvais, sansPoint}) {
        QFile fichier(f);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(TextePartie(ModeDeJeu::Etoile6, {{0, 0}}, 15));
    }
    // Another extension, or none: a beep only.
    for (const QString& f : {mauvais, sansPoint}) {
        Bips = 0;
        A->EvOpDoc(f);
        QCOMPARE(Bips, 1);
        QVERIFY(Rep.Questions.empty());
        QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Cavalier6));
    }
    // The document type's extension in capitals is accepted.
    const QString bon = dossier.filePath(QStringLiteral("PARTIE.TESSORINE"));
    QVERIFY(QFile::copy(mauvais, bon));
    A->EvOpDoc(bon);
    QVERIFY(Attend());
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Etoile6));
    QCOMPARE(A->R.FichPartie, bon);

    // While an operation holds the program: the message, and the document is dropped.
    {
        const Fncts::TenueMenus tenue;
        A->EvOpDoc(bon);
    }
    QCOMPARE(Rep.Questions.size(), size_t(1));
    QCOMPARE(Rep.Questions[0].message, Localisation::Txt_OpEnCours());
    A->EvOpDoc();
    QCOMPARE(Rep.Questions.size(), size_t(1));
}

void TestApp::documentsEnAttenteAuDemarrage() {
    QTemporaryDir dossier;
    const QString premier = dossier.filePath(QStringLiteral("a.tessorine"));
    const QString second = dossier.filePath(QStringLiteral("b.tessorine"));
    for (const auto& [f, mode] :
         {std::pair{premier, ModeDeJeu::Etoile6}, std::pair{second, ModeDeJeu::Cavalier10}}) {
        QFile fichier(f);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(TextePartie(mode, {{0, 0}}, 15));
    }
    A->Demarre();
    // Handed over before start-up ends: only the later one opens, once start-up is done.
    A->EvOpDoc(premier);
    A->EvOpDoc(second);
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Cavalier6));
    QVERIFY(Attend());
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Cavalier10));
    QCOMPARE(A->R.FichPartie, second);
    QVERIFY(!A->ModifPartie());
}

void TestApp::sauveAutoRestauree_data() {
    QTest::addColumn<QList<QPoint>>("coups");
    QTest::addColumn<int>("caseDepart");
    QTest::addColumn<bool>("modifiee");
    // Cells are (column, row).
    QTest::newRow("vide") << QList<QPoint>() << 15 << false;
    QTest::newRow("vide, recherche suspendue") << QList<QPoint>() << 3 << true;
    QTest::newRow("en cours") << QList<QPoint>{{0, 0}, {3, 0}} << 15 << true;
}

void TestApp::sauveAutoRestauree() {
    QFETCH(QList<QPoint>, coups);
    QFETCH(int, caseDepart);
    QFETCH(bool, modifiee);
    QVERIFY(QDir().mkpath(DossierPref()));
    QFile fichier(DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine"));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(TextePartie(ModeDeJeu::Etoile6, coups, int16_t(caseDepart)));
    fichier.close();
    Demarre();
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Etoile6));
    QCOMPARE(A->ModifPartie(), modifiee);
}

// The records file's facts belong to the automatic save they were written with: another game
// copied over it comes back as a loaded game, which counts for nothing.
void TestApp::sauveAutoEchangee_data() {
    QTest::addColumn<bool>("lie");
    QTest::newRow("la sauvegarde des faits") << true;
    QTest::newRow("une autre partie copiée dessus") << false;
}

void TestApp::sauveAutoEchangee() {
    QFETCH(bool, lie);
    QVERIFY(QDir().mkpath(DossierPref()));
    const QByteArray texte = TextePartie(ModeDeJeu::Etoile6, {{0, 0}, {3, 0}}, 15);
    QFile fichier(DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine"));
    QVERIFY(fichier.open(QIODevice::WriteOnly));
    fichier.write(texte);
    fichier.close();
    Statistiques faits;
    faits.TempsSauveAuto = 2000;
    faits.EmpreinteSauveAuto =
        Statistiques::Empreinte(lie ? texte.toStdString() : std::string("une autre"));
    QFile stats(DossierPref() + QStringLiteral("/Tessorine Statistiques.txt"));
    QVERIFY(stats.open(QIODevice::WriteOnly));
    stats.write(faits.Ecrit().toUtf8());
    stats.close();
    Demarre();
    const Partie& p = A->Fenetre().PartieCourante();
    QCOMPARE(p.Jeu().Nombre(), int16_t(2));
    QCOMPARE(p.Debut(), lie ? DebutPartie::SauveAuto : DebutPartie::Fichier);
    QCOMPARE(p.CompteAuxRecords(), lie);
}

void TestApp::fermetureEnDeuxPasses() {
    Demarre();
    A->Fenetre().Vue().CanvasBid_MouseDown(10, 10, false);
    A->Fenetre().Vue().CanvasBid_MouseUp(10, 10);
    QVERIFY(Attend());
    // Asked to close while quitting before anything was confirmed: the sequence runs later.
    QVERIFY(A->Fenetre().Event_CancelClosing(true));
    QVERIFY(!A->DrapOkQuit());
    QVERIFY(AccesCycleVie::TimerQuit(A->Cycle()).isActive());
    QCOMPARE(AccesCycleVie::TimerQuit(A->Cycle()).interval(), 10);
    QVERIFY(AccesCycleVie::TimerQuit(A->Cycle()).isSingleShot());
    QCOMPARE(A->Cycle().Phase(), PhaseProgramme::Jeu);
    AccesCycleVie::TimerQuit(A->Cycle()).stop();
    // The user's close: the automatic save is written, quitting confirmed, the window kept open
    // for the second pass.
    QVERIFY(A->Fenetre().Event_CancelClosing(false));
    QVERIFY(A->DrapOkQuit());
    QVERIFY(!A->AinitProg());
    QCOMPARE(A->Cycle().Phase(), PhaseProgramme::Fermeture);
    QVERIFY(AccesCycleVie::TimerQuit(A->Cycle()).isActive());
    AccesCycleVie::TimerQuit(A->Cycle()).stop();
    QFile sauve(DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine"));
    QVERIFY(sauve.open(QIODevice::ReadOnly));
    QVERIFY(sauve.readAll().startsWith("3\r\n1\t0\t"));
    // The second pass lets the window go.
    QVERIFY(!A->Fenetre().Event_CancelClosing(true));
    QVERIFY(Alertes.isEmpty());
}

// The event loop ends without the closing sequence (the system quit us): closing's own end
// runs at once, writing the game and the preferences and asking nothing, unsaved game or not.
void TestApp::fermetureImmediate() {
    Demarre();
    A->Fenetre().Vue().CanvasBid_MouseDown(10, 10, false);
    A->Fenetre().Vue().CanvasBid_MouseUp(10, 10);
    QVERIFY(Attend());
    QVERIFY(A->ModifPartie());
    A->FermetureImmediate();
    QVERIFY(Rep.Questions.empty());
    QVERIFY(A->DrapOkQuit());
    QVERIFY(!A->AinitProg());
    QVERIFY(!Fncts::DrapMenu());
    QVERIFY(Lit(DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine"))
                .startsWith("3\r\n1\t0\t"));
    QVERIFY(QFile::exists(DossierPref() + QStringLiteral("/Tessorine Prefs.txt")));
    QVERIFY(Alertes.isEmpty());
}

void TestApp::fermetureRefuseeOccupe() {
    A->Demarre();
    // Before the end of start-up the menus are held: refused with a beep.
    QVERIFY(A->Fenetre().Event_CancelClosing(false));
    QCOMPARE(Bips, 1);
    QVERIFY(Attend());
    QVERIFY(!A->DrapOkQuit());
}

void TestApp::fermeturePendantUneRecherche_data() {
    QTest::addColumn<bool>("parExit");
    QTest::newRow("case de fermeture") << false;
    QTest::newRow("Exit") << true;
}

// Leaving during a full search: the search stops as with Escape, the game closes through its
// sequence, and the suspended search comes back with the next start, ready to go on.
void TestApp::fermeturePendantUneRecherche() {
    QFETCH(bool, parExit);
    Demarre();
    A->Menus().Choisit(Item(Commande::OptionsAuto));
    QVERIFY(A->Fenetre().Travaux().RechercheActive());
    // Some solutions counted (the label groups the digits by three).
    QTRY_VERIFY_WITH_TIMEOUT(
        AccesLigne::StaticTextNbSol(A->Fenetre().Ligne())->text().remove(u'\u202F').toLongLong() >
            0,
        30000);
    Lecteur.Vide();
    if (parExit)
        Item(Commande::FichierQuitter)->trigger();
    else
        QVERIFY(!A->Fenetre().close());
    QVERIFY(QTest::qWaitFor([this] { return A->DrapOkQuit(); }, 10000));
    // Kept from ending the test program; the second pass is the one of fermetureEnDeuxPasses.
    AccesCycleVie::TimerQuit(A->Cycle()).stop();
    QVERIFY(!A->Fenetre().Travaux().RechercheActive());
    // The stop's sound, once (the chimes of solutions found meanwhile may come too).
    QCOMPARE(Lecteur.Lus().count(QStringLiteral("Zoum")), 1);
    QCOMPARE(Bips, 0);
    PartieLue sauvee;
    QCOMPARE(
        FichierPartie::Lit(
            Lit(DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine")).toStdString(),
            sauvee),
        std::string());
    QVERIFY(sauvee.CaseDepart < Plateau::PasDeRecherche);
    QVERIFY(sauvee.NbSol > 0);

    // The next start: the search is still suspended where it stopped, and goes on.
    A.reset();
    A = std::make_unique<App>();
    A->DoublureApropos = [](bool) {};
    Demarre();
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Suspendue().CaseDepart, sauvee.CaseDepart);
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Suspendue().NbSol, sauvee.NbSol);
    QVERIFY(A->ModifPartie());
    A->Menus().Choisit(Item(Commande::OptionsAuto));
    QTest::qWait(300);
    A->Menus().Choisit(Item(Commande::OptionsAuto));
    QVERIFY(Attend());
    QVERIFY(A->Fenetre().PartieCourante().Jeu().Suspendue().NbSol > sauvee.NbSol);
}

// The automatic save follows the game while it is played, after each change once nothing runs,
// and leaves the unsaved-game question standing.
void TestApp::sauveAutoEnJouant() {
    Demarre();
    A->R.DiagAlert = false;
    WinMain& w = A->Fenetre();
    AccesSauvegardes::TimerSauveAuto(w.Sauvegarde()).setInterval(20);
    const QString sauve = DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine");
    QFile::remove(sauve);
    w.Vue().CanvasBid_MouseDown(10, 10, false);
    w.Vue().CanvasBid_MouseUp(10, 10);
    QTRY_VERIFY(Lit(sauve).startsWith("3\r\n1\t0\t"));
    QVERIFY(A->ModifPartie());

    // While a search runs, the game as the player left it (the search works on a copy, whose
    // board comes back at its end); once it is stopped, its suspended state.
    A->Menus().Choisit(Item(Commande::FichierNouvellePartie));
    A->Menus().Choisit(Item(Commande::OptionsAuto));
    QVERIFY(w.Travaux().RechercheActive());
    QTRY_VERIFY(Lit(sauve).startsWith("3\r\n0\t0\t0\t0\t0\t0\t"));
    QVERIFY(w.Travaux().RechercheActive());
    A->Menus().Choisit(Item(Commande::OptionsAuto));
    QVERIFY(Attend());
    PartieLue lue;
    QTRY_VERIFY(FichierPartie::Lit(Lit(sauve).toStdString(), lue).empty() &&
                lue.CaseDepart < Plateau::PasDeRecherche);

    // With SauvPart off nothing is written.
    A->R.SauvPart = false;
    QFile::remove(sauve);
    w.Vue().CanvasBid_MouseDown(10, 10, false);
    w.Vue().CanvasBid_MouseUp(10, 10);
    QVERIFY(Attend());
    QTest::qWait(200);
    QVERIFY(!QFile::exists(sauve));
}

// A player who never pauses as long as the save waits for still gets it, at the strongest help
// level too, within the longest wait after the first change; and the records file's entry for
// the saved game comes with that save, but for the help, written when it is used. The timers are
// made short: a move every 100 ms is steady play for a save that waits 400 ms for a pause and 1 s
// at most.
void TestApp::sauveAutoSousJeuSoutenu() {
    Demarre();
    A->R.DiagAlert = false;
    A->R.Aide = 3;
    WinMain& w = A->Fenetre();
    AccesSauvegardes::TimerSauveAuto(w.Sauvegarde()).setInterval(400);
    AccesSauvegardes::TimerSauveAutoMax(w.Sauvegarde()).setInterval(1000);
    const QString sauve = DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine");
    const QString stats = DossierPref() + QStringLiteral("/Tessorine Statistiques.txt");
    QFile::remove(sauve);
    const auto clique = [&w](CaseJeu c) {
        const QPoint p = w.Vue().Geometrie().Case(c.L, c.C).center().toPoint();
        w.Vue().CanvasBid_MouseDown(p.x(), p.y(), false);
        w.Vue().CanvasBid_MouseUp(p.x(), p.y());
    };
    const auto tour = Tournee6();
    QCOMPARE(tour.size(), size_t(36));
    clique(tour[0]);
    // The game is started and helped (hints at level 3), and says so in the records; the help
    // is written as it happens, ahead of the save, so that no crash can take it away.
    QVERIFY(Lit(stats).contains("Jeu 3 Commencees :@: 1\n"));
    QVERIFY(Lit(stats).contains("Aidee SauveAuto :@: True\n"));
    int coups = 1;
    for (; coups < 30 && !QFile::exists(sauve); ++coups) {
        QTest::qWait(100);
        clique(tour[coups]);
    }
    QVERIFY2(QFile::exists(sauve), qPrintable(QStringLiteral("%1 coups").arg(coups)));
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(coups));
    QVERIFY(Lit(stats).contains("Aidee SauveAuto :@: True\n"));
    PartieLue lue;
    QVERIFY(FichierPartie::Lit(Lit(sauve).toStdString(), lue).empty());
    QVERIFY(lue.Carre[tour[0].L][tour[0].C] == 1);
}

void TestApp::ecranTropPetit_data() {
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<bool>("ouverte");
    QTest::newRow("430 x 470") << QSize(430, 470) << false;
    QTest::newRow("431 x 469") << QSize(431, 469) << false;
    QTest::newRow("431 x 470") << QSize(431, 470) << true;
}

void TestApp::ecranTropPetit() {
    QFETCH(QSize, ecran);
    QFETCH(bool, ouverte);
    A->Demarre(ecran);
    if (ouverte) {
        QVERIFY(Attend());
        QVERIFY(Rep.Questions.empty());
        QVERIFY(A->Fenetre().isVisible());
        return;
    }
    QCOMPARE(Rep.Questions.size(), size_t(1));
    QVERIFY(Rep.Questions[0].message.endsWith(QStringLiteral("The screen size is too small.")));
    QCOMPARE(Rep.Questions[0].action, Localisation::Btn_Quit());
    QCOMPARE(Rep.Questions[0].icone, int16_t(3));
    QVERIFY(!A->Fenetre().isVisible());
    QVERIFY(Fncts::DossierPref.isEmpty());
    // The program ends, its menus held, writing nothing.
    QVERIFY(A->DrapOkQuit());
    QVERIFY(!Fncts::DrapMenu());
    QVERIFY(!QFile::exists(DossierPref() + QStringLiteral("/Tessorine Prefs.txt")));
}

void TestApp::rechercheMagique_data() {
    QTest::addColumn<bool>("raccourci");
    QTest::addColumn<int>("touche");
    QTest::addColumn<bool>("magique");
    // touche: the magic key, held while "Recherche…" is chosen (0 Shift, 1 Control, 2 Alt).
    const char* noms[3] = {"Maj", "Ctrl", "Alt"};
    for (const bool raccourci : {false, true}) {
        for (int touche = 0; touche < 3; ++touche) {
            // Only the Control of Ctrl+F is the shortcut's own: it is no magic key then.
            const bool magique = !(raccourci && touche == 1);
            QTest::addRow("%s, %s", raccourci ? "Ctrl+F" : "souris", noms[touche])
                << raccourci << touche << magique;
        }
    }
}

void TestApp::rechercheMagique() {
    QFETCH(bool, raccourci);
    QFETCH(int, touche);
    QFETCH(bool, magique);
    Demarre();
    WinMain& w = A->Fenetre();
    A->R.N_Magic = int16_t(touche);
    const Qt::KeyboardModifier modif[3] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
    const Qt::Key cle[3] = {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt};
    // The modifier keys pressed and released as the windowing system reports them: a key's event
    // carries the state before it, the next event the state after (which the search also reads
    // from the system).
    QWindow* fenetre = w.windowHandle();
    Qt::KeyboardModifiers tenus;
    const auto presse = [&](Qt::Key k, Qt::KeyboardModifier m, bool bas) {
        QTest::simulateEvent(fenetre, bas, k, tenus, QString(), false);
        tenus.setFlag(m, bas);
        QTest::simulateEvent(fenetre, false, Qt::Key_F35, tenus, QString(), false);
    };
    presse(cle[touche], modif[touche], true);
    QAction* recherche = Item(Commande::OptionsAuto);
    if (raccourci) {
        if (touche != 1) presse(Qt::Key_Control, Qt::ControlModifier, true);
        // What the shortcut map delivers to the item for Ctrl+F.
        QShortcutEvent e(recherche->shortcut(), 0);
        QApplication::sendEvent(recherche, &e);
    } else {
        recherche->trigger();
    }
    QVERIFY(w.Travaux().RechercheActive());
    QCOMPARE(w.Magique().TouchMagic_P(), magique);
    A->Menus().Choisit(recherche);
    QVERIFY(Attend());
    // Released and pressed anew, the shortcut's Control is a magic key like any other.
    if (touche != 1) presse(cle[touche], modif[touche], false);
    if (raccourci || touche == 1) presse(Qt::Key_Control, Qt::ControlModifier, false);
    presse(Qt::Key_Control, Qt::ControlModifier, true);
    QCOMPARE(w.Magique().TouchMagic_P(), touche == 1);
    presse(Qt::Key_Control, Qt::ControlModifier, false);
    QVERIFY(!w.Magique().TouchMagic_P());
}

void TestApp::fenetreAide() {
    Demarre();
    QUrl ouverte;
    Fncts::DefinitOuvreUrl([&ouverte](const QUrl& u) { ouverte = u; });
    A->Menus().Choisit(Item(Commande::AideAide));
    WinAide* aide = A->Aide();
    QVERIFY(aide != nullptr);
    QVERIFY(aide->isVisible());
    QVERIFY(!aide->isModal());
    QVERIFY(Rep.Questions.empty());
    // Beside the game, not over it, where the screen has room.
    if (aide->screen()->availableGeometry().width() >=
        A->Fenetre().frameGeometry().width() + aide->frameGeometry().width() + 16)
        QVERIFY(!aide->frameGeometry().intersects(A->Fenetre().frameGeometry()));
    // Where it goes beside a game's window: right, else left, else as near as the screen
    // allows, never off it.
    struct Cas {
        const char* nom;
        QRect jeu;
        QPoint attendu;
    };
    const QRect ecran(0, 0, 1280, 800);
    const QSize taille(500, 600);
    const Cas cas[] = {
        {"à droite", QRect(100, 50, 400, 450), QPoint(507, 50)},
        {"à gauche", QRect(700, 50, 400, 450), QPoint(192, 50)},
        {"ni l'un ni l'autre", QRect(400, 300, 400, 450), QPoint(780, 200)},
        {"en haut de l'écran", QRect(100, -40, 400, 450), QPoint(507, 0)},
    };
    for (const Cas& c : cas)
        QVERIFY2(WinAide::PositionACote(c.jeu, taille, ecran) == c.attendu, c.nom);
    // The text can be read and copied from the keyboard; every shortcut of the menus is in it.
    auto* texte = aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    QVERIFY(texte->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    const QString lu = texte->toPlainText();
    for (QAction* item : {Item(Commande::EditRevenir), Item(Commande::EditRefaire),
                          Item(Commande::OptionsCoupSuivant), Item(Commande::OptionsAuto),
                          Item(Commande::FichierNouvellePartie)}) {
        for (const QKeySequence& k : item->shortcuts()) {
            const QString t = k.toString().replace(QStringLiteral("Shift"), QStringLiteral("Maj"));
            QVERIFY2(lu.contains(t), qPrintable(t));
        }
    }
    QVERIFY(aide->findChild<QLabel*>(QStringLiteral("StaticTextCompil"))
                ->text()
                .startsWith(QStringLiteral("Cette version a été compilée pour Linux 64 bits (")));
    aide->findChild<QPushButton*>(QStringLiteral("BoutonFAQ"))->click();
    QVERIFY(ouverte.toString().endsWith(QStringLiteral("/Tessorine_FAQ.html")));
    aide->findChild<QPushButton*>(QStringLiteral("BoutonLireAbout"))->click();
    QCOMPARE(Apropos, 2); // the first start's, then this one
    aide->findChild<QPushButton*>(QStringLiteral("BoutonFermer"))->click();
    QVERIFY(!aide->isVisible());
    // Chosen again: the same window comes back.
    A->Menus().Choisit(Item(Commande::AideAide));
    QCOMPARE(A->Aide(), aide);
    QVERIFY(aide->isVisible());
}

namespace {
// A click in the middle of a cell of the board, as the canvas delivers it.
void Clic(WinMain& w, int L, int C) {
    const QPoint c = w.Vue().Geometrie().Case(L, C).center().toPoint();
    w.Vue().CanvasBid_MouseDown(c.x(), c.y(), false);
    w.Vue().CanvasBid_MouseUp(c.x(), c.y());
}
} // namespace

// Taken back with Backspace, put back with the menu's shortcuts as clicks would, until another
// move is played; the item follows.
void TestApp::refaireCeQuiAEteRepris() {
    Demarre();
    WinMain& w = A->Fenetre();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (const QPoint& c : {QPoint(0, 0), QPoint(2, 1), QPoint(4, 2)}) {
        Clic(w, c.y(), c.x());
        QVERIFY(Attend());
    }
    A->EnableMenuBoutons();
    QVERIFY(!Item(Commande::EditRefaire)->isEnabled());
    for (int i = 0; i < 2; ++i) {
        w.Event_KeyDown(Qt::Key_Backspace, QString());
        QVERIFY(Attend());
    }
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(1));
    QVERIFY(Item(Commande::EditRefaire)->isEnabled());
    Lecteur.Vide();
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(2));
    QCOMPARE(w.PartieCourante().Jeu().Carre(1, 2), int16_t(2));
    QCOMPARE(Lecteur.Lus(), QStringList{QStringLiteral("SonCarte2")});
    QVERIFY(A->ModifPartie());
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Jeu().Carre(2, 4), int16_t(3));
    QVERIFY(!Item(Commande::EditRefaire)->isEnabled());

    // Another move than the one taken back: nothing left to put back.
    w.Event_KeyDown(Qt::Key_Backspace, QString());
    QVERIFY(Attend());
    QVERIFY(Item(Commande::EditRefaire)->isEnabled());
    Clic(w, 3, 1);
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Jeu().Carre(3, 1), int16_t(3));
    QVERIFY(!Item(Commande::EditRefaire)->isEnabled());
    QTest::keyClick(&w, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(3));
}

void TestApp::coupSuivantMarqueUneCase() {
    Demarre();
    WinMain& w = A->Fenetre();
    // On an empty board there is nothing to judge: said, nothing marked.
    A->Menus().Choisit(Item(Commande::OptionsCoupSuivant));
    QVERIFY(Attend());
    QTRY_VERIFY(AccesVue::StTextCoupSuivant(w.Vue())->isVisible());
    QCOMPARE(AccesVue::StTextCoupSuivant(w.Vue())->text(), Localisation::Txt_CoupSuivantDepart());
    QCOMPARE(AccesVue::MarqueL(w.Vue()), Plateau::PasDeCase);

    Clic(w, 0, 0);
    QVERIFY(Attend());
    QVERIFY(!AccesVue::StTextCoupSuivant(w.Vue())->isVisible());
    A->Menus().Choisit(Item(Commande::OptionsCoupSuivant));
    QVERIFY(Attend());
    QTRY_VERIFY(AccesVue::MarqueL(w.Vue()) != Plateau::PasDeCase);
    QCOMPARE(AccesVue::StTextCoupSuivant(w.Vue())->text(), Localisation::Txt_CoupSuivantTrouve());
    // A move two cells from the corner, and never played.
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(1));
    QCOMPARE(w.PartieCourante().Jeu().Carre(AccesVue::MarqueL(w.Vue()), AccesVue::MarqueC(w.Vue())),
             int16_t(0));
    QVERIFY(w.PartieCourante().Jeu().EstCandidate(AccesVue::MarqueL(w.Vue()),
                                                  AccesVue::MarqueC(w.Vue())));
    // A resize and a drawing preference leave the answer as long as the board stays.
    const int16_t L = AccesVue::MarqueL(w.Vue()), C = AccesVue::MarqueC(w.Vue());
    w.resize(w.size() + QSize(40, 40));
    A->RedessinePlateau(A->R.Aide.load());
    QTest::qWait(100);
    QVERIFY(AccesVue::StTextCoupSuivant(w.Vue())->isVisible());
    QCOMPARE(AccesVue::MarqueL(w.Vue()), L);
    QCOMPARE(AccesVue::MarqueC(w.Vue()), C);
    // Played: the mark goes with the board it was for.
    Clic(w, AccesVue::MarqueL(w.Vue()), AccesVue::MarqueC(w.Vue()));
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(2));
    QCOMPARE(AccesVue::MarqueL(w.Vue()), Plateau::PasDeCase);
    QVERIFY(Alertes.isEmpty());
}

// The save and load flows through their dialogs, and the unsaved-game question's "Enregistrer".
void TestApp::enregistrerEtCharger() {
    Demarre();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("Ma partie.tessorine"));
    ChoixScript choix;
    Fncts::DefinitChoixFichier(&choix);
    A->Fenetre().Vue().CanvasBid_MouseDown(10, 10, false);
    A->Fenetre().Vue().CanvasBid_MouseUp(10, 10);
    QVERIFY(Attend());

    // Cancelled: nothing written, nothing remembered.
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    QCOMPARE(choix.Demandes.back().NomPropose, QStringLiteral("Tessori.tessorine"));
    QVERIFY(choix.Demandes.back().Enregistrer);
    QVERIFY(A->R.FichPartie.isEmpty());
    QVERIFY(A->ModifPartie());

    // "Enregistrer" to the question, then a cancelled dialog: the new game is abandoned.
    Rep.Reponses = {1};
    A->Menus().Choisit(Item(CommandeMode(ModeDeJeu::Etoile10)));
    QVERIFY(Attend());
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Cavalier6));
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Nombre(), int16_t(1));

    // "Enregistrer" and a file: saved, then the new game goes on.
    Rep.Reponses = {1};
    choix.Reponses = {fichier};
    A->Menus().Choisit(Item(CommandeMode(ModeDeJeu::Etoile10)));
    QVERIFY(Attend());
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Etoile10));
    QCOMPARE(A->R.FichPartie, fichier);
    QVERIFY(Lit(fichier).startsWith("3\r\n1\t"));

    // Loaded back: the game, the file remembered, not modified, the slide sound.
    Lecteur.Vide();
    choix.Reponses = {fichier};
    A->Menus().Choisit(Item(Commande::FichierChargerPartie));
    QVERIFY(Attend());
    QCOMPARE(choix.Demandes.back().Titre, Localisation::Txt_SelectFichier());
    QCOMPARE(choix.Demandes.back().Dossier, QFileInfo(fichier).absolutePath());
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Cavalier6));
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Nombre(), int16_t(1));
    QVERIFY(!A->ModifPartie());
    QVERIFY(Lecteur.Lus().contains(QStringLiteral("Diapo")));
    Fncts::DefinitChoixFichier(nullptr);
}

// A destination that cannot be replaced, a write that fails half-way, a file that is no game.
void TestApp::echecsDeFichiers() {
    Demarre();
    QTemporaryDir dossier;
    ChoixScript choix;
    Fncts::DefinitChoixFichier(&choix);
    A->Fenetre().Vue().CanvasBid_MouseDown(10, 10, false);
    A->Fenetre().Vue().CanvasBid_MouseUp(10, 10);
    QVERIFY(Attend());

    // A folder of that name: "Remplacement impossible !", nothing written.
    const QString unDossier = dossier.filePath(QStringLiteral("Dossier.tessorine"));
    QVERIFY(QDir().mkpath(unDossier));
    choix.Reponses = {unDossier};
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    QCOMPARE(Rep.Questions.back().message, Localisation::Txt_Rempl_Imposs());
    QCOMPARE(Rep.Questions.back().icone, int16_t(1));
    QVERIFY(QFileInfo(unDossier).isDir());

    // The disk refuses the new game half-way: the error, and the old game is still there whole.
    const QString ancienne = dossier.filePath(QStringLiteral("Ancienne.tessorine"));
    {
        QFile f(ancienne);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(TextePartie(ModeDeJeu::Etoile6, {{0, 0}}, 15));
    }
    const QByteArray avant = Lit(ancienne);
    choix.Reponses = {ancienne};
    rlimit limite{};
    getrlimit(RLIMIT_FSIZE, &limite);
    const rlimit petite{64, limite.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &petite);
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    setrlimit(RLIMIT_FSIZE, &limite);
    QCOMPARE(Rep.Questions.back().message, Localisation::Txt_ErreurEcritFich());
    QCOMPARE(Lit(ancienne), avant);
    QVERIFY(A->R.FichPartie.isEmpty());
    QVERIFY(A->ModifPartie());

    // A new file in a folder where nothing can be made: the write error, not a replacement.
    const QString sansDossier = dossier.filePath(QStringLiteral("Parti/Tessori.tessorine"));
    choix.Reponses = {sansDossier};
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    QCOMPARE(Rep.Questions.back().message, Localisation::Txt_ErreurEcritFich());
    QVERIFY(A->R.FichPartie.isEmpty());

    // An existing file made read-only, in a folder that lets it go: replaced.
    QVERIFY(QFile::setPermissions(ancienne, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const size_t nbQuestions = Rep.Questions.size();
    choix.Reponses = {ancienne};
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    QCOMPARE(Rep.Questions.size(), nbQuestions);
    QVERIFY(Lit(ancienne).startsWith("3\r\n1\t"));
    QCOMPARE(A->R.FichPartie, ancienne);
#ifndef __SANITIZE_THREAD__
    // The superuser writes through the read-only mark: the same write as an ordinary user, in a
    // child process of its own (not under ThreadSanitizer, which a fork of a threaded program
    // upsets).
    if (::geteuid() == 0) {
        const QString autre = dossier.filePath(QStringLiteral("Autre.tessorine"));
        {
            QFile f(autre);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("ancien");
        }
        QVERIFY(QFile::setPermissions(autre, QFileDevice::ReadOwner | QFileDevice::ReadOther));
        QVERIFY(QFile::setPermissions(dossier.path(), QFileDevice::Permissions(0x7777)));
        const pid_t fils = ::fork();
        if (fils == 0) {
            const bool ecrit = ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
                               ::access(QFile::encodeName(autre).constData(), W_OK) != 0 &&
                               Fncts::EcritFichierSur(autre, "nouveau");
            ::_exit(ecrit ? 0 : 1);
        }
        int etat = -1;
        QCOMPARE(::waitpid(fils, &etat, 0), fils);
        QVERIFY(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
        QCOMPARE(Lit(autre), QByteArray("nouveau"));
    }
#endif
    Fncts::DefinitChoixFichier(nullptr);
}

void TestApp::chargementRate_data() {
    QTest::addColumn<QString>("genre");
    QTest::newRow("vide") << "vide";
    QTest::newRow("tronqué") << "tronqué";
    QTest::newRow("n'importe quoi") << "n'importe quoi";
    QTest::newRow("trop grand") << "trop grand";
    QTest::newRow("tube sans écrivain") << "tube";
    QTest::newRow("dossier") << "dossier";
    QTest::newRow("lien vers /dev/zero") << "périphérique";
}

// A file that cannot be loaded, from the load dialog or handed over: the error with its reason,
// and the game, its mode, its modified flag and its file stay as they were.
void TestApp::chargementRate() {
    QFETCH(QString, genre);
    Demarre();
    QTemporaryDir dossier;
    const QString bonne = dossier.filePath(QStringLiteral("Bonne.tessorine"));
    const QByteArray texteBon = TextePartie(ModeDeJeu::Cavalier6, {{0, 0}, {2, 1}}, 15);
    {
        QFile f(bonne);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(texteBon);
    }
    A->EvOpDoc(bonne);
    QVERIFY(Attend());
    // The knight's move from row 1, column 2 to row 0, column 4.
    Clic(A->Fenetre(), 0, 4);
    QVERIFY(Attend());
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Nombre(), int16_t(3));
    QVERIFY(A->ModifPartie());
    const std::string avant = FichierPartie::Ecrit(A->Fenetre().PartieCourante().Jeu());

    const QString mauvaise = dossier.filePath(QStringLiteral("Mauvaise.tessorine"));
    if (genre == u"dossier") {
        QVERIFY(QDir().mkpath(mauvaise));
    } else if (genre == u"tube") {
        QCOMPARE(::mkfifo(QFile::encodeName(mauvaise).constData(), 0600), 0);
    } else if (genre == u"périphérique") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), mauvaise));
    } else {
        QByteArray texte;
        if (genre == u"tronqué") texte = texteBon.left(texteBon.size() / 2);
        if (genre == u"n'importe quoi") texte = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe";
        // A good game followed by far more than any saved game holds.
        if (genre == u"trop grand") texte = texteBon + QByteArray(1 << 20, '\n');
        QFile f(mauvaise);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(texte);
    }

    ChoixScript choix;
    Fncts::DefinitChoixFichier(&choix);
    for (int chemin = 0; chemin < 2; ++chemin) {
        Lecteur.Vide();
        const size_t nbQuestions = Rep.Questions.size();
        Rep.Reponses = {3, 1}; // "Ne pas enregistrer", then the error's "Ok"
        if (chemin == 0) {
            choix.Reponses = {mauvaise};
            A->Menus().Choisit(Item(Commande::FichierChargerPartie));
        } else {
            A->EvOpDoc(mauvaise);
        }
        QVERIFY(Attend());
        QCOMPARE(Rep.Questions.size(), nbQuestions + 2);
        QCOMPARE(Rep.Questions.back().message, Localisation::Txt_ErreurLectFich());
        QVERIFY(!Rep.Questions.back().explication.isEmpty());
        QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Cavalier6));
        QCOMPARE(FichierPartie::Ecrit(A->Fenetre().PartieCourante().Jeu()), avant);
        QCOMPARE(A->Fenetre().PartieCourante().Jeu().Nombre(), int16_t(3));
        QVERIFY(A->ModifPartie());
        QCOMPARE(A->R.FichPartie, bonne);
        QVERIFY(!Lecteur.Lus().contains(QStringLiteral("Diapo")));
    }
    Fncts::DefinitChoixFichier(nullptr);
}

// An automatic save that is no file to read is reported, and a fresh game starts.
void TestApp::sauveAutoIllisible() {
    QVERIFY(QDir().mkpath(DossierPref()));
    const QString sauve = DossierPref() + QStringLiteral("/Tessorine SauveAuto.tessorine");
    QCOMPARE(::mkfifo(QFile::encodeName(sauve).constData(), 0600), 0);
    Demarre();
    QCOMPARE(Rep.Questions.size(), size_t(1));
    QCOMPARE(Rep.Questions[0].message, Localisation::Txt_ErreurLectFich());
    QCOMPARE(A->ModeCoche(), std::optional(ModeDeJeu::Cavalier6));
    QCOMPARE(A->Fenetre().PartieCourante().Jeu().Nombre(), int16_t(0));
}

// The language chosen in the preferences window: the menus with their access keys, the main
// window's title, line and notes, the help window and the preferences window follow at once,
// without a restart; the choice is kept in the preferences file, and French comes back likewise.
void TestApp::langueSansRedemarrer() {
    Fncts::InstalleInfoBulles();
    Demarre();
    WinMain& w = A->Fenetre();
    // A corner knight walked into a dead end, so that the line under the board says it in words.
    Clic(w, 0, 0);
    QVERIFY(Attend());
    while (w.PartieCourante().Jeu().Etat() == EtatPartie::EnCours) {
        Plateau p;
        w.PartieCourante().Jeu().VersPlateau(p);
        const int16_t d = p.DirSuivante(p.CL(), p.CC(), 0);
        QVERIFY(d >= 0);
        Clic(w, p.CL() + int(p.DL(d)), p.CC() + int(p.DC(d)));
        QVERIFY(Attend());
    }
    const QString figures = QStringLiteral("%1 / 36 · %2:%3")
                                .arg(w.PartieCourante().Jeu().Nombre())
                                .arg(w.Ligne().TempsJeuMs() / 60000)
                                .arg(w.Ligne().TempsJeuMs() / 1000 % 60, 2, 10, QChar(u'0'));
    A->Menus().Choisit(Item(Commande::AideAide));
    WinAide* aide = A->Aide();
    auto* texteAide = aide->findChild<QTextBrowser*>(QStringLiteral("TexteAide"));
    auto* compil = aide->findChild<QLabel*>(QStringLiteral("StaticTextCompil"));
    auto* combo = A->Prefs().findChild<QComboBox*>(QStringLiteral("ComboLangue"));
    auto* libelle = A->Prefs().findChild<QLabel*>(QStringLiteral("StaticTextLangue"));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->itemText(0), QStringLiteral("Automatique"));

    struct Attendu {
        const char* langue;
        QStringList titres;
        QString recherche, titre, etat, notes, aide, debutAide, compil, prefs, libelle, auto_;
    };
    const Attendu cas[] = {
        {"en",
         {"&File", "&Edit", "&Options", "&Challenges", "&Help"},
         "Sea&rch\u2026",
         "Knight Game, 6 \u00D7 6 Board",
         "No more moves possible: " + figures,
         // The magic key named: Ctrl, the key of a first start.
         "Hold Ctrl while clicking a number to go back to that number.",
         "Tessorine Help",
         "Fill the board from 1 to 100",
         "This version was built for Linux",
         "Preferences",
         "Language:",
         "Automatic"},
        {"fr",
         {"&Fichier", "\u00C9&dition", "&Options", "D\u00E9f&is", "&Aide"},
         "&Recherche\u2026",
         "Jeu Cavalier 6x6 cases",
         "Plus aucun coup possible\u00A0: " + figures,
         "Presser la touche Magique tout en cliquant un nombre pour revenir en arri\u00E8re "
         "jusqu'\u00E0 ce nombre.",
         "Aide Tessorine",
         "Remplissez le carr\u00E9 de 1 \u00E0 100",
         "Cette version a \u00E9t\u00E9 compil\u00E9e pour Linux",
         "Pr\u00E9f\u00E9rences",
         "Langue\u00A0:",
         "Automatique"},
    };
    for (const Attendu& c : cas) {
        const QString langue = QString::fromLatin1(c.langue);
        combo->setCurrentIndex(combo->findData(langue));
        QCOMPARE(A->R.Langue, langue);
        // The windows hear of it through the event queue.
        QTRY_COMPARE(A->Menus().Menus()[0]->title(), c.titres[0]);
        for (int m = 0; m < 5; ++m)
            QCOMPARE(A->Menus().Menus()[m]->title(), c.titres[m]);
        QCOMPARE(Item(Commande::OptionsAuto)->text(), c.recherche);
        QCOMPARE(Item(Commande::FichierQuitter)->text(), QStringLiteral("E&xit"));
        QCOMPARE(w.windowTitle(), c.titre);
        QCOMPARE(AccesLigne::StTextEtat(w.Ligne())->text(), c.etat);
        QCOMPARE(AccesLigne::StTextEtat(w.Ligne())->accessibleDescription(),
                 Localisation::Acc_Etat());
        QCOMPARE(AccesLigne::StTextNotes(w.Ligne())->text(), c.notes);
        QCOMPARE(aide->windowTitle(), c.aide);
        QVERIFY(texteAide->toPlainText().startsWith(c.debutAide));
        QVERIFY(compil->text().startsWith(c.compil));
        QCOMPARE(A->Prefs().windowTitle(), c.prefs);
        QCOMPARE(libelle->text(), c.libelle);
        QCOMPARE(combo->itemText(0), c.auto_);
        QCOMPARE(combo->itemText(1), QStringLiteral("Fran\u00E7ais"));
        QCOMPARE(combo->itemText(2), QStringLiteral("English"));
        // The tooltips read as short paragraphs in either language.
        QCOMPARE(InfoBullesTropLarges(w), QStringList());
        QCOMPARE(InfoBullesTropLarges(A->Prefs()), QStringList());
        // Every title and item keeps one access key, unique in its menu.
        for (QMenu* menu : A->Menus().Menus()) {
            QSet<QChar> cles;
            int items = 0;
            for (QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                ++items;
                const qsizetype i = item->text().indexOf(u'&');
                QVERIFY2(i >= 0 && item->text().count(u'&') == 1, qPrintable(item->text()));
                cles << item->text().at(i + 1).toLower();
            }
            QCOMPARE(cles.size(), items);
        }
    }
    // Kept as the last line of the preferences file.
    A->PrefsSauver();
    QVERIFY(
        Lit(DossierPref() + QStringLiteral("/Tessorine Prefs.txt")).contains("\nLangue :@: fr\n"));
    QVERIFY(Alertes.isEmpty());
}

// A game saved in English loads in French and saves back byte for byte: only the dialogs speak
// the language, never the file.
void TestApp::partieEntreLesLangues() {
    Demarre();
    QTemporaryDir dossier;
    const QString anglais = dossier.filePath(QStringLiteral("english.tessorine"));
    const QString francais = dossier.filePath(QStringLiteral("francais.tessorine"));
    ChoixScript choix;
    Fncts::DefinitChoixFichier(&choix);
    WinMain& w = A->Fenetre();
    for (const QPoint c : {QPoint(0, 0), QPoint(2, 1), QPoint(4, 0)}) {
        Clic(w, c.y(), c.x());
        QVERIFY(Attend());
    }
    Localisation::DefinitLangue(QStringLiteral("en"));
    choix.Reponses = {anglais};
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    QVERIFY(Attend());
    QCOMPARE(choix.Demandes.back().Titre, QStringLiteral("Select the Folder to Save In"));
    QCOMPARE(choix.Demandes.back().Filtre.Nom, QStringLiteral("Tessorine games"));
    QCOMPARE(choix.Demandes.back().Filtre.Extension, QStringLiteral(".tessorine"));
    const QByteArray octets = Lit(anglais);
    QVERIFY(!octets.isEmpty());

    Localisation::DefinitLangue(QStringLiteral("fr"));
    A->Menus().Choisit(Item(Commande::FichierNouvellePartie));
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(0));
    choix.Reponses = {anglais};
    A->Menus().Choisit(Item(Commande::FichierChargerPartie));
    QVERIFY(Attend());
    QCOMPARE(choix.Demandes.back().Filtre.Nom, QStringLiteral("Parties de Tessorine"));
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(3));
    choix.Reponses = {francais};
    A->Menus().Choisit(Item(Commande::FichierSauverPartie));
    QVERIFY(Attend());
    QCOMPARE(Lit(francais), octets);
    Fncts::DefinitChoixFichier(nullptr);
    QVERIFY(Alertes.isEmpty());
}

int main(int argc, char** argv) {
    // A home of its own: the preferences folder and the automatic save are written there.
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/share")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + QStringLiteral("/config")).toUtf8());
    // The program follows the desktop's language; these tests read its French texts, whatever
    // language the machine prefers.
    qputenv("LANGUAGE", "fr");
    QApplication application(argc, argv);
    TestApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestApp.moc"

// The day's défi drawn on a worker from the date, played to its end by clicks: the givens stay,
// the line says it is the day's, the day is won in the records, and the automatic save holds the
// défi's code on its 16th line.
void TestApp::defiDuJourJoueJusquAuBout() {
    Demarre();
    WinMain& w = A->Fenetre();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* defis = w.findChild<PilotageDefi*>();
    QVERIFY(defis != nullptr);
    defis->DefinitJour([] { return QDate(2026, 12, 15); });
    const ModeDeJeu mode = w.PartieCourante().Jeu().ModeJeu();
    A->Menus().Choisit(Commande::DefiDuJour);
    QVERIFY(QTest::qWaitFor([&] { return w.PartieCourante().DefiEnCours() != nullptr; }, 30000));
    QVERIFY(Attend());
    const Defi defi = *w.PartieCourante().DefiEnCours();
    QCOMPARE(defi, *GenerateurDefi::DuJour(2026, 12, 15, mode));
    const QString prefixe =
        Localisation::StTextEtat_DefiDuJour().arg(QChar(1)).section(QChar(1), 0, 0);
    QVERIFY2(AccesLigne::StTextEtat(w.Ligne())->text().startsWith(prefixe),
             qPrintable(AccesLigne::StTextEtat(w.Ligne())->text()));

    // A given's cell refuses a click; the numbers not given are clicked in order.
    JoueLaSolution(defi);
    QCOMPARE(w.PartieCourante().Etat(), EtatPartie::Gagnee);
    QVERIFY2(AccesLigne::StTextEtat(w.Ligne())->text().startsWith(prefixe),
             qPrintable(AccesLigne::StTextEtat(w.Ligne())->text()));
    const RecordsDefi& r = A->R.Stats.Defis[Modes::Indice(mode)];
    QCOMPARE(r.JoursGagnes, int64_t(1));
    QCOMPARE(r.Gagnes[int(NiveauDefi::Moyen) - 1], int64_t(1));
    QCOMPARE(r.Serie, int64_t(1));

    // A win leaves nothing to save; a number taken back is saved with the défi's line.
    w.Event_KeyDown(Qt::Key_Backspace, QString());
    QVERIFY(Attend());
    w.Sauvegarde().SauveEnFermant();
    const QByteArray sauve = Lit(Sauvegardes::CheminSauveAuto());
    QVERIFY2(
        sauve.contains(QByteArray("Défi :@: ") + QByteArray::fromStdString(CodeDefi::Ecrit(defi))),
        sauve.constData());
}

// Codes typed in: a typo, one that breaks the rules and one without solution are refused in
// words and change nothing; a code of a défi with several solutions is played, marked, and the
// code copied from the défi played opens it again.
void TestApp::codesDeDefi() {
    Demarre();
    WinMain& w = A->Fenetre();
    auto* defis = w.findChild<PilotageDefi*>();
    QVERIFY(defis != nullptr);
    const Defi bon = *GenerateurDefi::Genere(ModeDeJeu::Cavalier6, NiveauDefi::Moyen, 4);
    const std::string code = CodeDefi::Ecrit(bon);
    std::string faute = code;
    faute[3] = faute[3] == '7' ? '8' : '7';
    // The 1 alone on the knight's board: many solutions.
    Defi plusieurs(ModeDeJeu::Cavalier6);
    plusieurs.CaseDe[1] = 0;
    // The 3 given beside the 1: two knight's moves always land on the 1's colour.
    Defi aucune(ModeDeJeu::Cavalier6);
    aucune.CaseDe[1] = 0;
    aucune.CaseDe[3] = 1;
    // The 2 given beside the 1: not a knight's move.
    Defi casse(ModeDeJeu::Cavalier6);
    casse.CaseDe[1] = 0;
    casse.CaseDe[2] = 1;
    std::optional<QString> saisie;
    defis->DefinitDemandeCode([&saisie] { return saisie; });
    struct Cas {
        QString code;
        bool ouvert;
    };
    const Cas cas[] = {
        {QString::fromStdString(faute), false},
        {QStringLiteral("pas un code !"), false},
        {QString::fromStdString(CodeDefi::Ecrit(aucune)), false},
        {QString::fromStdString(CodeDefi::Ecrit(casse)), false},
    };
    for (const Cas& c : cas) {
        Rep.Questions.clear();
        saisie = c.code;
        A->Menus().Choisit(Commande::DefiOuvrirCode);
        QVERIFY(QTest::qWaitFor([&] { return !w.Travaux().Occupe(); }, 30000));
        QVERIFY(Attend());
        QCOMPARE(w.PartieCourante().DefiEnCours() != nullptr, c.ouvert);
        QVERIFY2(Rep.Questions.size() == 1, qPrintable(c.code));
    }
    // Several solutions: played, marked, and never counted.
    Rep.Questions.clear();
    saisie = QString::fromStdString(CodeDefi::Ecrit(plusieurs));
    A->Menus().Choisit(Commande::DefiOuvrirCode);
    QVERIFY(QTest::qWaitFor([&] { return w.PartieCourante().DefiEnCours() != nullptr; }, 30000));
    QVERIFY(Attend());
    QVERIFY(w.PartieCourante().InfosDuDefi().PlusieursSolutions);
    QCOMPARE(Rep.Questions.size(), size_t(1));
    // A good code, lower case with dashes, opens its défi; its code copied is the same.
    saisie = QString::fromStdString(code).toLower().insert(4, u'-');
    A->Menus().Choisit(Commande::DefiOuvrirCode);
    QVERIFY(QTest::qWaitFor(
        [&] {
            const Defi* d = w.PartieCourante().DefiEnCours();
            return d != nullptr && *d == bon;
        },
        30000));
    QVERIFY(!w.PartieCourante().InfosDuDefi().PlusieursSolutions);
    A->EnableMenuBoutons();
    QVERIFY(Item(Commande::DefiCopierCode)->isEnabled());
    A->Menus().Choisit(Commande::DefiCopierCode);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(code));
}

// Ctrl+V on the board opens the code the clipboard holds, right after a box has closed over the
// window too: the items follow the window and the field that have the keys and what the
// clipboard holds, not only a menu about to open.
void TestApp::collerApresUneBoite() {
    Demarre();
    WinMain& w = A->Fenetre();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Vue().Canevas()->setFocus();
    const Defi bon = *GenerateurDefi::Genere(ModeDeJeu::Cavalier6, NiveauDefi::Moyen, 4);
    QApplication::clipboard()->setText(QString::fromStdString(CodeDefi::Ecrit(bon)));
    QVERIFY(Item(Commande::EditPaste)->isEnabled());
    // A real box over the window, closed by its button.
    DefinitRepondeur(nullptr);
    QTimer guetteur;
    connect(&guetteur, &QTimer::timeout, [] {
        if (QWidget* boite = QApplication::activeModalWidget())
            for (QAbstractButton* b : boite->findChildren<QAbstractButton*>())
                if (b->text() == Localisation::Btn_Ok()) b->click();
    });
    guetteur.start(20);
    MyDialogBox(Localisation::Txt_OpEnCours(), QString(), Localisation::Btn_Ok(), QString(),
                QString(), 0, &w);
    guetteur.stop();
    DefinitRepondeur(&Rep);
    // The desktop gives the window the keys back.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTRY_VERIFY(Item(Commande::EditPaste)->isEnabled());
    A->Menus().Choisit(Commande::EditPaste);
    QVERIFY(QTest::qWaitFor(
        [&] {
            const Defi* d = w.PartieCourante().DefiEnCours();
            return d != nullptr && *d == bon;
        },
        30000));
    QVERIFY(Attend());
    // Nothing to open in an empty clipboard.
    QApplication::clipboard()->clear();
    QVERIFY(!Item(Commande::EditPaste)->isEnabled());
}

// The unsaved-game question comes only when there is a game to lose: not after a count that
// went through every starting cell, nor on a lost game; one move taken back from it, the game
// goes on and is asked about.
void TestApp::questionSeulementSiEnJeu() {
    Demarre();
    WinMain& w = A->Fenetre();
    // The modifiers an earlier shortcut left held would make the count magic, and slow.
    QTest::keyRelease(&w, Qt::Key_Shift);
    QTest::keyRelease(&w, Qt::Key_Control);
    A->Menus().Choisit(Commande::OptionsAuto);
    QVERIFY(QTest::qWaitFor([&] { return !w.Travaux().RechercheActive(); }, 60000));
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().IssueDerniereRecherche(), IssueRecherche::Decompte);
    QVERIFY(w.PartieCourante().Modifiee());
    Rep.Questions.clear();
    A->Menus().Choisit(Commande::FichierNouvellePartie);
    QVERIFY(Attend());
    QCOMPARE(Rep.Questions.size(), size_t(0));

    // The first cell each number may go on, in reading order, until no move is left.
    Partie essai;
    essai.ChangeMode(ModeDeJeu::Cavalier6);
    std::vector<QPoint> coups;
    while (essai.Etat() == EtatPartie::EnCours) {
        const size_t avant = coups.size();
        for (int16_t i = 0; i < 36 && coups.size() == avant; ++i) {
            if (essai.Joue(i / 6, i % 6).Issue != IssueCoup::Refuse)
                coups.push_back({i % 6, i / 6});
        }
        QVERIFY(coups.size() > avant);
    }
    QCOMPARE(essai.Etat(), EtatPartie::Bloquee);
    for (const QPoint& c : coups) {
        Clic(w, c.y(), c.x());
        QVERIFY(Attend());
    }
    QCOMPARE(w.PartieCourante().Etat(), EtatPartie::Bloquee);
    QVERIFY(w.PartieCourante().Modifiee());
    A->Menus().Choisit(Commande::FichierNouvellePartie);
    QVERIFY(Attend());
    QCOMPARE(Rep.Questions.size(), size_t(0));
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(0));

    for (size_t i = 0; i + 1 < coups.size(); ++i) {
        Clic(w, coups[i].y(), coups[i].x());
        QVERIFY(Attend());
    }
    Rep.Reponses = {2};
    A->Menus().Choisit(Commande::FichierNouvellePartie);
    QVERIFY(Attend());
    QCOMPARE(Rep.Questions.size(), size_t(1));
    QCOMPARE(Rep.Questions[0].message, Localisation::Txt_PartieEnCours());
    QCOMPARE(w.PartieCourante().Jeu().Nombre(), int16_t(coups.size() - 1));
}

void TestApp::questionDeRechercheSiSuspendue_data() {
    QTest::addColumn<int>("arretMs");
    QTest::newRow("arretee aussitot") << 0;
    QTest::newRow("arretee dans la premiere case") << 20;
    QTest::newRow("arretee plus loin") << 200;
    QTest::newRow("finie") << -1;
}

// A full count stopped at any moment, or let finish: a click on the board asks about the count
// only while one is suspended and could be resumed, after a save and a reload too; once the
// player has answered "Arrêter", nothing asks about it again.
void TestApp::questionDeRechercheSiSuspendue() {
    QFETCH(int, arretMs);
    Demarre();
    WinMain& w = A->Fenetre();
    QTest::keyRelease(&w, Qt::Key_Shift);
    QTest::keyRelease(&w, Qt::Key_Control);
    const auto enAttente = [&w] { return w.PartieCourante().Jeu().Suspendue().EnAttente(); };
    const auto questionsRecherche = [this] {
        const auto n = std::count_if(Rep.Questions.begin(), Rep.Questions.end(), [](const auto& q) {
            return q.message == Localisation::Txt_RechEnCours();
        });
        Rep.Questions.clear();
        return n;
    };
    A->Menus().Choisit(Commande::OptionsAuto);
    if (arretMs >= 0) {
        QTest::qWait(arretMs);
        w.Event_KeyDown(Qt::Key_Escape, QString());
    }
    QVERIFY(QTest::qWaitFor([&] { return !w.Travaux().RechercheActive(); }, 60000));
    QVERIFY(Attend());
    const bool suspendu = enAttente();
    QCOMPARE(suspendu, arretMs >= 0);
    // "Ne pas arrêter": the count stays as it was.
    Rep.Reponses = {1};
    Clic(w, 2, 2);
    QVERIFY(Attend());
    QCOMPARE(questionsRecherche(), suspendu ? 1 : 0);
    QCOMPARE(enAttente(), suspendu);
    // Saved and read back, the count is still one to resume.
    const QString fichier = DossierPref() + QStringLiteral("/compte.tessorine");
    QVERIFY(w.Sauvegarde().SauverPartie(fichier));
    QVERIFY(w.ChargerPartie(fichier));
    QCOMPARE(enAttente(), suspendu);
    Rep.Reponses = {2};
    Clic(w, 3, 4);
    QVERIFY(Attend());
    QCOMPARE(questionsRecherche(), suspendu ? 1 : 0);
    QVERIFY(!enAttente());
    // Abandoned: neither a click nor a take-back asks again.
    Clic(w, 4, 3);
    QVERIFY(Attend());
    w.Event_KeyDown(Qt::Key_Backspace, QString());
    QVERIFY(Attend());
    QCOMPARE(questionsRecherche(), 0);
}

// The past days' window shows a day won with its time and a day not won, in words for a screen
// reader too, and refuses in words a day to come, one before the first daily défi and a text that
// is no date. A past day chosen there is drawn, named by its day under the board, and won by
// clicks: it counts for that day, and the run of days is left as it was; the automatic save's
// facts keep the day.
void TestApp::defiDUnJourPasse() {
    const QDate aujourdhui(2027, 3, 1);
    A->DefinitJour([aujourdhui] { return aujourdhui; });
    Demarre();
    WinMain& w = A->Fenetre();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* defis = w.findChild<PilotageDefi*>();
    QVERIFY(defis != nullptr);
    const ModeDeJeu mode = w.PartieCourante().Jeu().ModeJeu();
    RecordsDefi& r = A->R.Stats.Defis[Modes::Indice(mode)];
    const auto jour = [](QDate d) { return JourDefi{d.year(), d.month(), d.day()}; };
    r.NoteVictoire(NiveauDefi::Moyen, jour(aujourdhui.addDays(-1)), 151'000, true);
    QCOMPARE(r.Serie, int64_t(1));

    {
        WinJours fenetre(&r, mode, aujourdhui);
        QListWidget* liste = fenetre.Liste();
        QCOMPARE(liste->count(), WinJours::NbJoursListe);
        QCOMPARE(liste->item(0)->data(Qt::UserRole).toDate(), aujourdhui);
        const QString gagne = liste->item(1)->data(Qt::AccessibleTextRole).toString();
        QCOMPARE(gagne, QStringLiteral("dimanche 28 février 2027 : gagné en 2:31"));
        QCOMPARE(liste->item(1)->toolTip(), gagne);
        QCOMPARE(liste->item(2)->data(Qt::AccessibleTextRole).toString(),
                 QStringLiteral("samedi 27 février 2027 : pas gagné"));
        QCOMPARE(liste->item(0)->text(),
                 QStringLiteral("Aujourd'hui, lundi 1er mars 2027 : pas gagné"));
        liste->setCurrentRow(1);
        QCOMPARE(fenetre.Ligne(), gagne);
        QVERIFY(!fenetre.ChoisitTexte(QStringLiteral("02/03/2027")));
        QCOMPARE(fenetre.Ligne(), QStringLiteral("Le mardi 2 mars 2027 n'est pas encore venu : "
                                                 "son défi n'existe pas encore."));
        QVERIFY(!fenetre.JourChoisi().isValid());
        QVERIFY(!fenetre.ChoisitTexte(QStringLiteral("2026-12-13")));
        QVERIFY(fenetre.Ligne().contains(QStringLiteral("lundi 14 décembre 2026")));
        QVERIFY(!fenetre.ChoisitTexte(QStringLiteral("hier")));
        QVERIFY(fenetre.Ligne().startsWith(QStringLiteral("« hier » n'est pas une date")));
        // An earlier day than the list's joins it; one of the list is chosen in it.
        QVERIFY(fenetre.ChoisitTexte(QStringLiteral("20/12/2026")));
        QCOMPARE(fenetre.JourChoisi(), QDate(2026, 12, 20));
        QCOMPARE(liste->count(), WinJours::NbJoursListe + 1);
        QVERIFY(fenetre.ChoisitTexte(QStringLiteral("2027-02-28")));
        QCOMPARE(liste->currentRow(), 1);
        // Enter on the list plays the day chosen.
        QTest::keyClick(liste, Qt::Key_Return);
        QCOMPARE(fenetre.result(), int(QDialog::Accepted));
    }

    const QDate passe = aujourdhui.addDays(-5);
    defis->DefinitChoixJour([passe] { return std::optional(passe); });
    A->Menus().Choisit(Commande::DefiJoursPasses);
    QVERIFY(QTest::qWaitFor([&] { return w.PartieCourante().DefiEnCours() != nullptr; }, 30000));
    QVERIFY(Attend());
    const Defi defi = *w.PartieCourante().DefiEnCours();
    QCOMPARE(defi, *GenerateurDefi::DuJour(passe.year(), passe.month(), passe.day(), mode));
    QVERIFY2(AccesLigne::StTextEtat(w.Ligne())->text().startsWith(
                 QStringLiteral("Défi du 24 février · ")),
             qPrintable(AccesLigne::StTextEtat(w.Ligne())->text()));

    JoueLaSolution(defi);
    QCOMPARE(w.PartieCourante().Etat(), EtatPartie::Gagnee);
    QVERIFY(r.GagneLe(jour(passe)).has_value());
    QCOMPARE(r.Serie, int64_t(1));
    QCOMPARE(r.JoursGagnes, int64_t(1));
    QCOMPARE(r.DernierJour, jour(aujourdhui.addDays(-1)).Numero());
    QCOMPARE(r.Gagnes[int(NiveauDefi::Moyen) - 1], int64_t(2));
    // Written to the records file as that day's line.
    Statistiques lu;
    QVERIFY(Statistiques::Charge(lu, nullptr, jour(aujourdhui)));
    QVERIFY(lu.Defis[Modes::Indice(mode)].GagneLe(jour(passe)).has_value());

    // A number taken back: the automatic save keeps the défi as that day's, played today.
    w.Event_KeyDown(Qt::Key_Backspace, QString());
    QVERIFY(Attend());
    w.Sauvegarde().SauveEnFermant();
    QCOMPARE(A->R.Stats.JourSauveAuto, 20270224);
    QCOMPARE(A->R.Stats.JoueLeSauveAuto, 20270301);
    // Started again, the game comes back as that day's défi, played on the day it was begun.
    Demarre();
    const InfosDefi& infos = A->Fenetre().PartieCourante().InfosDuDefi();
    QCOMPARE(infos.Jour, 20270224);
    QCOMPARE(infos.JoueLe, 20270301);
    A->Fenetre().show();
    QVERIFY(QTest::qWaitForWindowActive(&A->Fenetre()));
    QVERIFY(Attend());
    const QString ligne = AccesLigne::StTextEtat(A->Fenetre().Ligne())->text();
    QVERIFY2(ligne.startsWith(QStringLiteral("Défi du 24 février")), qPrintable(ligne));
}

void TestApp::OuvreDefi(const Defi& d) {
    WinMain& w = A->Fenetre();
    auto* defis = w.findChild<PilotageDefi*>();
    QVERIFY(defis != nullptr);
    const QString code = QString::fromStdString(CodeDefi::Ecrit(d));
    defis->DefinitDemandeCode([code] { return code; });
    A->Menus().Choisit(Commande::DefiOuvrirCode);
    QVERIFY(QTest::qWaitFor(
        [&] {
            const Defi* enCours = w.PartieCourante().DefiEnCours();
            return enCours != nullptr && *enCours == d;
        },
        30000));
    QVERIFY(Attend());
}

void TestApp::JoueLaSolution(const Defi& d) {
    SolveurDefi::Solution solution{};
    QCOMPARE(PartieDefi(d).Recherche(solution), PartieDefi::IssueRecherche::Trouvee);
    const int cote = d.Cote();
    for (int n = 2; n <= d.NbCases(); ++n) {
        if (d.Donne(n)) continue;
        Clic(A->Fenetre(), solution[n] / cote, solution[n] % cote);
        QVERIFY(Attend());
    }
}

bool TestApp::OuvreDefiFacile(Defi& defi, SolveurDefi::Solution& solution,
                              std::optional<int16_t> aide) {
    Demarre();
    if (aide) A->R.Aide = *aide;
    WinMain& w = A->Fenetre();
    w.show();
    if (!QTest::qWaitForWindowActive(&w)) {
        QTest::qFail("the window never became active", __FILE__, __LINE__);
        return false;
    }
    defi = *GenerateurDefi::Genere(ModeDeJeu::Cavalier6, NiveauDefi::Facile, 7);
    OuvreDefi(defi);
    if (PartieDefi(defi).Recherche(solution) != PartieDefi::IssueRecherche::Trouvee)
        QTest::qFail("the défi has no solution", __FILE__, __LINE__);
    return !QTest::currentTestFailed();
}

namespace {

// Keys as the player types them on the window: the cursor moved to (L, C) by the arrows, a
// number typed, Enter.
struct Clavier {
    WinMain& w;
    void Touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&w, k, m); }
    void Va(int L, int C) {
        if (!w.Vue().CurseurVisible()) Touche(Qt::Key_Right);
        while (w.Vue().CurseurL() < L)
            Touche(Qt::Key_Down);
        while (w.Vue().CurseurL() > L)
            Touche(Qt::Key_Up);
        while (w.Vue().CurseurC() < C)
            Touche(Qt::Key_Right);
        while (w.Vue().CurseurC() > C)
            Touche(Qt::Key_Left);
    }
    void Tape(int n) {
        for (const QChar c : QString::number(n))
            QTest::keyClick(&w, char(c.unicode()));
    }
    void Pose(int n, int L, int C) {
        Va(L, C);
        Tape(n);
        Touche(Qt::Key_Return);
    }
};

} // namespace

// A "Facile" défi played from its highest number down, at the keyboard alone: digits typed are
// dropped by Escape, a given is never taken off, a number placed is, and undo puts it back; a
// full board in conflict says so and marks where; then the défi is won.
void TestApp::defiFacileDesordreAuClavier() {
    Defi defi;
    SolveurDefi::Solution solution{};
    if (!OuvreDefiFacile(defi, solution)) return;
    WinMain& w = A->Fenetre();
    const int cote = defi.Cote();
    const JeuRegles& jeu = w.PartieCourante().Jeu();
    std::vector<int> manquants;
    for (int n = defi.NbCases(); n >= 2; --n)
        if (!defi.Donne(n)) manquants.push_back(n);
    QVERIFY(manquants.size() >= 3);
    const auto sur = [&](int n) {
        return jeu.NombreSurCase(solution[n] / cote, solution[n] % cote);
    };
    Clavier k{w};

    // Digits then Escape: nothing placed.
    const int haut = manquants[0];
    k.Va(solution[haut] / cote, solution[haut] % cote);
    k.Tape(haut);
    k.Touche(Qt::Key_Escape);
    k.Touche(Qt::Key_Return);
    QVERIFY(Attend());
    QCOMPARE(sur(haut), int16_t(0));
    // A given refuses Delete; the take-back meaning elsewhere stays.
    int donne = 1;
    k.Va(solution[donne] / cote, solution[donne] % cote);
    k.Touche(Qt::Key_Delete);
    QVERIFY(Attend());
    QCOMPARE(sur(donne), int16_t(donne));

    // Every number but the two lowest missing, from the top down; those two swapped.
    const int a = manquants[manquants.size() - 1], b = manquants[manquants.size() - 2];
    for (size_t i = 0; i + 2 < manquants.size(); ++i) {
        const int n = manquants[i];
        k.Pose(n, solution[n] / cote, solution[n] % cote);
        QVERIFY(Attend());
        QCOMPARE(sur(n), int16_t(n));
    }
    k.Pose(a, solution[b] / cote, solution[b] % cote);
    k.Pose(b, solution[a] / cote, solution[a] % cote);
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Etat() == EtatPartie::Gagnee, false);
    const QString plein =
        Localisation::StTextEtat_PleinConflit().arg(QChar(1)).section(QChar(1), 0, 0);
    QVERIFY2(AccesLigne::StTextEtat(w.Ligne())->text().contains(plein),
             qPrintable(AccesLigne::StTextEtat(w.Ligne())->text()));
    bool conflit = false;
    for (int L = 0; L < cote; ++L)
        for (int C = 0; C < cote; ++C)
            conflit = conflit || jeu.EnConflit(L, C);
    QVERIFY(conflit);
    // The screen reader hears the conflict on a cell that has one.
    for (int L = 0; L < cote; ++L)
        for (int C = 0; C < cote; ++C)
            if (jeu.EnConflit(L, C)) {
                k.Va(L, C);
                const QString dit = w.Vue().Canevas()->accessibleDescription();
                const QString enConflit =
                    Localisation::Acc_CaseConflit().arg(QChar(1)).section(QChar(1), 1, 1);
                QVERIFY2(dit.contains(enConflit.section(QChar(u'%'), 0, 0)), qPrintable(dit));
            }

    // Both taken off by Delete and Backspace; undo puts the last back, and redo takes it off.
    k.Va(solution[a] / cote, solution[a] % cote);
    k.Touche(Qt::Key_Delete);
    k.Va(solution[b] / cote, solution[b] % cote);
    k.Touche(Qt::Key_Backspace);
    QVERIFY(Attend());
    QCOMPARE(sur(a), int16_t(0));
    QCOMPARE(sur(b), int16_t(0));
    A->Menus().Choisit(Commande::EditRevenir);
    QVERIFY(Attend());
    QCOMPARE(sur(b), int16_t(a));
    A->Menus().Choisit(Commande::EditRefaire);
    QVERIFY(Attend());
    QCOMPARE(sur(b), int16_t(0));

    k.Pose(b, solution[b] / cote, solution[b] % cote);
    k.Pose(a, solution[a] / cote, solution[a] % cote);
    QVERIFY(Attend());
    QCOMPARE(w.PartieCourante().Etat(), EtatPartie::Gagnee);
    QVERIFY(!w.PartieCourante().PartieAidee() || A->R.Aide.load() > 0);
}

// "Indice" shows where to look and why, without the number; a second press on the same
// position places it, and the game is helped. A change between the two presses asks anew; a
// conflict is told first.
// A number selected in a défi: the hint fills and "Coup suivant" are about the number after it,
// the next move is played from it by a click, and Escape brings them back to the chain's last.
void TestApp::indicesAutourDuNombreChoisi() {
    Defi defi;
    SolveurDefi::Solution solution{};
    if (!OuvreDefiFacile(defi, solution, 1)) return;
    WinMain& w = A->Fenetre();
    const int cote = defi.Cote();
    const JeuRegles& jeu = w.PartieCourante().Jeu();
    const auto cellule = [&](int n) { return std::pair(solution[n] / cote, solution[n] % cote); };
    // The hint fills as drawn, and as the position says they should be.
    const auto fills = [&] {
        std::vector<std::pair<int, int>> r;
        for (int L = 0; L < cote; ++L)
            for (int C = 0; C < cote; ++C)
                if (AccesVue::Couleur(w.Vue(), L, C) != 0) r.emplace_back(L, C);
        return r;
    };
    const auto indiquees = [&] {
        std::vector<std::pair<int, int>> r;
        for (int L = 0; L < cote; ++L)
            for (int C = 0; C < cote; ++C)
                if (jeu.EstIndiquee(int16_t(L), int16_t(C))) r.emplace_back(L, C);
        return r;
    };
    const auto chaine = indiquees();
    QVERIFY(!chaine.empty());
    QCOMPARE(fills(), chaine);
    // A given beyond the chain whose number after it is missing.
    int n = jeu.Nombre() + 1;
    while (n < defi.NbCases() && !(defi.Donne(n) && !defi.Donne(n + 1)))
        ++n;
    QVERIFY(n < defi.NbCases());
    Clic(w, cellule(n).first, cellule(n).second);
    QVERIFY(Attend());
    QCOMPARE(w.Vue().SelectionL(), int16_t(cellule(n).first));
    const auto autour = indiquees();
    QVERIFY(std::find(autour.begin(), autour.end(), cellule(n + 1)) != autour.end());
    QVERIFY(autour != chaine);
    QCOMPARE(fills(), autour);
    QVERIFY(!w.PartieCourante().Modifiee());
    // Level 3 judges them on a worker's copy, which knows the number selected: the one
    // solution's cell leads through, the others are proved not to.
    A->R.Aide = 3;
    A->RedessinePlateau(3);
    QVERIFY(Attend());
    for (const auto& k : autour)
        QCOMPARE(AccesVue::Couleur(w.Vue(), k.first, k.second),
                 k == cellule(n + 1) ? CoulIndiceVert : CoulIndiceOrange);
    A->R.Aide = 1;
    A->RedessinePlateau(1);
    QVERIFY(Attend());

    // The next move from it: the one solution's cell, said with both numbers, played by a click.
    A->Menus().Choisit(Item(Commande::OptionsCoupSuivant));
    QVERIFY(Attend());
    QTRY_VERIFY(AccesVue::MarqueL(w.Vue()) != Plateau::PasDeCase);
    QCOMPARE(std::pair(int(AccesVue::MarqueL(w.Vue())), int(AccesVue::MarqueC(w.Vue()))),
             cellule(n + 1));
    QCOMPARE(AccesVue::StTextCoupSuivant(w.Vue())->text(),
             Localisation::Txt_CoupSuivantTrouveDepuis().arg(n + 1).arg(n));
    Clic(w, cellule(n + 1).first, cellule(n + 1).second);
    QVERIFY(Attend());
    QCOMPARE(jeu.NombreSurCase(int16_t(cellule(n + 1).first), int16_t(cellule(n + 1).second)),
             int16_t(n + 1));
    QCOMPARE(w.Vue().SelectionL(), int16_t(cellule(n + 1).first));
    QCOMPARE(fills(), indiquees());

    // A number already followed: nothing to extend, and said so.
    Clic(w, cellule(n).first, cellule(n).second);
    QVERIFY(Attend());
    QVERIFY(fills().empty());
    A->Menus().Choisit(Item(Commande::OptionsCoupSuivant));
    QVERIFY(Attend());
    QTRY_COMPARE(AccesVue::StTextCoupSuivant(w.Vue())->text(),
                 Localisation::Txt_CoupSuivantSuivi().arg(n));
    QCOMPARE(AccesVue::MarqueL(w.Vue()), Plateau::PasDeCase);

    // Escape: back to the chain's last number, its hints and its next move.
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(Attend());
    QCOMPARE(w.Vue().SelectionL(), Plateau::PasDeCase);
    QCOMPARE(jeu.Appui().L, Plateau::PasDeCase);
    QVERIFY(!indiquees().empty());
    QCOMPARE(fills(), indiquees());
    QVERIFY(!AccesVue::StTextCoupSuivant(w.Vue())->isVisible());
    A->Menus().Choisit(Item(Commande::OptionsCoupSuivant));
    QVERIFY(Attend());
    QTRY_COMPARE(AccesVue::StTextCoupSuivant(w.Vue())->text(),
                 Localisation::Txt_CoupSuivantTrouve());
    QVERIFY(Alertes.isEmpty());
}

void TestApp::indiceEnDeuxTemps() {
    Demarre();
    A->R.Aide = 0;
    WinMain& w = A->Fenetre();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const Defi defi = *GenerateurDefi::Genere(ModeDeJeu::Cavalier6, NiveauDefi::Facile, 11);
    OuvreDefi(defi);
    const JeuRegles& jeu = w.PartieCourante().Jeu();
    const Deductions regles(defi.Mode);
    const Deductions::Etape e = *regles.Premiere(defi);
    const int cote = defi.Cote();
    const auto L = int16_t(e.Case / cote), C = int16_t(e.Case % cote);
    QLabel* mots = AccesVue::StTextCoupSuivant(w.Vue());

    A->Menus().Choisit(Commande::DefiIndice);
    QCOMPARE(jeu.NombreSurCase(L, C), int16_t(0));
    QVERIFY(mots->isVisible());
    QCOMPARE(mots->text(), GestesDefi::Explique(e, defi));
    QVERIFY(!mots->text().contains(QString::number(e.Nombre)) ||
            e.Regle == RegleDeduction::UneCase);
    QVERIFY(!w.PartieCourante().PartieAidee());
    A->Menus().Choisit(Commande::DefiIndice);
    QVERIFY(Attend());
    QCOMPARE(jeu.NombreSurCase(L, C), int16_t(e.Nombre));
    QVERIFY(w.PartieCourante().PartieAidee());

    // Taken off between two presses: the second one speaks of the position as it is then.
    A->Menus().Choisit(Commande::DefiIndice);
    Clavier k{w};
    k.Va(L, C);
    k.Touche(Qt::Key_Delete);
    QVERIFY(Attend());
    QCOMPARE(jeu.NombreSurCase(L, C), int16_t(0));
    A->Menus().Choisit(Commande::DefiIndice);
    QCOMPARE(jeu.NombreSurCase(L, C), int16_t(0));
    QCOMPARE(mots->text(), GestesDefi::Explique(e, defi));

    // A number in conflict is told before any rule.
    int m = 2;
    while (defi.Donne(m))
        ++m;
    const int avant = defi.CaseDe[m - 1];
    int x = 0;
    while (Defi::EstUnCoup(defi.Mode, avant, x) ||
           jeu.NombreSurCase(int16_t(x / cote), int16_t(x % cote)) != 0)
        ++x;
    k.Pose(m, x / cote, x % cote);
    QVERIFY(Attend());
    QVERIFY(jeu.EnConflit(int16_t(x / cote), int16_t(x % cote)));
    A->Menus().Choisit(Commande::DefiIndice);
    QCOMPARE(mots->text(), Localisation::Txt_IndiceConflit());
}
