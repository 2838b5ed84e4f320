#include "WinMain.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include "CanevasPlateau.h"
#include "CycleVie.h"
#include "FenetresFncts.h"
#include "Fncts.h"
#include "HoteFenetre.h"
#include "Localisation.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "Sons.h"

// The window's life cycle: opening, the step after it, the two-pass closing and the games it
// reads.

namespace {
constexpr int LargeurMin = 371;
constexpr int HauteurMin = 410;
} // namespace

void WinMain::DefinitHote(HoteFenetre* hote) {
    Hote = hote;
    Sauve->DefinitActif(hote != nullptr);
}

void WinMain::DefinitTailleEcran(QSize taille) {
    TailleEcranImposee = taille;
}

void WinMain::DefinitJour(const std::function<QDate()>& aujourdhui) {
    Defis->DefinitJour(aujourdhui);
    Sauve->DefinitJour(aujourdhui);
}

// --- Opening -----------------------------------------------------------------------------

void WinMain::Event_Opening() {
    Fncts::DecPosCtrl(*this);
    if (Hote != nullptr) Hote->DebutOuverture();
    VueJeu->Ouverture();

    bool premierDemarrage = true;
    if (Hote != nullptr) {
        QString message;
        QSize ecran = TailleEcranImposee;
        if (!ecran.isValid()) {
            const QScreen* principal = QGuiApplication::primaryScreen();
            ecran = principal != nullptr ? principal->size() : QSize();
        }
        if (ecran.width() - 60 < LargeurMin || ecran.height() - 60 < HauteurMin) {
            message = QStringLiteral("Error ! Please contact the authors.\n \nThe screen size is "
                                     "too small.");
        } else if (!Hote->DefDossAppDataPref()) {
            message = QStringLiteral("Error ! Please contact the authors.\n \nImpossible to "
                                     "create the Preferences folder.");
        }
        if (!message.isEmpty()) {
            Fncts::BeepNbT(1);
            MyDialogBox(message, QString(), Localisation::Btn_Quit(), QString(), QString(), 3,
                        nullptr);
            Fncts::DossierPref.clear();
            // The window was never shown and there is nothing to write: quitting is confirmed
            // at once.
            Vie.DefinitDrapOkQuit(true);
            Vie.ArmeTimerQuit();
            return;
        }
        premierDemarrage = Hote->PrefsCharger();
        // The notes name the magic key the preferences chose.
        LigneJeu->Retraduit(false);
        Sons::DefinitVolume(R.VolSons);
        Sauve->ChargeStats();
    }

    show();
    VueJeu->Canevas()->setFocus();

    bool restauree = false;
    const QString sauveAuto = Sauvegardes::CheminSauveAuto();
    // Whatever stands under that name is read, so that anything but a saved game is reported.
    const QFileInfo infoSauveAuto(sauveAuto);
    if (Hote != nullptr && R.SauvPart && !sauveAuto.isEmpty() &&
        (infoSauveAuto.exists() || infoSauveAuto.isSymLink())) {
        restauree = ChargerPartie(sauveAuto, DebutPartie::SauveAuto);
    }
    if (!restauree) NouveauPlateau(ModeDeJeu::Cavalier6);
    ThrPd1 = premierDemarrage;
    TimerFinWMOpen.start();
}

void WinMain::TimerFinWMOpen_Action() {
    if (Hote != nullptr) {
        if (ThrPd1)
            Hote->MontreApropos(false);
        else if (!R.DejaDonne)
            Hote->MontreApropos(true);
    }
    // The opening has ended: the menus are free from now on.
    Vie.DefinitAinitProg(true);
    EnableMenuBoutons();
    if (Hote != nullptr) {
        Hote->VerifMaJAuDemarrage();
        Hote->OuvreDocumentEnAttente();
    }
    L_ThreadAffCarre(R.Aide.load(), true);
}

bool WinMain::ChargerPartie(const QString& chemin, DebutPartie debut) {
    L_ThreadAffCarre(-2, false);
    ChangementPartie ch;
    if (!Sauve->ChargerPartie(chemin, debut, ch)) return false;
    AppliqueChangement(ch);
    LigneJeu->CompteCharge();
    return true;
}

// --- Closing -------------------------------------------------------------------------------

void WinMain::closeEvent(QCloseEvent* event) {
    const bool quitte = Hote != nullptr && Vie.AppliQuitte();
    if (Event_CancelClosing(quitte)) {
        event->ignore();
        return;
    }
    event->accept();
}

bool WinMain::Occupee() const {
    return Service->Occupe() || !Fncts::DrapMenu();
}

bool WinMain::Event_CancelClosing(bool appQuitting) {
    if (Hote == nullptr) {
        if (!Occupee()) return false;
        Fncts::BeepNbT(1);
        return true;
    }
    // A défi on its way would ask its own question in the middle of the closing.
    Service->AbandonneDefi();
    if (Vie.DrapOkQuit()) {
        if (!appQuitting) {
            Fncts::AlerteDev(
                QStringLiteral("Error ! Please contact the authors.\nThe application should be "
                               "quitting!"));
        }
        return false;
    }
    if (appQuitting) {
        // Nothing is confirmed yet: the closing sequence runs in its own pass.
        Vie.ArmeTimerQuit();
        return true;
    }
    if (Service->RechercheActive()) {
        // The player wants to leave: the search is stopped as Escape would stop it, and the
        // sequence comes back here once its end has brought its board back (a stopped full
        // search is then suspended, and goes into the automatic save).
        ArretRechercheEchap();
        Vie.DefinitFermetureEnAttente(true);
        return true;
    }
    // Hints or a next-move query say nothing worth waiting for.
    L_ThreadAffCarre(-2, false);
    if (Occupee()) {
        if (!Vie.DrapFinSession()) Fncts::BeepNbT(1);
        return true;
    }
    if (ConclutFermeture()) Vie.ArmeTimerQuit();
    return true;
}

bool WinMain::ConclutFermeture() {
    Sauve->SauveEnFermant();
    if (Hote->DiagSiPartEnCours(PartieCour.AGarder() && R.DiagAlert)) return false;
    // Closing has begun: the menus are held from now on.
    if (Vie.AinitProg()) Hote->PrefsSauver();
    Vie.DefinitAinitProg(false);
    Vie.DefinitDrapOkQuit(true);
    EnableMenuBoutons();
    return true;
}

void WinMain::ReprendFermeture() {
    if (!Vie.FermetureEnAttente() || Hote == nullptr) return;
    Vie.DefinitFermetureEnAttente(false);
    Vie.ArmeTimerQuit();
}
