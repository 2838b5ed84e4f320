#include "WinMain.h"

#include <QKeyEvent>

#include "Fncts.h"
#include "Reglages.h"
#include "Sons.h"
#include "WinMainOutils.h"

using namespace WinMainOutils;

// The play input: clicks on the board, keys, take-backs and numbers put back.

// --- Clicks --------------------------------------------------------------------------------

void WinMain::ClicCase(int16_t L, int16_t C, bool valide, bool magic) {
    // A click on the board hidden by a pause only lifts it.
    if (ChronoTemps->EnPause()) return Pause(false);
    L_ThreadAffCarre(-2, false);
    if (!AbandonRechercheGlobale()) return;
    if (!valide) {
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    JoueCase(L, C, magic);
}

void WinMain::JoueCase(int16_t L, int16_t C, bool magic) {
    if (Gestes->Joue(L, C, magic)) return;
    const int16_t v = Jeu().Carre(L, C);
    if (magic && v >= 1) {
        if (v < Jeu().Nombre()) {
            AppliqueChangement(PartieCour.RevientA(L, C));
            Sons::PlayT(Sons::Zoum(), false);
            L_ThreadAffCarre(R.Aide.load(), true);
        } else {
            L_ThreadAffCarre(3, true);
        }
        return;
    }
    const ChangementPartie ch = PartieCour.Joue(L, C, MsMaintenant());
    if (ch.Issue == IssueCoup::Refuse) {
        AppliqueChangement(ch);
        VueJeu->RefuseClic(L, C);
        return;
    }
    AnnonceCoup(ch, magic);
}

// A move made: its sound, the win's flash, and the hints of the new position.
void WinMain::AnnonceCoup(const ChangementPartie& ch, bool magic) {
    AppliqueChangement(ch);
    switch (ch.Issue) {
    case IssueCoup::Refuse:
        return;
    case IssueCoup::Continue:
        Sons::PlayT(Sons::SonCarte2(), false);
        break;
    case IssueCoup::Gagne:
        Sons::PlayT(Sons::Carillon(), false);
        VueJeu->LanceEclat();
        break;
    case IssueCoup::Bloque:
        Sons::PlayT(Sons::Bris_de_verre(), false);
        break;
    }
    L_ThreadAffCarre(magic ? 3 : R.Aide.load(), true);
}

// --- Take back and put back --------------------------------------------------------------

void WinMain::Revenir() {
    // Its callers never take back under a search; the keys have stopped the display already.
    if (Service->RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    if (!PartieCour.PeutRetirer()) {
        Sons::PlayT(Sons::Bop(), false);
        return;
    }
    if (!AbandonRechercheGlobale()) return;
    const auto surPlateau = [this] {
        return Jeu().CL() >= 0 && Jeu().CL() <= Jeu().MaxLC() && Jeu().CC() >= 0 &&
               Jeu().CC() <= Jeu().MaxLC();
    };
    // A replay never moved the board: it just ends.
    if (VueJeu->FinRejeu()) MajEtat();
    if (!surPlateau() || Jeu().Carre(Jeu().CL(), Jeu().CC()) != Jeu().Nombre()) {
        Fncts::AlerteDev(Q(ErreurAuteurs + "EditRevenir, where is " + Nb(Jeu().Nombre()) + " ?"));
    }
    // On a board inconsistent already, only a last number that can be found is taken back.
    const ChangementPartie ch = PartieCour.RetireDernier();
    if (!ch.PlateauChange) return;
    AppliqueChangement(ch);
    Sons::PlayT(Sons::Zoum(), false);
    L_ThreadAffCarre(R.Aide.load(), true);
}

bool WinMain::PeutRefaire() const {
    return !Service->RechercheActive() && !Service->AffichageActif() && PartieCour.PeutRefaire();
}

void WinMain::Refaire() {
    if (!Fncts::DrapMenu() || Service->RechercheActive()) return;
    L_ThreadAffCarre(-2, false);
    if (!PartieCour.PeutRefaire()) return;
    if (!AbandonRechercheGlobale()) return;
    // As the kind of game keeps its actions (a défi's number out of order, a pencil mark).
    const ChangementPartie ch = PartieCour.Refait(MsMaintenant());
    if (ch.PlateauChange) AnnonceCoup(ch, false);
}

// --- Keys ----------------------------------------------------------------------------------

void WinMain::keyPressEvent(QKeyEvent* event) {
    Event_KeyDown(event->key(), event->text());
    event->accept();
}

bool WinMain::Event_KeyDown(int touche, const QString& texte) {
    // A modifier alone is the magic key being held, or the first half of a shortcut or of a
    // switch to another window: it stops nothing. Neither does moving the cursor, which is no
    // part of the board.
    switch (touche) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        break;
    }
    // A key on the board hidden by a pause only lifts it ("P" too, when no menu bar has it).
    if (ChronoTemps->EnPause() || touche == Qt::Key_P) {
        Pause(!ChronoTemps->EnPause());
        return true;
    }
    // During a replay the arrows step it; the cursor waits for its end.
    const bool fleche = touche == Qt::Key_Left || touche == Qt::Key_Right || touche == Qt::Key_Up ||
                        touche == Qt::Key_Down;
    if (fleche && VueJeu->RejeuEnCours()) {
        if (VueJeu->PasRejeu(touche == Qt::Key_Left || touche == Qt::Key_Up)) MajEtat();
        return true;
    }
    if (VueJeu->DeplaceCurseur(touche)) return true;
    if (Service->RechercheActive()) {
        if (touche == Qt::Key_Escape) ArretRechercheEchap();
        return true;
    }
    const bool magic = Magie->TouchMagic_P();
    const bool inactif = !Service->AffichageActif();
    L_ThreadAffCarre(-2, false);
    if (Gestes->Touche(touche, texte, magic)) return true;
    if (touche == Qt::Key_Backspace || touche == Qt::Key_Delete) {
        Revenir();
    } else if (touche == Qt::Key_Escape) {
        if (Defis->Arrete()) return true;
        if (VueJeu->FinRejeu()) MajEtat();
    } else if (touche == Qt::Key_Space) {
        if (VueJeu->BasculeRejeu()) MajEtat();
    } else if (touche == Qt::Key_Less || touche == Qt::Key_Greater ||
               texte == QStringLiteral("<") || texte == QStringLiteral(">")) {
        if (inactif) L_ThreadAffCarre(3, true);
    }
    return true;
}
