#include "App.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "ControlesPrefs.h"
#include "FenetresFncts.h"
#include "FichiersFncts.h"
#include "Fncts.h"
#include "GestesDefi.h"
#include "Identite.h"
#include "Localisation.h"
#include "Menubar1.h"
#include "MyDialogBox.h"
#include "Preferences.h"
#include "Sons.h"
#include "VerifMaJ.h"
#include "WinAide.h"
#include "WinInfos.h"
#include "WinMain.h"
#include "WinPrefs.h"
#include "WinStats.h"

App::App() = default;

App::~App() {
    // The windows go before the menus that follow them.
    Fncts::DefinitSuiviOccupation({});
    Fncts::DefinitFinSession({});
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(QGuiApplication::clipboard(), nullptr, this, nullptr);
}

void App::Demarre(QSize ecran) {
    QApplication::setQuitOnLastWindowClosed(false);
    // Boxes and alerts ask the life cycle whether anyone is there to answer them.
    Fncts::DefinitFinSession([this] { return Vie.DrapFinSession(); });
    FenetreJeu = std::make_unique<WinMain>(R, Vie);
    Barre = new Menubar1(FenetreJeu->menuBar(), this);
    LieCommandes();
    Barre->DefinitAvantAffichage([this] { ActiveItems(); });
    // The menus follow every change of what holds the program, whichever window made it.
    Fncts::DefinitSuiviOccupation([this] { ActiveItems(); });
    // ... and what else they are derived from: the window and the field that have the keys, and
    // what the clipboard holds for "Coller".
    connect(qApp, &QApplication::focusChanged, this, [this] { ActiveItems(); });
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] { ActiveItems(); });
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { ActiveItems(); });
    FenetreJeu->DefinitMenus(this);
    FenetreJeu->DefinitHote(this);
    FenetreJeu->DefinitTailleEcran(ecran);
    if (Aujourdhui) FenetreJeu->DefinitJour(Aujourdhui);
    // Saved games dropped on the window open as documents handed over by the system.
    FenetreJeu->setAcceptDrops(true);
    FenetreJeu->installEventFilter(this);
    URLCnctVerMaJ = std::make_unique<VerifMaJ>(FenetreJeu.get());
    connect(URLCnctVerMaJ.get(), &VerifMaJ::ReponseTraitee, this, [this] { ActiveItems(); });
    // Created hidden at start, then only shown and hidden.
    PrefsFenetre = std::make_unique<WinPrefs>(R, *this, nullptr);
    ActiveItems();
    FenetreJeu->Event_Opening();
}

bool App::eventFilter(QObject* objet, QEvent* event) {
    if (objet == FenetreJeu.get()) {
        if (event->type() == QEvent::DragEnter) {
            auto* e = static_cast<QDragEnterEvent*>(event);
            if (e->mimeData()->hasUrls()) e->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            const QList<QUrl> urls = e->mimeData()->urls();
            e->acceptProposedAction();
            // Opened once the drop has returned: the dialogs it may show are modal.
            for (const QUrl& url : urls) {
                if (!url.isLocalFile()) continue;
                const QString chemin = url.toLocalFile();
                QMetaObject::invokeMethod(
                    this, [this, chemin] { EvOpDoc(chemin); }, Qt::QueuedConnection);
                break;
            }
            return true;
        }
    }
    return QObject::eventFilter(objet, event);
}

// --- Run-time flags --------------------------------------------------------------------------

bool App::ModifPartie() const {
    return FenetreJeu->PartieCourante().Modifiee();
}

// --- Menus -----------------------------------------------------------------------------------

void App::LieCommandes() {
    // The window's commands are the window's; the application keeps the files, the windows
    // around the game, the update check and the quit.
    WinMain& w = *FenetreJeu;
    for (Commande c :
         {Commande::FichierNouvellePartie, Commande::EditRevenir, Commande::EditRefaire,
          Commande::OptionsAuto, Commande::OptionsCoupSuivant, Commande::OptionsPause,
          Commande::OptionsDefMagic, Commande::DefiFacile, Commande::DefiMoyen,
          Commande::DefiDifficile, Commande::DefiDuJour, Commande::DefiJoursPasses,
          Commande::DefiRecommencer, Commande::DefiCopierCode, Commande::DefiOuvrirCode,
          Commande::DefiNotes, Commande::DefiIndice})
        Barre->Lie(c, [&w, c] { w.Execute(c); });
    for (ModeDeJeu mode : Modes::Tous)
        Barre->Lie(CommandeMode(mode), [&w, mode] { w.Execute(CommandeMode(mode)); });
    const std::pair<Commande, std::function<void()>> liens[] = {
        {Commande::FichierChargerPartie, [this] { FichierChargerPartie(); }},
        {Commande::FichierSauverPartie, [this] { FluxSauvegarde(); }},
        {Commande::FichierQuitter, [this] { Quitte(); }},
        {Commande::ApplePrefs, [this] { ApplePrefs(); }},
        {Commande::AideAide, [this] { AideAide(); }},
        {Commande::Statistiques, [this] { WinStats::Affiche(R, FenetreJeu.get()); }},
        {Commande::AppleApropos, [this] { MontreApropos(false); }},
        {Commande::AppleDon,
         [this] {
             R.DejaDonne = true;
             Fncts::OuvreUrl(Identite::PageDon());
         }},
        {Commande::AppleVMaJ, [this] { URLCnctVerMaJ->VerifieParLaMain(Identite::UrlVersion()); }},
    };
    for (const auto& [commande, action] : liens)
        Barre->Lie(commande, action);
    // Ctrl+V pastes into a focused text field; on the board, it opens the défi code the
    // clipboard holds.
    Barre->Lie(Commande::EditPaste, [&w] {
        if (auto* champ = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            champ->paste();
        else
            w.Execute(Commande::EditPaste);
    });
}

void App::ActiveItems() {
    if (Barre == nullptr) return;
    const bool libre = Fncts::DrapMenu();
    for (Commande c : {Commande::FichierNouvellePartie, Commande::FichierChargerPartie,
                       Commande::FichierSauverPartie, Commande::OptionsDefMagic, Commande::AideAide,
                       Commande::Statistiques, Commande::AppleApropos, Commande::AppleDon,
                       Commande::AppleVMaJ, Commande::OptionsCoupSuivant, Commande::DefiFacile,
                       Commande::DefiMoyen, Commande::DefiDifficile, Commande::DefiDuJour,
                       Commande::DefiJoursPasses, Commande::DefiOuvrirCode}) {
        Barre->Item(c)->setEnabled(libre);
    }
    for (ModeDeJeu m : Modes::Tous)
        Barre->Item(CommandeMode(m))->setEnabled(libre);
    // The game's own commands follow the game too: a number to take back, one to put back.
    Barre->Item(Commande::EditRevenir)->setEnabled(libre && FenetreJeu->PeutRevenir());
    Barre->Item(Commande::EditRefaire)->setEnabled(libre && FenetreJeu->PeutRefaire());
    // The search item stays available during a search, so that choosing it again stops it.
    Barre->Item(Commande::OptionsAuto)->setEnabled(!Fncts::DrapDiagBox());
    // A pause stops the time even while hints are judged; a search's board is the search's.
    Barre->Item(Commande::OptionsPause)
        ->setEnabled(!Fncts::DrapDiagBox() && Vie.AinitProg() &&
                     !FenetreJeu->Travaux().RechercheActive());
    Barre->Item(Commande::OptionsPause)->setChecked(FenetreJeu->Chrono().EnPause());
    // Back to the game's own start, and its givens' code, when it has them.
    const Partie& partie = FenetreJeu->PartieCourante();
    Barre->Item(Commande::DefiRecommencer)->setEnabled(libre && partie.PeutRecommencer());
    Barre->Item(Commande::DefiCopierCode)->setEnabled(libre && partie.Jeu().Donnes() != nullptr);
    // A défi played freely has its pencil marks and its hints.
    const auto* gestes = FenetreJeu->findChild<GestesDefi*>();
    const bool libreDefi = libre && partie.Jeu().PlacementLibre() && gestes != nullptr;
    Barre->Item(Commande::DefiNotes)->setEnabled(libreDefi);
    Barre->Item(Commande::DefiNotes)->setChecked(gestes != nullptr && gestes->ModeNotes());
    Barre->Item(Commande::DefiIndice)->setEnabled(libreDefi);
    // The editing items serve a focused text field; pasting also opens a défi code on the board.
    const bool champ = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    for (Commande c :
         {Commande::EditCut, Commande::EditCopy, Commande::EditClear, Commande::EditSelectAll})
        Barre->Item(c)->setEnabled(champ);
    const bool code = !QGuiApplication::clipboard()->text().isEmpty();
    Barre->Item(Commande::EditPaste)
        ->setEnabled(champ || (libre && code && QApplication::activeWindow() == FenetreJeu.get()));
}

void App::EnableMenuBoutons() {
    ActiveItems();
}

void App::CocheModeJeu(ModeDeJeu mode) {
    for (ModeDeJeu m : Modes::Tous)
        Barre->Item(CommandeMode(m))->setChecked(m == mode);
}

void App::CocheRecherche(bool coche) {
    Barre->Item(Commande::OptionsAuto)->setChecked(coche);
}

std::optional<ModeDeJeu> App::ModeCoche() const {
    for (ModeDeJeu m : Modes::Tous)
        if (Barre->Item(CommandeMode(m))->isChecked()) return m;
    return std::nullopt;
}

void App::CocheApplePrefs(bool coche) {
    Barre->Item(Commande::ApplePrefs)->setChecked(coche);
}

// --- Commands --------------------------------------------------------------------------------

void App::RedessineAide() {
    FenetreJeu->L_ThreadAffCarre(R.Aide.load(), true);
}

void App::FichierChargerPartie() {
    if (DiagSiPartEnCours(FenetreJeu->PartieCourante().AGarder() && R.DiagAlert)) return;
    const QString fichier = Fncts::MyDialogLoad(R.FichPartie, Localisation::Txt_SelectFichier(),
                                                Fncts::TypeMonApp(), nullptr);
    if (fichier.isEmpty()) return;
    ApresChargement(FenetreJeu->ChargerPartie(fichier, DebutPartie::Fichier), fichier);
}

void App::ApresChargement(bool reussi, const QString& fichier) {
    if (reussi) {
        R.FichPartie = Fncts::GetItemMoT_f(fichier, false);
        Sons::PlayT(Sons::Diapo(), false);
    }
    RedessineAide();
}

bool App::FluxSauvegarde() {
    const QString fichier =
        Fncts::MyDialogSave(R.FichPartie, Localisation::Txt_SelectDossSauv(), Fncts::TypeMonApp(),
                            QStringLiteral("Tessori") + Fncts::TypeMonApp().Extension, nullptr);
    if (fichier.isEmpty()) return false;
    // The new game is written beside the old one and replaces it only once complete, so the old
    // file is never deleted first. An old file that could not have been deleted (a folder, or a
    // folder that keeps its files) cannot be replaced: said before anything is written. A new
    // file that cannot be made is a failed write.
    const QFileInfo info(fichier);
    if ((info.exists() || info.isSymLink()) &&
        (info.isDir() || !QFileInfo(info.absolutePath()).isWritable())) {
        Fncts::BeepNbT(1);
        MyDialogBox(Localisation::Txt_Rempl_Imposs(), QString(), Localisation::Btn_Annuler(),
                    QString(), QString(), 1, nullptr);
        return false;
    }
    if (!FenetreJeu->Sauvegarde().SauverPartie(fichier)) return false;
    R.FichPartie = Fncts::GetItemMoT_f(fichier, false);
    return true;
}

void App::ApplePrefs() {
    QWidget& fenetre = PrefsFenetre->Fenetre();
    if (fenetre.isVisible()) {
        fenetre.hide();
        CocheApplePrefs(false);
    } else {
        PrefsFenetre->Montre();
        CocheApplePrefs(true);
    }
}

void App::AideAide() {
    if (!AideFenetre) {
        AideFenetre = std::make_unique<WinAide>(nullptr);
        AideFenetre->LireApropos = [this] { MontreApropos(false); };
    }
    AideFenetre->Montre(FenetreJeu.get());
}

// --- The unsaved-game question and documents -------------------------------------------------

bool App::DiagSiPartEnCours(bool demander) {
    if (!demander || Vie.DrapFinSession()) return false;
    Fncts::BeepNbT(1);
    const int16_t r =
        MyDialogBox(Localisation::Txt_PartieEnCours(), QString(), Localisation::Btn_Enreg(),
                    Localisation::Btn_Annuler(), Localisation::Btn_NePasEnreg(), 0, nullptr);
    if (r == 2) return true;
    if (r != 1) return false;
    return !FluxSauvegarde();
}

void App::EvOpDoc(const QString& document) {
    if (!document.isEmpty()) DocumentEnAttente = Fncts::GetItemMoT_f(document, false);
    if (!Vie.AinitProg() || DocumentEnAttente.isEmpty()) return;
    const QString fichier = DocumentEnAttente;
    DocumentEnAttente.clear();
    if (!Fncts::DrapMenu()) {
        Fncts::BeepNbT(1);
        MyDialogBox(Localisation::Txt_OpEnCours(), QString(), Localisation::Btn_Ok(), QString(),
                    QString(), 0, nullptr);
        return;
    }
    if (Fncts::Extension_f(fichier).compare(Fncts::TypeMonApp().Extension, Qt::CaseInsensitive) !=
        0) {
        Fncts::BeepNbT(1);
        return;
    }
    if (DiagSiPartEnCours(FenetreJeu->PartieCourante().AGarder() && R.DiagAlert)) return;
    ApresChargement(FenetreJeu->ChargerPartie(fichier, DebutPartie::LigneCommande), fichier);
}

void App::OuvreDocumentEnAttente() {
    EvOpDoc();
}

// --- Windows ---------------------------------------------------------------------------------

void App::MontreApropos(bool donation) {
    if (DoublureApropos) {
        DoublureApropos(donation);
        return;
    }
    WinInfos::Affiche(R, FenetreJeu.get(), donation);
}

// --- Life cycle ------------------------------------------------------------------------------

void App::DebutOuverture() {
    Vie.DefinitDrapOkQuit(false);
    DateDuJour = QDateTime::currentDateTime();
}

bool App::DefDossAppDataPref() {
    return Preferences::DefDossAppDataPref();
}

bool App::PrefsCharger() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const bool r = Preferences::PrefsCharger(R, DateDuJour, *FenetreJeu, *PrefsFenetre,
                                             ecran != nullptr ? ecran->geometry() : QRect());
    // The windows built before the file was read follow the language it names.
    Localisation::DefinitLangue(R.Langue);
    return r;
}

void App::PrefsSauver() {
    Preferences::PrefsSauver(R, DateDuJour, *FenetreJeu, *PrefsFenetre);
}

void App::VerifMaJAuDemarrage() {
    URLCnctVerMaJ->DemarrageAuto(DateDuJour, R.DateDerLaunch, R.AutoCheckUpdt,
                                 Identite::UrlVersion());
}

void App::Quitte() {
    Vie.DefinitAppliQuitte(true);
    // The preferences window first: it hands the request over to the main window's sequence.
    PrefsFenetre->Fenetre().close();
    const bool ferme = FenetreJeu->close();
    Vie.DefinitAppliQuitte(false);
    if (ferme) QCoreApplication::quit();
}

void App::TimerQuit_Action() {
    if (Vie.DrapOkQuit())
        Quitte();
    else
        FenetreJeu->close();
}

void App::FinDeSession() {
    Vie.DebuteFinSession();
    if (TimerFinSession == nullptr) {
        TimerFinSession = new QTimer(this);
        TimerFinSession->setInterval(250);
        connect(TimerFinSession, &QTimer::timeout, this, &App::TimerFinSession_Action);
        // The desktop kills a program that has not gone within a few seconds: whatever still
        // holds the closing then, what it writes is written and the program ends.
        TimerFinSessionLimite = new QTimer(this);
        TimerFinSessionLimite->setSingleShot(true);
        TimerFinSessionLimite->setInterval(DelaiFinSessionMs);
        connect(TimerFinSessionLimite, &QTimer::timeout, this, [this] {
            FermetureImmediate();
            QCoreApplication::exit(0);
        });
        TimerFinSessionLimite->start();
    }
    if (TimerFinSession->isActive()) return;
    TimerFinSession->start();
    QTimer::singleShot(0, this, &App::TimerFinSession_Action);
}

void App::TimerFinSession_Action() {
    // Confirmed: TimerQuit ends the program.
    if (Vie.DrapOkQuit()) {
        TimerFinSession->stop();
        return;
    }
    // Boxes and the about window run their own loops in the middle of a command: they are all
    // closed at once, as Escape would close them (the commands then give up and unwind). One
    // whose Escape does nothing (a box without a cancel button) is hidden, which ends its loop
    // all the same. None opens again: nothing is shown while the session ends.
    bool fermees = false;
    for (QWidget* fenetre : QApplication::topLevelWidgets()) {
        if (!fenetre->isVisible() || !fenetre->isModal()) continue;
        fermees = true;
        fenetre->close();
        if (fenetre->isVisible()) fenetre->hide();
    }
    if (QWidget* menu = QApplication::activePopupWidget()) {
        menu->close();
        fermees = true;
    }
    if (fermees) return;
    // A stop asked for by an earlier pass is still being tidied: the window goes on by itself.
    if (!Vie.FermetureEnAttente()) Quitte();
}

void App::FermetureImmediate() {
    if (Vie.DrapOkQuit()) return;
    Vie.DebuteFinSession();
    if (FenetreJeu->Travaux().RechercheActive()) FenetreJeu->L_ThreadAutoCherch(false);
    FenetreJeu->L_ThreadAffCarre(-2, false);
    // No box opens while the session ends: the sequence asks nothing.
    FenetreJeu->ConclutFermeture();
}

// --- What the preferences window reaches -----------------------------------------------------

bool App::RechEnCours() const {
    return FenetreJeu->Travaux().RechercheActive();
}

void App::ArreteRecherche() {
    FenetreJeu->L_ThreadAutoCherch(false);
}

void App::RedessinePlateau(int16_t niveau) {
    FenetreJeu->MajAffichage(niveau);
}
