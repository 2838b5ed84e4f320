#include "App.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTimer>

#include "ControlesPrefs.h"
#include "FenetresFncts.h"
#include "FichiersFncts.h"
#include "Fncts.h"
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
}

void App::Demarre(QSize ecran) {
    QApplication::setQuitOnLastWindowClosed(false);
    FenetreJeu = std::make_unique<WinMain>(R);
    Barre = new Menubar1(FenetreJeu->menuBar(), this);
    EnregistreCommandes();
    Barre->DefinitAvantAffichage([this] { ActiveItems(); });
    // The menus follow every change of what holds the program, whichever window made it.
    Fncts::DefinitSuiviOccupation([this] { ActiveItems(); });
    FenetreJeu->DefinitMenus(this);
    FenetreJeu->DefinitHote(this);
    FenetreJeu->DefinitTailleEcran(ecran);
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

void App::EnregistreCommandes() {
    const auto sans = [this](bool (App::*commande)()) {
        return [this, commande](int16_t) { return (this->*commande)(); };
    };
    Barre->EnregistreCommande(QStringLiteral("FichierNouvellePartie"),
                              sans(&App::FichierNouvellePartie));
    Barre->EnregistreCommande(QStringLiteral("FichierChargerPartie"),
                              sans(&App::FichierChargerPartie));
    Barre->EnregistreCommande(QStringLiteral("FichierSauverPartie"),
                              sans(&App::FichierSauverPartie));
    Barre->EnregistreCommande(QStringLiteral("EditRevenir"), sans(&App::EditRevenir));
    Barre->EnregistreCommande(QStringLiteral("JeuNbCases"),
                              [this](int16_t index) { return JeuNbCases(index); });
    Barre->EnregistreCommande(QStringLiteral("OptionsAuto"), sans(&App::OptionsAuto));
    Barre->EnregistreCommande(QStringLiteral("OptionsDefMagic"), sans(&App::OptionsDefMagic));
    Barre->EnregistreCommande(QStringLiteral("ApplePrefs"), sans(&App::ApplePrefs));
    Barre->EnregistreCommande(QStringLiteral("AideAide"), sans(&App::AideAide));
    Barre->EnregistreCommande(QStringLiteral("Statistiques"), sans(&App::AideStatistiques));
    Barre->EnregistreCommande(QStringLiteral("AppleApropos"), sans(&App::AppleApropos));
    Barre->EnregistreCommande(QStringLiteral("AppleDon"), sans(&App::AppleDon));
    Barre->EnregistreCommande(QStringLiteral("AppleVMaJ"), sans(&App::AppleVMaJ));
    Barre->EnregistreCommande(QStringLiteral("EditRefaire"), sans(&App::EditRefaire));
    Barre->EnregistreCommande(QStringLiteral("OptionsCoupSuivant"), sans(&App::OptionsCoupSuivant));
    connect(Barre->Item(QStringLiteral("FichierQuitter")), &QAction::triggered, this,
            [this] { Quitte(); });
}

void App::ActiveItems() {
    const bool libre = Fncts::DrapMenu();
    for (const char* nom :
         {"FichierNouvellePartie", "FichierChargerPartie", "FichierSauverPartie", "OptionsDefMagic",
          "AideAide", "Statistiques", "AppleApropos", "AppleDon", "AppleVMaJ"}) {
        Barre->Item(QString::fromLatin1(nom))->setEnabled(libre);
    }
    for (int16_t i = 0; i < 4; ++i)
        Barre->Item(QStringLiteral("JeuNbCases"), i)->setEnabled(libre);
    // The game's own commands follow the game too: a number to take back, one to put back.
    Barre->Item(QStringLiteral("EditRevenir"))->setEnabled(libre && FenetreJeu->PeutRevenir());
    Barre->Item(QStringLiteral("EditRefaire"))->setEnabled(libre && FenetreJeu->PeutRefaire());
    Barre->Item(QStringLiteral("OptionsCoupSuivant"))->setEnabled(libre);
    // The search item stays available during a search, so that choosing it again stops it.
    Barre->Item(QStringLiteral("OptionsAuto"))->setEnabled(!Fncts::DrapDiagBox());
    // The editing items only serve a focused text field.
    const bool champ = qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    for (const char* nom : {"EditCut", "EditCopy", "EditPaste", "EditClear", "EditSelectAll"})
        Barre->Item(QString::fromLatin1(nom))->setEnabled(champ);
}

void App::EnableMenuBoutons() {
    ActiveItems();
}

void App::CocheModeJeu(int16_t mode) {
    for (int16_t i = 0; i < 4; ++i)
        Barre->Item(QStringLiteral("JeuNbCases"), i)->setChecked(i == mode);
}

void App::CocheRecherche(bool coche) {
    Barre->Item(QStringLiteral("OptionsAuto"))->setChecked(coche);
}

int16_t App::ModeCoche() const {
    for (int16_t i = 0; i < 4; ++i)
        if (Barre->Item(QStringLiteral("JeuNbCases"), i)->isChecked()) return i;
    return -1;
}

void App::CocheApplePrefs(bool coche) {
    Barre->Item(QStringLiteral("ApplePrefs"))->setChecked(coche);
}

// --- Commands --------------------------------------------------------------------------------

void App::RedessineAide() {
    FenetreJeu->L_ThreadAffCarre(R.Aide.load(), true);
}

bool App::FichierNouvellePartie() {
    if (DiagSiPartEnCours(ModifPartie() && R.DiagAlert)) return true;
    FenetreJeu->FichierNouvellePartie();
    return true;
}

bool App::FichierChargerPartie() {
    if (DiagSiPartEnCours(ModifPartie() && R.DiagAlert)) return true;
    const QString fichier = Fncts::MyDialogLoad(R.FichPartie, Localisation::Txt_SelectFichier(),
                                                Fncts::TypeMonApp(), nullptr);
    if (fichier.isEmpty()) return true;
    ApresChargement(FenetreJeu->ChargerPartie(fichier, DebutPartie::Fichier), fichier);
    return true;
}

void App::ApresChargement(bool reussi, const QString& fichier) {
    if (reussi) {
        R.FichPartie = Fncts::GetItemMoT_f(fichier, false);
        Sons::PlayT(Sons::Diapo(), false);
    }
    RedessineAide();
}

bool App::FichierSauverPartie() {
    FluxSauvegarde();
    return true;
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
    if (!FenetreJeu->SauverPartie(fichier)) return false;
    R.FichPartie = Fncts::GetItemMoT_f(fichier, false);
    return true;
}

bool App::EditRevenir() {
    FenetreJeu->EditRevenir();
    return true;
}

bool App::JeuNbCases(int16_t index) {
    if (DiagSiPartEnCours(ModifPartie() && R.DiagAlert)) return true;
    FenetreJeu->JeuNbCases(index);
    return true;
}

bool App::OptionsAuto() {
    FenetreJeu->OptionsAuto();
    return true;
}

bool App::OptionsDefMagic() {
    FenetreJeu->OptionsDefMagic();
    return true;
}

bool App::ApplePrefs() {
    QWidget& fenetre = PrefsFenetre->Fenetre();
    if (fenetre.isVisible()) {
        fenetre.hide();
        CocheApplePrefs(false);
    } else {
        PrefsFenetre->Montre();
        CocheApplePrefs(true);
    }
    return true;
}

bool App::AideAide() {
    if (!AideFenetre) {
        AideFenetre = std::make_unique<WinAide>(nullptr);
        AideFenetre->LireApropos = [this] { MontreApropos(false); };
    }
    AideFenetre->Montre(FenetreJeu.get());
    return true;
}

bool App::AideStatistiques() {
    WinStats::Affiche(R, FenetreJeu.get());
    return true;
}

bool App::EditRefaire() {
    FenetreJeu->Refaire();
    return true;
}

bool App::OptionsCoupSuivant() {
    FenetreJeu->OptionsCoupSuivant();
    return true;
}

bool App::AppleApropos() {
    MontreApropos(false);
    return true;
}

bool App::AppleDon() {
    R.DejaDonne = true;
    Fncts::OuvreUrl(Identite::PageDon());
    return true;
}

bool App::AppleVMaJ() {
    URLCnctVerMaJ->VerifieParLaMain(Identite::UrlVersion());
    return true;
}

// --- The unsaved-game question and documents -------------------------------------------------

bool App::DiagSiPartEnCours(bool demander) {
    if (!demander || Fncts::DrapFinSession) return false;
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
    if (!Fncts::AinitProg || DocumentEnAttente.isEmpty()) return;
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
    if (DiagSiPartEnCours(ModifPartie() && R.DiagAlert)) return;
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
    OkQuit = false;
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
    QuitteEnCours = true;
    // The preferences window first: it hands the request over to the main window's sequence.
    PrefsFenetre->Fenetre().close();
    const bool ferme = FenetreJeu->close();
    QuitteEnCours = false;
    if (ferme) QCoreApplication::quit();
}

void App::FinDeSession() {
    Fncts::DrapFinSession = true;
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
    if (OkQuit) {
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
    if (!FenetreJeu->FermetureDemandee()) Quitte();
}

void App::FermetureImmediate() {
    if (OkQuit) return;
    Fncts::DrapFinSession = true;
    if (FenetreJeu->RechercheActive()) FenetreJeu->L_ThreadAutoCherch(false);
    FenetreJeu->L_ThreadAffCarre(-2, false);
    FenetreJeu->EcritSauveAuto();
    if (Fncts::AinitProg) PrefsSauver();
    Fncts::AinitProg = false;
    OkQuit = true;
}

// --- What the preferences window reaches -----------------------------------------------------

bool App::RechEnCours() const {
    return FenetreJeu->RechercheActive();
}

void App::ArreteRecherche() {
    FenetreJeu->L_ThreadAutoCherch(false);
}

void App::RedessinePlateau(int16_t niveau) {
    FenetreJeu->MajAffichage(niveau);
}

void App::ArmeTimerQuit() {
    FenetreJeu->TimerQuit.start();
}
