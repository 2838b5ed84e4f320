#include "WinMain.h"

#include <QLabel>

#include "CanevasPlateau.h"
#include "Fncts.h"
#include "Localisation.h"
#include "MenusJeu.h"
#include "MyDialogBox.h"
#include "Reglages.h"
#include "RoueProgres.h"
#include "Sons.h"

// What the window does with its workers: it asks the worker service for a run and reacts to
// what the service says of it (a judged cell, a snapshot of the search, a count, its end).

void WinMain::BrancheTravaux() {
    Service = std::make_unique<ServiceTravaux>(R, *Horl, [this] { return Magie->TouchMagic_P(); });
    ServiceTravaux* t = Service.get();
    connect(t, &ServiceTravaux::CouleurJugee, this,
            [this](int16_t L, int16_t C, uint32_t c) { VueJeu->CouleurJugee(L, C, c); });
    connect(t, &ServiceTravaux::IndicesFinis, this, &WinMain::FinAffichage);
    connect(t, &ServiceTravaux::CoupSuivantRepondu, this, &WinMain::FinCoupSuivant);
    connect(t, &ServiceTravaux::InstantRecherche, this,
            [this](InstantPlateau instant) { VueJeu->MontreInstant(std::move(instant)); });
    connect(t, &ServiceTravaux::NbSolRecherche, this,
            [this](const QString& texte) { LigneJeu->NbSol(texte); });
    connect(t, &ServiceTravaux::ProgresRecherche, this,
            [this](int16_t caseDepart, int16_t record) { LigneJeu->Progres(caseDepart, record); });
    connect(t, &ServiceTravaux::RechercheFinie, this, &WinMain::FinRecherche);
}

void WinMain::MajOccupation() {
    LigneJeu->MontreRoue(Service->Occupe());
    EnableMenuBoutons();
    // Only a search's board is worth waiting for: the closing sequence drops the hints that its
    // end asked for, so that a close never waits for their trials.
    if (!Service->RechercheActive()) ReprendFermeture();
}

// --- Hints ---------------------------------------------------------------------------------

void WinMain::L_ThreadAffCarre(int16_t niveau, bool start) {
    const bool occupe = Service->AffichageActif();
    // The board is about to change, or has: what a worker would still say of it is stale.
    Service->AbandonneIndices();
    Service->AbandonneCoupSuivant();
    if (!start) {
        if (occupe) MajOccupation();
        return;
    }
    AfficheIndices(niveau);
}

void WinMain::AfficheIndices(int16_t niveau) {
    const bool occupe = Service->AffichageActif();
    Service->AbandonneIndices();
    PartieCour.NoteIndices(niveau);
    Sauve->NoteAide();
    // The board is shown afresh: a replay ends with it.
    VueJeu->FinRejeu();
    // A search shows its own snapshots until its end, which asks for the hints again.
    if (Service->RechercheActive()) {
        if (occupe) MajOccupation();
        return;
    }
    const bool aJuger = VueJeu->AfficheIndices(niveau) && niveau >= 3;
    MajEtat();
    if (aJuger)
        Service->LanceIndices(Jeu());
    else
        Sauve->ArmeSauveAuto();
    // The commands follow the game as well as the workers ("Refaire" only with something to
    // put back).
    MajOccupation();
}

void WinMain::MajAffichage(int16_t niveau) {
    if (VueJeu->MajAffichage(niveau)) AfficheIndices(niveau);
}

void WinMain::FinAffichage() {
    // Every candidate judged: the line may now say that none leads to the end.
    MajEtat();
    Sauve->ArmeSauveAuto();
    MajOccupation();
}

// --- Next move -----------------------------------------------------------------------------

void WinMain::OptionsCoupSuivant() {
    if (!Fncts::DrapMenu() || Service->RechercheActive()) return;
    PartieCour.NoteCoupSuivant();
    Sauve->NoteAide();
    L_ThreadAffCarre(-2, false);
    VueJeu->EffaceMarqueCoup();
    Service->LanceCoupSuivant(Jeu());
    MajOccupation();
}

void WinMain::FinCoupSuivant(const CoupSuivant& r) {
    VueJeu->AnnonceCoupSuivant(r);
    MajOccupation();
}

// --- Search ------------------------------------------------------------------------------

void WinMain::OptionsAuto() {
    if (Fncts::DrapDiagBox()) return;
    if (Service->RechercheActive()) {
        L_ThreadAutoCherch(false);
        return;
    }
    if (VueJeu->RejeuEnCours()) {
        // A search would replace the path being replayed: the player ends the replay first, and
        // is told how.
        Sons::PlayT(Sons::Bop(), false);
        LigneJeu->MontreEtat(Localisation::StTextEtat_RechRelecture());
        return;
    }
    L_ThreadAffCarre(-2, false);
    L_ThreadAutoCherch(true);
}

void WinMain::ArretRechercheEchap() {
    Sons::PlayT(Sons::Zoum(), false);
    L_ThreadAutoCherch(false);
}

void WinMain::L_ThreadAutoCherch(bool start) {
    if (!start) {
        if (Service->ArreteRecherche()) LigneJeu->MontreTempsArret();
        return;
    }
    if (Service->RechercheActive()) return;
    Service->AbandonneIndices();
    Service->AbandonneCoupSuivant();
    Service->AbandonneDefi();
    VueJeu->EffaceMarqueCoup();
    PartieCour.DebutRecherche(MsMaintenant());
    Sauve->NoteAide();
    if (Menus != nullptr) Menus->CocheRecherche(true);
    LigneJeu->DebutRecherche(VueJeu->Canevas()->screen());
    Magie->SuitSysteme(true);
    VueJeu->DebutRecherche();
    Service->LanceRecherche(Jeu(), LigneJeu->PeriodeEcran());
    ChronoTemps->Maj();
    MajOccupation();
}

void WinMain::FinRecherche(const std::shared_ptr<const JeuRegles>& jeu, bool interrompue,
                           const QString& texteDuree) {
    // The search's position comes back whole: a solution, the suspended state of a full search
    // (its path, CaseDepart, NbSol), or the board back at its floor.
    const ChangementPartie ch = PartieCour.FinRecherche(*jeu, interrompue);
    VueJeu->OublieInstant();
    AppliqueChangement(ch);
    LigneJeu->FinRecherche(texteDuree);
    Magie->SuitSysteme(false);
    if (Menus != nullptr) Menus->CocheRecherche(false);
    // The hints of the board the search has left, as after any change of the board.
    L_ThreadAffCarre(R.Aide.load(), true);
    Sauve->ArmeSauveAuto();
    MajOccupation();
}

bool WinMain::AbandonRechercheGlobale() {
    if (!Jeu().Suspendue().EnAttente()) return true;
    Fncts::BeepNbT(1);
    const int16_t r =
        MyDialogBox(Localisation::Txt_RechEnCours(), QString(), Localisation::Btn_NePasArreter(),
                    Localisation::Btn_Arreter(), QString(), 0, this);
    if (r != 2) return false;
    AppliqueChangement(PartieCour.AbandonneRecherche());
    LigneJeu->EffaceCompte();
    // The line under the board spoke of the count just dropped, even if nothing is played now.
    MajEtat();
    return true;
}
