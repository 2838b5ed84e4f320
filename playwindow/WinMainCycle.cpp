#include "WinMain.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "CanevasPlateau.h"
#include "FenetresFncts.h"
#include "FichierPartie.h"
#include "Fncts.h"
#include "HoteFenetre.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "Sons.h"
#include "Texte.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

// The window's life cycle: opening, the step after it, the two-pass closing and the saved games
// it reads and writes.

namespace {
constexpr int LargeurMin = 371;
constexpr int HauteurMin = 410;
// A saved game is a few kilobytes; anything far larger is no saved game and is not read whole.
constexpr qint64 TailleMaxPartie = 1 << 20;

QString NomSauveAuto() {
    return QStringLiteral("Tessorine SauveAuto.tessorine");
}
} // namespace

void WinMain::DefinitHote(HoteFenetre* hote) {
    Hote = hote;
}

void WinMain::DefinitTailleEcran(QSize taille) {
    TailleEcranImposee = taille;
}

QString WinMain::CheminSauveAuto() {
    if (Fncts::DossierPref.isEmpty()) return {};
    return Fncts::DossierPref + u'/' + NomSauveAuto();
}

// --- Opening -----------------------------------------------------------------------------

void WinMain::Event_Opening() {
    Fncts::DecPosCtrl(*this);
    if (Hote != nullptr) Hote->DebutOuverture();
    const qreal dpr = RatioPixels();
    EcranTamp = DessinPlateau::NouvelleImage(CanvasBid->width(), CanvasBid->height(), dpr);
    Dessin.DessineDecor(EcranTamp);

    ClicL = ClicC = Plateau::PasDeCase;
    AffEnCours = -1;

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
            Hote->DefinitDrapOkQuit(true);
            TimerQuit.start();
            return;
        }
        premierDemarrage = Hote->PrefsCharger();
        Sons::DefinitVolume(R.VolSons);
        ChargeStats();
    }

    show();
    CanvasBid->setFocus();

    bool restauree = false;
    const QString sauveAuto = CheminSauveAuto();
    // Whatever stands under that name is read, so that anything but a saved game is reported.
    const QFileInfo infoSauveAuto(sauveAuto);
    if (Hote != nullptr && R.SauvPart && !sauveAuto.isEmpty() &&
        (infoSauveAuto.exists() || infoSauveAuto.isSymLink())) {
        restauree = ChargerPartie(sauveAuto, DebutPartie::SauveAuto);
    }
    if (!restauree) NouveauPlateau(3);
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
    Fncts::AinitProg = true;
    EnableMenuBoutons();
    if (Hote != nullptr) {
        Hote->VerifMaJAuDemarrage();
        Hote->OuvreDocumentEnAttente();
    }
    L_ThreadAffCarre(R.Aide.load(), true);
}

// --- Closing -------------------------------------------------------------------------------

void WinMain::closeEvent(QCloseEvent* event) {
    const bool quitte = Hote != nullptr && Hote->AppliQuitte();
    if (Event_CancelClosing(quitte)) {
        event->ignore();
        return;
    }
    event->accept();
}

bool WinMain::Occupee() const {
    return RechercheActive() || AffichageActif() || !Fncts::DrapMenu();
}

bool WinMain::Event_CancelClosing(bool appQuitting) {
    if (Hote == nullptr) {
        if (!Occupee()) return false;
        Fncts::BeepNbT(1);
        return true;
    }
    if (Hote->DrapOkQuit()) {
        if (!appQuitting) {
            Fncts::AlerteDev(
                QStringLiteral("Error ! Please contact the authors.\nThe application should be "
                               "quitting!"));
        }
        return false;
    }
    if (appQuitting) {
        // Nothing is confirmed yet: the closing sequence runs in its own pass.
        TimerQuit.start();
        return true;
    }
    if (RechercheActive()) {
        // The player wants to leave: the search is stopped as Escape would stop it, and the
        // sequence comes back here once its end has brought its board back (a stopped full
        // search is then suspended, and goes into the automatic save).
        ArretRechercheEchap();
        FermetureEnAttente = true;
        return true;
    }
    // Hints or a next-move query say nothing worth waiting for.
    L_ThreadAffCarre(-2, false);
    if (Occupee()) {
        if (!Fncts::DrapFinSession) Fncts::BeepNbT(1);
        return true;
    }
    if (ConclutFermeture()) TimerQuit.start();
    return true;
}

bool WinMain::ConclutFermeture() {
    TimerSauveAuto.stop();
    TimerSauveAutoMax.stop();
    const QString sauveAuto = CheminSauveAuto();
    if (R.SauvPart && !sauveAuto.isEmpty() && QFileInfo(Fncts::DossierPref).isDir()) {
        if (SauverPartie(sauveAuto)) NoteFaitsSauveAuto();
    }
    if (Hote->DiagSiPartEnCours(PartieCour.Modifiee() && R.DiagAlert)) return false;
    // Closing has begun: the menus are held from now on.
    if (Fncts::AinitProg) Hote->PrefsSauver();
    Fncts::AinitProg = false;
    Hote->DefinitDrapOkQuit(true);
    EnableMenuBoutons();
    return true;
}

void WinMain::ReprendFermeture() {
    if (!FermetureEnAttente) return;
    FermetureEnAttente = false;
    TimerQuit.start();
}

// --- Save as you play --------------------------------------------------------------------

void WinMain::ArmeSauveAuto() {
    if (Hote == nullptr) return;
    // A few seconds after the last change, so that a burst of clicks is written once; but a
    // player who never pauses that long still gets a save once the first change not saved yet
    // is TimerSauveAutoMax's period old.
    TimerSauveAuto.start();
    if (!TimerSauveAutoMax.isActive()) TimerSauveAutoMax.start();
}

void WinMain::TimerSauveAuto_Action() {
    TimerSauveAuto.stop();
    TimerSauveAutoMax.stop();
    // Not before start-up has read the last game, nor once closing has written it.
    if (!Fncts::AinitProg) return;
    // No worker ever holds the live board, and a command changes it in one go: whatever runs or
    // is open, the game as it stands now is whole and can be written, so a save is never put
    // off. During a search that is the game as it stood when the search began (the search works
    // on a copy); its own board is written once its end has brought it back.
    EcritSauveAuto();
}

bool WinMain::EcritSauveAuto() {
    const QString chemin = CheminSauveAuto();
    if (!R.SauvPart || chemin.isEmpty() || !QFileInfo(Fncts::DossierPref).isDir()) return false;
    const std::string texte = FichierPartie::Ecrit(P, P.ModeJeu());
    if (texte == DerniereSauveAuto) return true;
    // Silent: it is tried again after the next change, and closing reports a failure. It is no
    // save by the player, so the unsaved-game question still stands.
    if (!Fncts::EcritFichierSur(chemin, QByteArray::fromStdString(texte))) return false;
    DerniereSauveAuto = texte;
    NoteFaitsSauveAuto();
    return true;
}

void WinMain::TimerQuit_Action() {
    if (Hote != nullptr && Hote->DrapOkQuit())
        Hote->Quitte();
    else
        close();
}

// --- Saved games ---------------------------------------------------------------------------

bool WinMain::SauverPartie(const QString& chemin) {
    const std::string texte = FichierPartie::Ecrit(P, P.ModeJeu());
    if (!Fncts::EcritFichierSur(chemin, QByteArray::fromStdString(texte))) {
        Fncts::BeepNbT(1);
        MyDialogBox(Localisation::Txt_ErreurEcritFich(), QString(), Localisation::Btn_Ok(),
                    QString(), QString(), 1, nullptr);
        return false;
    }
    PartieCour.NoteEnregistree();
    return true;
}

void WinMain::NoteFaitsSauveAuto() {
    // The game's facts that the saved-game format has no room for, written right after the game
    // they belong to: the records file never speaks of a game the automatic save does not hold.
    const FaitsSauveAuto f = PartieCour.FaitsPourSauveAuto(MsMaintenant());
    R.Stats.TempsSauveAuto = f.TempsMs;
    R.Stats.AideeSauveAuto = f.Aidee;
    R.Stats.TempsCompletSauveAuto = f.Complet;
    SauveStats();
}

bool WinMain::ChargerPartie(const QString& chemin, DebutPartie debut) {
    L_ThreadAffCarre(-2, false);
    PartieLue partie;
    std::string raison;
    QByteArray texte;
    QString raisonFichier;
    if (!Fncts::LitFichierBorne(chemin, TailleMaxPartie, texte, &raisonFichier))
        raison = raisonFichier.toStdString();
    else
        raison =
            FichierPartie::Lit(std::string_view(texte.constData(), size_t(texte.size())), partie,
                               Localisation::LangueCourante().toStdString());
    if (!raison.empty()) {
        Fncts::BeepNbT(1);
        // The reason names the line and the field, so that the player can tell what is wrong.
        MyDialogBox(Localisation::Txt_ErreurLectFich(),
                    Localisation::RaisonFichier(chemin, Q(raison)), Localisation::Btn_Ok(),
                    QString(), QString(), 1, nullptr);
        // The file was checked whole before anything of it reached the board: the game in
        // progress is still there, untouched, and stays.
        return false;
    }
    FaitsSauveAuto faits;
    if (debut == DebutPartie::SauveAuto) {
        faits.TempsMs = R.Stats.TempsSauveAuto;
        faits.Aidee = R.Stats.AideeSauveAuto;
        faits.Complet = R.Stats.TempsCompletSauveAuto;
    }
    AppliqueChangement(PartieCour.Charge(partie.Mode, partie.Carre, partie.DirNbre,
                                         {partie.CaseDepart, partie.NbSol}, debut, faits));
    if (debut == DebutPartie::SauveAuto)
        DerniereSauveAuto = std::string(texte.constData(), size_t(texte.size()));
    if (!P.Rech.EnAttente())
        TextTimerNbSol.clear();
    else
        TextTimerNbSol = Texte::Groupe(P.Rech.NbSol);
    TimerStTextNbSol_Action();
    StaticTextNbSol->setToolTip(Localisation::Txt_Attente());
    return true;
}
